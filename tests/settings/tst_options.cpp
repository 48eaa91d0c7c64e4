#include "Options.h"
#include "Profile.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Before the application object, so that the settings and special folders are temporary.
TestEnvironment environment;

QString homeFolder(const QString &name)
{
    return environment.home() + u'/' + name;
}

} // namespace

class OptionsTest final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Profile().clear();
        QDir(environment.home()).removeRecursively();
        QDir().mkpath(environment.home());
        g_pOptions = new COptions;
    }

    void cleanup()
    {
        delete g_pOptions;
        g_pOptions = nullptr;
    }

    void titlesAtOnceAreLeftToTheMachineUntilChosen()
    {
        LoadOptions();
        QCOMPARE(g_pOptions->m_nTitlesAtOnce, 0);
        SaveOptions();
        QCOMPARE(Profile().value("TitlesAtOnce").toString(), QStringLiteral("auto"));
        g_pOptions->m_nTitlesAtOnce = 3;
        SaveOptions();
        QCOMPARE(Profile().value("TitlesAtOnce").toString(), QStringLiteral("3"));

        g_pOptions->m_nTitlesAtOnce = 0;
        LoadOptions();
        QCOMPARE(g_pOptions->m_nTitlesAtOnce, 3);
    }

    void firstStartTakesTheDefaultFolders()
    {
        QDir().mkpath(homeFolder("Documents"));

        LoadOptions();

        QCOMPARE(g_pOptions->m_strOutputPath, homeFolder("Documents/OrvexFreeVideos"));
        QCOMPARE(g_pOptions->m_strSnapshotPath, homeFolder("Pictures"));
        QCOMPARE(g_pOptions->m_strInitDirectory, homeFolder("Documents"));
        QVERIFY(QFileInfo(homeFolder("Documents/OrvexFreeVideos")).isDir());
        QVERIFY(QFileInfo(homeFolder("Pictures")).isDir());
        QVERIFY(Profile().allKeys().isEmpty());
    }

    void accountWithoutDocumentsFolderGetsItsFoldersInTheHomeFolder()
    {
        LoadOptions();

        QCOMPARE(g_pOptions->m_strOutputPath, homeFolder("OrvexFreeVideos"));
        QVERIFY(QFileInfo(homeFolder("OrvexFreeVideos")).isDir());
        QCOMPARE(g_pOptions->m_strInitDirectory, QDir::homePath());
        QVERIFY(!QFileInfo::exists(homeFolder("Documents")));
    }

    void emptyValuesCountAsMissing()
    {
        QDir().mkpath(homeFolder("Documents"));
        {
            Profile profile;
            profile.setValue("OutputPath", QString());
            profile.setValue("SnapshotPath", QString());
            profile.setValue("InitDirectory", QString());
        }

        LoadOptions();

        QCOMPARE(g_pOptions->m_strOutputPath, homeFolder("Documents/OrvexFreeVideos"));
        QCOMPARE(g_pOptions->m_strSnapshotPath, homeFolder("Pictures"));
        QCOMPARE(g_pOptions->m_strInitDirectory, homeFolder("Documents"));
        QVERIFY(QFileInfo(homeFolder("Documents/OrvexFreeVideos")).isDir());
    }

    void savedFoldersComeBackUnchanged()
    {
        const QString output = homeFolder("Vidéos, \"old\" = #1; [x]\\y");
        const QString snapshots = homeFolder("Bilder/Schnappschüsse");
        const QString dvd = QStringLiteral("/media/user/MY DVD");
        g_pOptions->m_strOutputPath = output;
        g_pOptions->m_strSnapshotPath = snapshots;
        g_pOptions->m_strInitDirectory = dvd;
        SaveOptions();

        cleanup();
        g_pOptions = new COptions;
        LoadOptions();

        QCOMPARE(g_pOptions->m_strOutputPath, output);
        QCOMPARE(g_pOptions->m_strSnapshotPath, snapshots);
        QCOMPARE(g_pOptions->m_strInitDirectory, dvd);
    }

    void deletedOutputFolderIsUsedUnchangedAndNotMadeAgain()
    {
        QDir().mkpath(homeFolder("Documents"));
        LoadOptions();
        SaveOptions();
        const QString output = g_pOptions->m_strOutputPath;
        QVERIFY(QDir(output).removeRecursively());

        cleanup();
        g_pOptions = new COptions;
        LoadOptions();

        QCOMPARE(g_pOptions->m_strOutputPath, output);
        QVERIFY(!QFileInfo::exists(output));
    }

    // A stored "first track" ("") stays so; a value the store does not know counts as automatic
    // (for cropping: with the Recommended presets).
    void titleSettingsComeBackWithTheirDefaults()
    {
        LoadOptions();
        QVERIFY(g_pOptions->m_bAutoDeinterlace);
        QCOMPARE(g_pOptions->m_strAudioLanguage, SystemAudioLanguage());
        QVERIFY(g_pOptions->m_cropBars == COptions::CropBars::RecommendedPresets);

        g_pOptions->m_bAutoDeinterlace = false;
        g_pOptions->m_strAudioLanguage = QStringLiteral("de");
        g_pOptions->m_cropBars = COptions::CropBars::Off;
        SaveOptions();
        *g_pOptions = COptions();
        LoadOptions();
        QVERIFY(!g_pOptions->m_bAutoDeinterlace);
        QCOMPARE(g_pOptions->m_strAudioLanguage, QStringLiteral("de"));
        QVERIFY(g_pOptions->m_cropBars == COptions::CropBars::Off);
        g_pOptions->m_cropBars = COptions::CropBars::EveryPreset;
        SaveOptions();
        LoadOptions();
        QVERIFY(g_pOptions->m_cropBars == COptions::CropBars::EveryPreset);

        Profile().setValue("AudioLanguage", QString());
        Profile().setValue("Deinterlace", "sometimes");
        Profile().setValue("CropBlackBars", "sometimes");
        LoadOptions();
        QVERIFY(g_pOptions->m_bAutoDeinterlace);
        QCOMPARE(g_pOptions->m_strAudioLanguage, QString());
        QVERIFY(g_pOptions->m_cropBars == COptions::CropBars::RecommendedPresets);
    }

    // What an inserted disc does: nothing until chosen; the queue copies discs first and ejects
    // them until told otherwise.
    void discAndQueueSettingsComeBackWithTheirDefaults()
    {
        LoadOptions();
        QVERIFY(g_pOptions->m_discInserted == COptions::DiscInserted::Nothing);
        QVERIFY(g_pOptions->m_bQueueCopyFirst);
        QVERIFY(g_pOptions->m_bQueueEject);

        for (const auto choice : {COptions::DiscInserted::Load, COptions::DiscInserted::Queue}) {
            g_pOptions->m_discInserted = choice;
            g_pOptions->m_bQueueCopyFirst = choice == COptions::DiscInserted::Queue;
            g_pOptions->m_bQueueEject = choice != COptions::DiscInserted::Queue;
            SaveOptions();
            *g_pOptions = COptions();
            LoadOptions();
            QVERIFY(g_pOptions->m_discInserted == choice);
            QCOMPARE(g_pOptions->m_bQueueCopyFirst, choice == COptions::DiscInserted::Queue);
            QCOMPARE(g_pOptions->m_bQueueEject, choice != COptions::DiscInserted::Queue);
        }
        QCOMPARE(Profile().value("WhenDiscInserted").toString(), QStringLiteral("queue"));

        Profile().setValue("WhenDiscInserted", "sometimes");
        LoadOptions();
        QVERIFY(g_pOptions->m_discInserted == COptions::DiscInserted::Nothing);
    }

    void cropSettingDecidesForRecommendedAndOtherPresets()
    {
        COptions options;
        QVERIFY(options.cropsBlackBars(true));
        QVERIFY(!options.cropsBlackBars(false));
        options.m_cropBars = COptions::CropBars::EveryPreset;
        QVERIFY(options.cropsBlackBars(true));
        QVERIFY(options.cropsBlackBars(false));
        options.m_cropBars = COptions::CropBars::Off;
        QVERIFY(!options.cropsBlackBars(true));
        QVERIFY(!options.cropsBlackBars(false));
    }

    void settingsFileIsReadableAtItsPlace()
    {
        QDir().mkpath(homeFolder("Documents"));
        LoadOptions();
        SaveOptions();

        const QString path =
            environment.configHome() + "/Local AppWizard-Generated Applications/tst_options.conf";
        QCOMPARE(environment.settingsFile(), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        const QStringList expected = {
            "[General]",
            "AudioLanguage=" + SystemAudioLanguage(),
            "CropBlackBars=recommended",
            "Deinterlace=auto",
            "InitDirectory=" + homeFolder("Documents"),
            "OutputPath=" + homeFolder("Documents/OrvexFreeVideos"),
            "Preset=",
            "QueueCopyFirst=true",
            "QueueEject=true",
            "SnapshotPath=" + homeFolder("Pictures"),
            "TitlesAtOnce=auto",
            "WhenDiscInserted=none",
        };
        QCOMPARE(lines, expected);
    }
};

QTEST_GUILESS_MAIN(OptionsTest)
#include "tst_options.moc"
