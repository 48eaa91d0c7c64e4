// DVD titles of damaged, cut or encrypted discs converted by the engine with the system's FFmpeg:
// none of them passes for a whole conversion, and the report says what is wrong with each.

#include "ConvertEng.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "LibDvdSectorSource.h"
#include "RunSummary.h"
#include "ScrambleCheck.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

TestEnvironment environment;

constexpr int kRunTimeoutMs = 120000;
constexpr int kScrambledPacks = 6;

enum class Damage
{
    Cut,       // the title file ends at 40 % of the title
    Zeroed,    // an eighth of the title file, from its middle, is zeros
    Scrambled, // a few packs at the title's start are encrypted
};

} // namespace

class DamagedTitlesTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

    QString path(const QString &name) const { return m_work.filePath(name); }

    // A fresh copy of the authored disc, damaged; empty when it could not be made.
    QString damagedCopy(const QString &standard, Damage damage, const QString &name)
    {
        const QString folder = path(name);
        QDir(folder).removeRecursively();
        if (!copyDvdFolder(path(standard), folder))
            return {};
        const QString file = folder + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
        switch (damage) {
        case Damage::Cut:
            return cutFile(file, 0.4) ? folder : QString();
        case Damage::Zeroed:
            return zeroSpan(file, 0.5, 0.125) ? folder : QString();
        case Damage::Scrambled:
            return scramblePacks(file, 1, kScrambledPacks) == kScrambledPacks ? folder : QString();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        AuthoredTitle ntsc;
        ntsc.chapterSeconds = {8};
        AuthoredTitle pal = ntsc;
        pal.standard = QStringLiteral("PAL");
        QVERIFY(authorDvd(path(QStringLiteral("ntsc")), {{ntsc}}, path(QStringLiteral("ntsc"))));
        QVERIFY(authorDvd(path(QStringLiteral("pal")), {{pal}}, path(QStringLiteral("pal"))));
    }

    void theReportSaysWhatIsWrong_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<JobOutcome>("outcome");
        QTest::addColumn<QString>("report");
        for (const QString &standard : {QStringLiteral("ntsc"), QStringLiteral("pal")}) {
            QTest::addRow("%s, cut short", qPrintable(standard))
                << standard << Damage::Cut << JobOutcome::CheckFailed
                << "^converted, but \\d+\\.\\d s shorter than the title, kept as \"[^\"]+ "
                   "\\(partial\\)\\.mp4\", \\d+ damaged blocks skipped(, 0\\.\\d s of damaged pictures at 0:00:0\\d)?$";
            QTest::addRow("%s, zeroed span", qPrintable(standard))
                << standard << Damage::Zeroed << JobOutcome::Succeeded
                << "^converted, \\d+\\.\\d s of damaged pictures at 0:00:0[3-6]$";
            QTest::addRow("%s, scrambled packs", qPrintable(standard))
                << standard << Damage::Scrambled << JobOutcome::Failed
                << "^failed: This DVD is encrypted \\(CSS\\)\\. Reading it needs libdvdcss, "
                   "which is not installed: on Debian, install the package libdvd-pkg";
        }
    }

    void theReportSaysWhatIsWrong()
    {
        QFETCH(QString, standard);
        QFETCH(Damage, damage);
        QFETCH(JobOutcome, outcome);
        QFETCH(QString, report);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        const QString disc = damagedCopy(standard, damage, name);
        QVERIFY(!disc.isEmpty());
        const DvdReadResult read = LibDvdStructureReader().read(disc);
        QVERIFY2(read.ok(), qPrintable(read.error));
        const QString out = path(name + QStringLiteral("-out"));
        QVERIFY(QDir().mkpath(out));

        ConvertEng engine;
        engine.setOutputFolder(out);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(QStringLiteral("-c:v libx264 -preset ultrafast -c:a aac"));
        TitleChoices choices;
        choices.audioTracks = {0};
        QVERIFY(engine.addTitle(read.disc, 0, choices));
        engine.start();
        QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, kRunTimeoutMs);

        const ConvertJob job = engine.jobs().at(0);
        const QString text = describeOutcome(job);
        QVERIFY2(QRegularExpression(report).match(text).hasMatch(), qPrintable(text));
        QCOMPARE(job.outcome, outcome);
        const int files = QDir(out).entryList(QDir::Files | QDir::Hidden).size();
        QCOMPARE(files, outcome == JobOutcome::Failed ? 0 : 1);
    }

    // Only packs of pictures and sound whose PES header says so count as scrambled.
    void scrambledPacksAreToldApart()
    {
        const QString disc = damagedCopy(QStringLiteral("pal"), Damage::Scrambled, "marks");
        QVERIFY(!disc.isEmpty());
        const DvdReadResult read = LibDvdStructureReader().read(disc);
        QVERIFY2(read.ok(), qPrintable(read.error));
        LibDvdSectorSource sectors(disc, 1);
        QVERIFY(sectors.error().isEmpty());
        unsigned char pack[kDvdSectorSize];
        QList<bool> marks;
        for (uint32_t sector = 0; sector <= kScrambledPacks + 1; ++sector) {
            QVERIFY(sectors.read(sector, 1, pack));
            marks << isScrambledPack(pack);
        }
        QList<bool> expected(kScrambledPacks + 2, true);
        expected.first() = false; // the navigation pack
        expected.last() = false;
        QCOMPARE(marks, expected);

        LibDvdSectorSource whole(path(QStringLiteral("pal")), 1);
        QVERIFY(!titleIsScrambled(whole, read.disc.titles.at(0)));
        QVERIFY(titleIsScrambled(sectors, read.disc.titles.at(0)));
    }

    // libdvdread's own notices (such as whether it found libdvdcss) go to the engine's trace,
    // which is silent unless turned on.
    void libdvdreadNoticesReachTheTrace()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("orvex.engine.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^libdvdread: ")));
        const LibDvdSectorSource missing(path(QStringLiteral("no disc here")), 1);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!missing.error().isEmpty());
    }
};

QTEST_GUILESS_MAIN(DamagedTitlesTest)
#include "tst_damagedtitles.moc"
