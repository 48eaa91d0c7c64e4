#include "Options.h"

#include <QDir>
#include <QLocale>

#include <algorithm>

#include "Profile.h"
#include "UserFolders.h"

COptions *g_pOptions = nullptr;

namespace {

const QString kOutputPathKey = QStringLiteral("OutputPath");
const QString kSnapshotPathKey = QStringLiteral("SnapshotPath");
const QString kInitDirectoryKey = QStringLiteral("InitDirectory");
const QString kPresetKey = QStringLiteral("Preset");
const QString kAudioLanguageKey = QStringLiteral("AudioLanguage");
const QString kDeinterlaceKey = QStringLiteral("Deinterlace");
const QString kDeinterlaceOff = QStringLiteral("off");
const QString kCropBarsKey = QStringLiteral("CropBlackBars");
const QString kCropBarsNames[] = {QStringLiteral("recommended"), QStringLiteral("auto"),
                                  QStringLiteral("off")};
const QString kDiscInsertedKey = QStringLiteral("WhenDiscInserted");
const QString kDiscInsertedNames[] = {QStringLiteral("none"), QStringLiteral("load"),
                                      QStringLiteral("queue")};
const QString kQueueCopyFirstKey = QStringLiteral("QueueCopyFirst");
const QString kQueueEjectKey = QStringLiteral("QueueEject");
const QString kTitlesAtOnceKey = QStringLiteral("TitlesAtOnce");
const QString kTitlesAtOnceAutomatic = QStringLiteral("auto");

COptions::CropBars cropBarsNamed(const QString &name)
{
    for (int i = 0; i < 3; ++i) {
        if (kCropBarsNames[i] == name)
            return COptions::CropBars(i);
    }
    return COptions::CropBars::RecommendedPresets;
}

COptions::DiscInserted discInsertedNamed(const QString &name)
{
    for (int i = 0; i < 3; ++i) {
        if (kDiscInsertedNames[i] == name)
            return COptions::DiscInserted(i);
    }
    return COptions::DiscInserted::Nothing;
}

// One level only; when it fails the path is used all the same, and Convert reports a missing
// output folder itself.
void createFolder(const QString &path)
{
    QDir().mkdir(path);
}

} // namespace

void LoadOptions()
{
    Profile profile;
    g_pOptions->m_strOutputPath = profile.value(kOutputPathKey).toString();
    g_pOptions->m_strSnapshotPath = profile.value(kSnapshotPathKey).toString();
    g_pOptions->m_strInitDirectory = profile.value(kInitDirectoryKey).toString();
    g_pOptions->m_strPreset = profile.value(kPresetKey).toString();
    g_pOptions->m_strAudioLanguage =
        profile.value(kAudioLanguageKey, SystemAudioLanguage()).toString();
    g_pOptions->m_bAutoDeinterlace = profile.value(kDeinterlaceKey).toString() != kDeinterlaceOff;
    g_pOptions->m_cropBars = cropBarsNamed(profile.value(kCropBarsKey).toString());
    g_pOptions->m_discInserted = discInsertedNamed(profile.value(kDiscInsertedKey).toString());
    g_pOptions->m_bQueueCopyFirst = profile.value(kQueueCopyFirstKey, true).toBool();
    g_pOptions->m_bQueueEject = profile.value(kQueueEjectKey, true).toBool();
    // "auto", or anything but a number of titles, leaves it to the machine.
    g_pOptions->m_nTitlesAtOnce = std::max(0, profile.value(kTitlesAtOnceKey).toInt());

    if (g_pOptions->m_strOutputPath.isEmpty()) {
        g_pOptions->m_strOutputPath = documentsFolder() + QStringLiteral("/OrvexFreeVideos");
        createFolder(g_pOptions->m_strOutputPath);
    }
    if (g_pOptions->m_strSnapshotPath.isEmpty()) {
        g_pOptions->m_strSnapshotPath = picturesFolder();
        createFolder(g_pOptions->m_strSnapshotPath);
    }
    if (g_pOptions->m_strInitDirectory.isEmpty())
        g_pOptions->m_strInitDirectory = documentsFolder();
}

void SaveOptions()
{
    Profile profile;
    profile.setValue(kOutputPathKey, g_pOptions->m_strOutputPath);
    profile.setValue(kSnapshotPathKey, g_pOptions->m_strSnapshotPath);
    profile.setValue(kInitDirectoryKey, g_pOptions->m_strInitDirectory);
    profile.setValue(kPresetKey, g_pOptions->m_strPreset);
    profile.setValue(kAudioLanguageKey, g_pOptions->m_strAudioLanguage);
    profile.setValue(kDeinterlaceKey,
                     g_pOptions->m_bAutoDeinterlace ? QStringLiteral("auto") : kDeinterlaceOff);
    profile.setValue(kCropBarsKey, kCropBarsNames[int(g_pOptions->m_cropBars)]);
    profile.setValue(kDiscInsertedKey, kDiscInsertedNames[int(g_pOptions->m_discInserted)]);
    profile.setValue(kQueueCopyFirstKey, g_pOptions->m_bQueueCopyFirst);
    profile.setValue(kQueueEjectKey, g_pOptions->m_bQueueEject);
    profile.setValue(kTitlesAtOnceKey, g_pOptions->m_nTitlesAtOnce > 0
                                           ? QString::number(g_pOptions->m_nTitlesAtOnce)
                                           : kTitlesAtOnceAutomatic);
}

QString StoredOutputPath()
{
    return Profile().value(kOutputPathKey).toString();
}

QString SystemAudioLanguage()
{
    const QLocale::Language language = QLocale::system().language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return QString();
    return QLocale::languageToCode(language, QLocale::ISO639Part1);
}
