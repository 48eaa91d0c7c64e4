// DVD titles converted by the engine with the system's FFmpeg, read through libdvdread and fed to
// the converter through a pipe: one file per title with its length, chapters and audio languages;
// Stop keeps a playable part with its chapter marks ending where it does; damaged spans are
// skipped and reported.

#include "ConvertEng.h"
#include "ConverterProcess.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "LibDvdSectorSource.h"
#include "PresetCatalogue.h"
#include "RunSummary.h"
#include "TestEnvironment.h"
#include "TitleConversion.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

namespace {

// Runs ConvertEng on titles of an authored disc, from a folder and from an ISO image, and checks
// job outcomes, output files and what is left on disk. A test makes an empty output folder, sets
// up an engine, adds titles, starts it and waits in the event loop for an end state. Damage and
// slow discs are simulated by wrapping the engine's sector source, which must be done before the
// start. The discs are authored once in initTestCase and shared by the tests.
TestEnvironment environment;

// An upper bound: the waits poll and return as soon as their condition holds.
constexpr int kRunTimeoutMs = 120000;

// The disc's sectors with a span that never reads, and each read made slow where asked.
class DamagedSectors final : public SectorSource
{
public:
    // Takes ownership of the real source. The span includes both first and last.
    DamagedSectors(std::unique_ptr<SectorSource> disc, uint32_t first, uint32_t last, int delayMs)
        : m_disc(std::move(disc)), m_first(first), m_last(last), m_delayMs(delayMs)
    {
    }

    bool read(uint32_t sector, int count, unsigned char *buffer) override
    {
        // Sleeps before the span check, so a read that fails takes as long as one that succeeds.
        std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs));
        // Fails a read if any of its sectors touches the span. With a span of 200 to 239, a read
        // of 64 sectors at 192 covers 192 to 255 and fails whole, though it also holds good
        // sectors; one at 240 goes through.
        if (sector <= m_last && sector + uint32_t(count) > m_first)
            return false;
        return m_disc->read(sector, count, buffer);
    }

private:
    std::unique_ptr<SectorSource> m_disc;
    uint32_t m_first;
    uint32_t m_last;
    int m_delayMs;
};

void useDamagedSectors(ConvertEng &engine, uint32_t first, uint32_t last, int delayMs = 0)
{
    // The engine calls this function later, when it opens a title, so the span and delay are
    // captured by value; references would dangle by then.
    engine.setSectorSources(
        [=](const QString &source, int titleSet, QString *error) -> std::unique_ptr<SectorSource> {
            std::unique_ptr<SectorSource> disc = openDiscSectors(source, titleSet, error);
            // Passes on a failure to open, with the error that openDiscSectors reported, instead
            // of wrapping nothing.
            if (!disc)
                return nullptr;
            return std::make_unique<DamagedSectors>(std::move(disc), first, last, delayMs);
        });
}

// Relies on the order of EngineState: the end states come after Stopping, so any of them ends the
// wait. The macro keeps the event loop running, which the engine needs for its progress. On a
// timeout it marks the test failed but returns from this helper alone, and the caller goes on to
// its own checks.
void waitForEnd(const ConvertEng &engine)
{
    QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, kRunTimeoutMs);
}

} // namespace

class TitleEngineTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    DvdDisc m_disc;  // read from the folder
    DvdDisc m_image; // the same disc as an ISO image

    QString path(const QString &name) const { return m_work.filePath(name); }

    // Empties the folder first, because the tests count the files in it afterwards.
    QString makeFolder(const QString &name) const
    {
        QDir(path(name)).removeRecursively();
        QDir().mkpath(path(name));
        return path(name);
    }

    // Uses the first preset of the default category, so these tests follow that preset if the
    // catalogue changes.
    void setUp(ConvertEng &engine, const QString &out) const
    {
        PresetCatalogue catalogue;
        BuildPresetCatalogue(catalogue);
        engine.setOutputFolder(out);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(GetPresetArgs(catalogue, kDefaultCategory, 0));
    }

    // Whatever defaultAudioTracks picks when no language is preferred; for the first title that is
    // the English track.
    TitleChoices firstTrack(const DvdTitle &title) const
    {
        TitleChoices choices;
        choices.audioTracks = defaultAudioTracks(title, QString());
        return choices;
    }

    // A reference into m_disc, valid once initTestCase has filled it.
    const DvdCell &firstCell() const { return m_disc.titles.at(0).cells.first(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // Long enough to outlast what the converter reads ahead before it starts converting.
        AuthoredTitle longer;
        longer.chapterSeconds = {16};
        // The long title comes after the two of chapteredDisc(), which puts it at index 2, where
        // the stop tests look for it.
        QVERIFY(authorDvd(path(QStringLiteral("DVD")), chapteredDisc() << AuthoredTitleSet{longer},
                          m_work.path()));
        DvdReadResult read = LibDvdStructureReader().read(path(QStringLiteral("DVD")));
        QVERIFY2(read.ok(), qPrintable(read.error));
        m_disc = read.disc;
        QCOMPARE(m_disc.titles.size(), 3);
        // The image is made from the same folder but under its own label, which turns up in the
        // output name "SHELF_DISC - Title 02.mp4".
        QVERIFY(makeIsoImage(path(QStringLiteral("disc.iso")), path(QStringLiteral("DVD")),
                             QStringLiteral("SHELF_DISC")));
        read = LibDvdStructureReader().read(path(QStringLiteral("disc.iso")));
        QVERIFY2(read.ok(), qPrintable(read.error));
        m_image = read.disc;
    }

    void eachTitleBecomesOneFileWithItsChaptersAndLanguages()
    {
        const QString out = makeFolder(QStringLiteral("titles"));
        ConvertEng engine;
        setUp(engine, out);
        const DvdTitle &film = m_disc.titles.at(0);
        QVERIFY(engine.addTitle(m_disc, 0, firstTrack(film)));
        // A title already in the list is refused, so the run below still has two jobs.
        QVERIFY(!engine.addTitle(m_disc, 0, firstTrack(film)));
        TitleChoices all;
        all.audioTracks = {0, 1};
        // The second job comes from the image, so one run covers both kinds of source.
        QVERIFY(engine.addTitle(m_image, 1, all));
        engine.start();
        waitForEnd(engine);

        QCOMPARE(engine.state(), EngineState::Finished);
        for (const ConvertJob &job : engine.jobs()) {
            QCOMPARE(job.outcome, JobOutcome::Succeeded);
            QCOMPARE(job.percent, 100);
            QVERIFY(job.scanDecision == PictureScan::Progressive);
        }
        // Names are built from the disc's label and the title number counted from 1: index 0 gives
        // "Title 01".
        const QString filmFile = out + QLatin1Char('/') + m_disc.label + " - Title 01.mp4";
        QCOMPARE(engine.jobs().at(0).outputPath, filmFile);
        const QJsonObject info = probeJson(filmFile);
        QVERIFY2(qAbs(formatDuration(info) - film.seconds) <= 0.5,
                 qPrintable(QString::number(formatDuration(info))));
        const QJsonArray chapters = info.value(QStringLiteral("chapters")).toArray();
        QCOMPARE(chapters.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QJsonObject chapter = chapters.at(i).toObject();
            QVERIFY(qAbs(chapter.value("start_time").toString().toDouble() -
                         film.chapterStarts.at(i)) < 0.01);
            QCOMPARE(chapter.value("tags").toObject().value("title").toString(),
                     QStringLiteral("Chapter %1").arg(i + 1));
        }
        QCOMPARE(streamLanguages(info, QStringLiteral("audio")), QStringList{"eng"});

        const QJsonObject wide = probeJson(out + "/SHELF_DISC - Title 02.mp4");
        QVERIFY(qAbs(formatDuration(wide) - m_image.titles.at(1).seconds) <= 0.5);
        QCOMPARE(streamLanguages(wide, QStringLiteral("audio")), (QStringList{"deu", "fra"}));
        // No scripts or chapter lists stay behind.
        QCOMPARE(QDir(ConverterProcess::scriptFolder()).entryList(QDir::Files), QStringList());
        // Hidden files are listed too, so a leftover temporary file would make the count more than
        // two.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void stopKeepsAPlayablePart()
    {
        const QString out = makeFolder(QStringLiteral("stopped"));
        ConvertEng engine;
        setUp(engine, out);
        engine.setAutoDeinterlace(false);
        // Nothing damaged; reads slow enough that the title takes about 10 s to come in.
        const DvdTitle &title = m_disc.titles.at(2);
        qint64 sectors = 0;
        // Both sector bounds belong to the cell: 100 to 149 is 50 sectors.
        for (const DvdCell &cell : title.cells)
            sectors += cell.lastSector - cell.firstSector + 1;
        // Rounded up by one, which also keeps the division below from dividing by zero.
        const qint64 reads = sectors / DvdTitleReader::kChunkSectors + 1;
        // Spreads 10 s over the reads: 50 of them would sleep 200 ms each. The whole title must
        // not come in before Stop is asked for.
        useDamagedSectors(engine, 1, 0, int(10000 / reads));
        QVERIFY(engine.addTitle(m_disc, 2, firstTrack(title)));
        engine.start();
        // Waits for real progress, so that there are pictures worth keeping when Stop arrives.
        QTRY_VERIFY_WITH_TIMEOUT(engine.jobs().at(0).percent >= 40, kRunTimeoutMs);
        QElapsedTimer stopping;
        stopping.start();
        QVERIFY(engine.requestStop());
        waitForEnd(engine);
        qInfo("stopped in %lld ms", stopping.elapsed());

        const ConvertJob job = engine.jobs().at(0);
        QCOMPARE(job.outcome, JobOutcome::Stopped);
        QCOMPARE(job.error, QString());
        // The pictures stop where the run did, and the chapter marks with them.
        const QJsonObject info = probeJson(job.outputPath);
        const int frames = videoFrameCount(info);
        // More than 30 frames shows that a part was kept; fewer than 420 shows that the 16 s title
        // did not run to its end.
        QVERIFY2(frames > 30 && frames < 420, qPrintable(QString::number(frames)));
        const QJsonArray chapters = info.value(QStringLiteral("chapters")).toArray();
        QCOMPARE(chapters.size(), 1);
        const double chapterEnd = chapters.at(0).toObject().value("end_time").toString().toDouble();
        // The chapter was authored to last the whole title, so its mark must have been cut back to
        // the last picture.
        QVERIFY2(qAbs(chapterEnd - videoDuration(info)) < 0.2,
                 qPrintable(QStringLiteral("chapter to %1 s, pictures to %2 s")
                                .arg(chapterEnd)
                                .arg(videoDuration(info))));
        // The file's overall length must match as well, so no sound runs on far beyond the
        // pictures.
        QVERIFY(qAbs(formatDuration(info) - videoDuration(info)) < 0.2);
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // Each read fails after a second: without a stop between tries, the reader would go on
    // skipping for minutes.
    void stopEndsARunWhoseEveryReadFails()
    {
        const QString out = makeFolder(QStringLiteral("failing"));
        ConvertEng engine;
        setUp(engine, out);
        engine.setAutoDeinterlace(false);
        // The span covers the full range of sector numbers, and a read takes a second to fail.
        useDamagedSectors(engine, 0, UINT32_MAX, 1000);
        QVERIFY(engine.addTitle(m_disc, 2, firstTrack(m_disc.titles.at(2))));
        engine.start();
        // Waits until the job has a duration, so the pause that follows is counted from a job
        // already under way.
        QTRY_VERIFY_WITH_TIMEOUT(engine.jobs().at(0).duration > 0, kRunTimeoutMs);
        QTest::qWait(1500); // into the failing reads
        QElapsedTimer stopping;
        stopping.start();
        QVERIFY(engine.requestStop());
        // Tighter than waitForEnd: 30 s instead of 120 s, since a prompt end is the point here.
        QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, 30000);
        qInfo("stopped in %lld ms while every read failed", stopping.elapsed());

        QCOMPARE(engine.jobs().at(0).outcome, JobOutcome::StoppedWithoutOutput);
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList());
        // An engine that has ended must not leave a converter process running.
        QCOMPARE(ConverterProcess::liveCount(), 0);
    }

    void anUnreadableSpanIsSkippedAndReported()
    {
        const QString out = makeFolder(QStringLiteral("damaged"));
        ConvertEng engine;
        setUp(engine, out);
        const uint32_t first = firstCell().firstSector + 200;
        // 40 sectors, from first to first + 39, placed 200 sectors into the cell so that good data
        // comes before them.
        useDamagedSectors(engine, first, first + 39);
        QVERIFY(engine.addTitle(m_disc, 0, firstTrack(m_disc.titles.at(0))));
        engine.start();
        waitForEnd(engine);

        const ConvertJob job = engine.jobs().at(0);
        QCOMPARE(job.outcome, JobOutcome::Succeeded);
        // The reader may give up some good sectors around the span, so 40 to 79 pass. Fewer than
        // 40 would mean that damaged sectors went uncounted.
        QVERIFY2(job.skippedSectors >= 40 && job.skippedSectors < 80,
                 qPrintable(QString::number(job.skippedSectors)));
        QVERIFY(formatDuration(probeJson(job.outputPath)) > 4);
        // The pictures lost with the span are said as well.
        const QString summary = runSummary({job});
        // The file facts are escaped because they are plain text that may hold characters special
        // to a pattern, such as a dot. The $ ties them to the end of the summary, and 0:00:0\d
        // puts the damage within the first ten seconds.
        const QRegularExpression said(
            QStringLiteral("converted, %1 damaged blocks skipped, \\d+\\.\\d s of damaged pictures "
                           "at 0:00:0\\d -> %2$")
                .arg(job.skippedSectors)
                .arg(QRegularExpression::escape(fileFacts(job.outputPath))));
        QVERIFY2(said.match(summary).hasMatch(), qPrintable(summary));
    }

    void aTitleWithNothingReadableFailsWithItsCause()
    {
        const QString out = makeFolder(QStringLiteral("unreadable"));
        ConvertEng engine;
        setUp(engine, out);
        useDamagedSectors(engine, 0, UINT32_MAX);
        QVERIFY(engine.addTitle(m_disc, 0, firstTrack(m_disc.titles.at(0))));
        engine.start();
        waitForEnd(engine);

        const ConvertJob job = engine.jobs().at(0);
        QCOMPARE(job.outcome, JobOutcome::Failed);
        // The message counts titles from 1, so index 0 is reported as title 1.
        QCOMPARE(job.error, QStringLiteral("No part of title 1 could be read from the disc"));
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void aSourceThatIsNotADvdFails()
    {
        ConvertEng engine;
        setUp(engine, makeFolder(QStringLiteral("gone")));
        // A copy with a changed source keeps the title list valid, so addTitle accepts it and the
        // failure comes when the engine opens the disc.
        DvdDisc gone = m_disc;
        gone.source = path(QStringLiteral("no such disc"));
        QVERIFY(engine.addTitle(gone, 0, firstTrack(gone.titles.at(0))));
        engine.start();
        waitForEnd(engine);
        QCOMPARE(engine.jobs().at(0).outcome, JobOutcome::Failed);
        QVERIFY2(engine.jobs().at(0).error.contains(QStringLiteral("cannot be opened")),
                 qPrintable(engine.jobs().at(0).error));
    }
};

// No GUI application is needed: the engine runs on the core event loop that this main provides.
QTEST_GUILESS_MAIN(TitleEngineTest)
#include "tst_titleengine.moc"
