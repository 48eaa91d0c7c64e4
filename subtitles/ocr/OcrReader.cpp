#include "OcrReader.h"

#include <QCoreApplication>
#include <QStringList>

#include <tesseract/baseapi.h>

#include <algorithm>
#include <map>

#include <omp.h>

namespace {

// Small subtitle letters are read best at twice their size (at three times more slowly and no
// better). Lines of ink this high or higher read as well at their own size in less processor time:
// the recogniser scales each line to the height its network takes anyway, and what it does before
// that costs by the pixel.
constexpr int kScale = 2;
constexpr int kLargeLine = 20;
constexpr int kInk = 128; // darker is ink: the pictures are black on white

const std::map<QString, QString> kDataNames = {
    {"ar", "ara"}, {"bg", "bul"}, {"ca", "cat"}, {"cs", "ces"}, {"da", "dan"},     {"de", "deu"},
    {"el", "ell"}, {"en", "eng"}, {"es", "spa"}, {"et", "est"}, {"fi", "fin"},     {"fr", "fra"},
    {"he", "heb"}, {"hr", "hrv"}, {"hu", "hun"}, {"is", "isl"}, {"it", "ita"},     {"ja", "jpn"},
    {"ko", "kor"}, {"lt", "lit"}, {"lv", "lav"}, {"nl", "nld"}, {"no", "nor"},     {"pl", "pol"},
    {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"}, {"sk", "slk"}, {"sl", "slv"},     {"sr", "srp"},
    {"sv", "swe"}, {"th", "tha"}, {"tr", "tur"}, {"uk", "ukr"}, {"zh", "chi_sim"},
};

// The height of the tallest run of rows that hold ink: a line of text, its ascenders and
// descenders.
int tallestLine(const GreyImage &image)
{
    int tallest = 0;
    int run = 0;
    for (int y = 0; y < image.height; ++y) {
        const char *row = image.pixels.constData() + qsizetype(y) * image.width;
        const bool ink =
            std::any_of(row, row + image.width, [](char pixel) { return uchar(pixel) < kInk; });
        run = ink ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    return tallest;
}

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
        const QString name = language.isEmpty()
                                 ? QCoreApplication::translate("OcrReader", "an unnamed language")
                                 : QStringLiteral("\"%1\"").arg(language);
        m_note = wanted.isEmpty()
                     ? QCoreApplication::translate("OcrReader",
                                                   "OCR has no language data for %1; English is "
                                                   "used")
                           .arg(name)
                     : QCoreApplication::translate("OcrReader",
                                                   "OCR language data for %1 is not installed "
                                                   "(package tesseract-ocr-%2); English is used")
                           .arg(name, QString(wanted).replace(QLatin1Char('_'), QLatin1Char('-')));
        if (!m_ready)
            m_note = QCoreApplication::translate("OcrReader",
                                                 "OCR language data is not installed (package "
                                                 "tesseract-ocr-eng); subtitles cannot be read "
                                                 "into text");
    }
    if (m_ready) {
        m_api->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
        // The pictures are black on white already: no second pass over inverted lines.
        m_api->SetVariable("tessedit_do_invert", "0");
        // Subtitles are set in proportional fonts: no search for a fixed pitch in each row.
        m_api->SetVariable("textord_all_prop", "1");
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
    const GreyImage scaled = tallestLine(image) < kLargeLine ? scaledUp(image, kScale) : image;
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
