#include "OcrReader.h"

#include <QStringList>

#include <tesseract/baseapi.h>

#include <map>

#include <omp.h>

namespace {

// Subtitle letters are some 20 pixels high; the recogniser reads best at about twice that (at
// three times it reads more slowly and no better).
constexpr int kScale = 2;

const std::map<QString, QString> kDataNames = {
    {"ar", "ara"}, {"bg", "bul"}, {"ca", "cat"}, {"cs", "ces"}, {"da", "dan"},     {"de", "deu"},
    {"el", "ell"}, {"en", "eng"}, {"es", "spa"}, {"et", "est"}, {"fi", "fin"},     {"fr", "fra"},
    {"he", "heb"}, {"hr", "hrv"}, {"hu", "hun"}, {"is", "isl"}, {"it", "ita"},     {"ja", "jpn"},
    {"ko", "kor"}, {"lt", "lit"}, {"lv", "lav"}, {"nl", "nld"}, {"no", "nor"},     {"pl", "pol"},
    {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"}, {"sk", "slk"}, {"sl", "slv"},     {"sr", "srp"},
    {"sv", "swe"}, {"th", "tha"}, {"tr", "tur"}, {"uk", "ukr"}, {"zh", "chi_sim"},
};

} // namespace

QString OcrReader::dataName(const QString &language)
{
    const auto found = kDataNames.find(language.toLower());
    return found == kDataNames.end() ? QString() : found->second;
}

OcrReader::OcrReader(const QString &language) : m_api(std::make_unique<tesseract::TessBaseAPI>())
{
    // Tesseract's OpenMP threads spin while they wait, on the cores the converter needs: a
    // subtitle picture is read by one thread, in a fifth of the processor time.
    omp_set_max_active_levels(0);
    const QString wanted = dataName(language);
    if (!wanted.isEmpty() && m_api->Init(nullptr, wanted.toUtf8().constData()) == 0) {
        m_ready = true;
    } else {
        m_ready = m_api->Init(nullptr, "eng") == 0;
        const QString name = language.isEmpty() ? QStringLiteral("an unnamed language")
                                                : QStringLiteral("\"%1\"").arg(language);
        m_note = wanted.isEmpty()
                     ? QStringLiteral("OCR has no language data for %1; English is used").arg(name)
                     : QStringLiteral("OCR language data for %1 is not installed (package "
                                      "tesseract-ocr-%2); English is used")
                           .arg(name, QString(wanted).replace(QLatin1Char('_'), QLatin1Char('-')));
        if (!m_ready)
            m_note = QStringLiteral("OCR language data is not installed (package "
                                    "tesseract-ocr-eng); subtitles cannot be read into text");
    }
    if (m_ready) {
        m_api->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
        // The pictures are black on white already: no second pass over inverted lines.
        m_api->SetVariable("tessedit_do_invert", "0");
    }
}

OcrReader::~OcrReader()
{
    if (m_api)
        m_api->End();
}

QString OcrReader::read(const GreyImage &image)
{
    if (!m_ready || image.isEmpty())
        return {};
    const GreyImage scaled = scaledUp(image, kScale);
    m_api->SetImage(reinterpret_cast<const unsigned char *>(scaled.pixels.constData()),
                    scaled.width, scaled.height, 1, scaled.width);
    m_api->SetSourceResolution(300);
    const std::unique_ptr<char[]> text(m_api->GetUTF8Text());
    QStringList lines;
    for (const QString &line : QString::fromUtf8(text ? text.get() : "").split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    }
    return lines.join(QLatin1Char('\n'));
}

extern "C" Q_DECL_EXPORT TextReader *orvexMakeTextReader(const QString &language)
{
    return new OcrReader(language);
}
