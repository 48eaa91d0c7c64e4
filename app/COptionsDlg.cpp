#include "COptionsDlg.h"

#include "DialogUnits.h"
#include "Options.h"
#include "TitleShares.h"
#include "TrackNames.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>

#include <algorithm>

namespace {

// The most titles at once the list offers, however many cores the machine has.
constexpr int kMostTitlesOffered = 8;

// Languages that DVDs commonly carry, by their two-letter codes.
const char *const kAudioLanguages[] = {"ar", "cs", "da", "de", "el", "en", "es", "fi",
                                       "fr", "he", "hi", "hu", "it", "ja", "ko", "nl",
                                       "no", "pl", "pt", "ru", "sv", "th", "tr", "zh"};

// The languages by name, with the system's and the chosen one among them.
QStringList languageCodes(const QString &chosen)
{
    QStringList codes;
    for (const char *code : kAudioLanguages)
        codes << QLatin1String(code);
    for (const QString &extra : {SystemAudioLanguage(), chosen}) {
        if (!extra.isEmpty() && !codes.contains(extra))
            codes << extra;
    }
    std::sort(codes.begin(), codes.end(),
              [](const QString &a, const QString &b) { return languageName(a) < languageName(b); });
    return codes;
}

} // namespace

COptionsDlg::COptionsDlg(COptions &options, QWidget *parent)
    : QDialog(parent, kModalFrameFlags), m_comboDeinterlace(new QComboBox(this)),
      m_comboAudioLanguage(new QComboBox(this)), m_comboCropBars(new QComboBox(this)),
      m_comboDiscInserted(new QComboBox(this)), m_comboTitlesAtOnce(new QComboBox(this)),
      m_options(options)
{
    setWindowTitle(tr("Options"));

    m_comboDeinterlace->addItem(tr("Automatic"), true);
    m_comboDeinterlace->addItem(tr("Off"), false);
    m_comboDeinterlace->setCurrentIndex(options.m_bAutoDeinterlace ? 0 : 1);
    m_comboDeinterlace->setToolTip(
        tr("Automatic checks each title's or title file's pictures before converting it and "
           "turns interlaced video or telecined film into progressive pictures"));

    m_comboCropBars->addItem(tr("Automatic with Recommended presets"));
    m_comboCropBars->addItem(tr("Automatic with every preset"));
    m_comboCropBars->addItem(tr("Off"));
    m_comboCropBars->setCurrentIndex(int(options.m_cropBars));
    m_comboCropBars->setToolTip(
        tr("Automatic looks for black bars all through a title before converting it and crops off "
           "those that nearly the whole title shows; presets that set the picture's aspect keep "
           "them"));

    m_comboAudioLanguage->addItem(tr("First track"), QString());
    for (const QString &code : languageCodes(options.m_strAudioLanguage))
        m_comboAudioLanguage->addItem(languageName(code), code);
    m_comboAudioLanguage->setCurrentIndex(
        m_comboAudioLanguage->findData(options.m_strAudioLanguage));
    m_comboAudioLanguage->setToolTip(tr(
        "The sound track each title starts with in the titles view: the first in this language"));

    m_comboDiscInserted->addItem(tr("Do nothing"));
    m_comboDiscInserted->addItem(tr("Load it"));
    m_comboDiscInserted->addItem(tr("Load it and add its titles to the queue"));
    m_comboDiscInserted->setCurrentIndex(int(options.m_discInserted));
    m_comboDiscInserted->setToolTip(
        tr("A DVD that goes into a drive is loaded as Disc loads it; with the queue, its ticked "
           "titles are added to the queue too, so that a shelf of discs needs only the swaps"));

    m_comboTitlesAtOnce->addItem(tr("Automatic (%1 here)").arg(automaticTitlesAtOnce()), 0);
    const int offered =
        std::max({kMostTitlesOffered, automaticTitlesAtOnce(), options.m_nTitlesAtOnce});
    for (int n = 1; n <= offered; ++n)
        m_comboTitlesAtOnce->addItem(QLocale().toString(n), n);
    m_comboTitlesAtOnce->setCurrentIndex(
        std::max(0, m_comboTitlesAtOnce->findData(options.m_nTitlesAtOnce)));
    m_comboTitlesAtOnce->setToolTip(tr(
        "How many titles of a source the queue converts side by side, each with its share of the "
        "processor; Automatic takes one per four cores. Convert takes one title at a time"));

    auto *note = new QLabel(tr("The audio language applies to titles of the titles view."), this);
    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionsDlg::reject);

    auto *form = new QFormLayout(this);
    form->addRow(tr("&Deinterlace:"), m_comboDeinterlace);
    form->addRow(tr("&Crop black bars:"), m_comboCropBars);
    form->addRow(tr("Preferred &audio language:"), m_comboAudioLanguage);
    form->addRow(note);
    form->addRow(tr("When a disc is &inserted:"), m_comboDiscInserted);
    form->addRow(tr("&Titles at once:"), m_comboTitlesAtOnce);
    form->addRow(buttons);
    form->setSizeConstraint(QLayout::SetFixedSize);
}

void COptionsDlg::accept()
{
    m_options.m_bAutoDeinterlace = m_comboDeinterlace->currentData().toBool();
    m_options.m_strAudioLanguage = m_comboAudioLanguage->currentData().toString();
    m_options.m_cropBars = COptions::CropBars(m_comboCropBars->currentIndex());
    m_options.m_discInserted = COptions::DiscInserted(m_comboDiscInserted->currentIndex());
    m_options.m_nTitlesAtOnce = m_comboTitlesAtOnce->currentData().toInt();
    QDialog::accept();
}
