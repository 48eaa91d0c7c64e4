// The engine end to end with the system's FFmpeg as its converter, on small DVD titles made here.

#include "ConvertEng.h"
#include "DvdFixture.h"
#include "PresetCatalogue.h"
#include "TestEnvironment.h"
#include "TitleFileProbes.h"
#include "TitleFileWalk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

namespace {

// Constructed before main() runs, and therefore before any test creates an engine.
TestEnvironment environment;

// Several checks spell this length out, as " 00:00:02" or as a job duration of 2, and have to
// change along with it.
constexpr double kTitleSeconds = 2;
constexpr int kRunTimeoutMs = 120000;

// Left at its defaults, no codecs and a duration of 0, when the probe fails.
struct Streams
{
    QStringList codecs;
    double duration = 0;
};

// The codecs and the duration of a media file, as ffprobe reads them.
Streams probeStreams(const QString &path)
{
    QProcess ffprobe;
    // The file: prefix makes ffprobe take the rest as a plain path, even with a leading dash or a
    // colon in it. Without the wrappers each value comes as a key=value line.
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=codec_name:format=duration"), QStringLiteral("-of"),
                   QStringLiteral("default=noprint_wrappers=1"), QStringLiteral("file:") + path});
    Streams streams;
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return streams;
    // The codecs are listed in stream order, so a comparison with {"h264", "aac"} also checks that
    // video comes first. mid(11) and mid(9) skip the keys with their equals signs.
    for (const QByteArray &line : ffprobe.readAllStandardOutput().split('\n')) {
        if (line.startsWith("codec_name="))
            streams.codecs << QString::fromUtf8(line.mid(11));
        else if (line.startsWith("duration="))
            streams.duration = line.mid(9).toDouble();
    }
    return streams;
}

QString firstMpeg4PresetArgs()
{
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    return GetPresetArgs(catalogue, kDefaultCategory, 0);
}

// Keeps the event loop turning until the run has ended in whatever way. On a timeout the macro
// leaves just this helper, so the callers go on to check the state or the outcome themselves.
void waitForEnd(const ConvertEng &engine)
{
    QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, kRunTimeoutMs);
}

// Names that a shell would read as more than text.
const char *const kHostileNames[] = {
    "blanks  and\ttabs.VOB",
    "it's \"quoted\".VOB",
    "$(touch pwned).VOB",
    "`touch pwned`.VOB",
    "100% ;touch pwned; & | > x.VOB",
    "\u00fcn\u00efc\u00f6d\u00e9 \u65e5\u672c.VOB",
    "-leading dash.VOB",
    "new\nline.VOB",
};

} // namespace

// Converts real files with the installed programs. The titles made in initTestCase are read or
// copied by the tests, and each test writes into folders of its own from makeFolder.
class RealConverterTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_dvd;
    QString m_title; // one title file, copied under other names
    // What ffprobe measured for m_title. Outputs are held against this and not against
    // kTitleSeconds, as the made file need not be exactly that long.
    Streams m_titleStreams;

    // Clears away an earlier folder of the same name first. The rows of a data-driven test reuse
    // their folder names, and the checks on what a folder holds need it to start empty.
    QString makeFolder(const QString &name)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }

    // Leaves adding the files and starting to the test, so that it can set more, such as the
    // overwrite question, in between.
    void setUpConversion(ConvertEng &engine, const QString &outputFolder)
    {
        engine.setOutputFolder(outputFolder);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(firstMpeg4PresetArgs());
    }

    // Half a second either way is allowed, since audio and video frames seldom end together: a 2.0
    // second title may come out between 1.5 and 2.5 seconds. A file that cannot be probed fails at
    // the codecs, which are then empty.
    void verifyConverted(const QString &output)
    {
        const Streams streams = probeStreams(output);
        QCOMPARE(streams.codecs, (QStringList{"h264", "aac"}));
        QVERIFY2(qAbs(streams.duration - m_titleStreams.duration) <= 0.5,
                 qPrintable(QString::number(streams.duration)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_dvd = makeFolder(QStringLiteral("dvd/VIDEO_TS"));
        m_title = m_dvd + QStringLiteral("/VTS_01_1.VOB");
        QVERIFY(makeDvdTitle(m_title, kTitleSeconds));
        QVERIFY(QFile::copy(m_title, m_dvd + QStringLiteral("/VTS_01_2.VOB")));
        // Puts a file into the folder that the title search has to pass over: with three .VOB
        // files there, the tests expect two titles.
        QVERIFY(QFile::copy(m_title, m_dvd + QStringLiteral("/VTS_01_0.VOB"))); // a menu
        m_titleStreams = probeStreams(m_title);
        // Catches a failed probe, which gives 0, before later tests compare their outputs with it.
        QVERIFY(m_titleStreams.duration > 1);
    }

    void probeReadsDurationAndFormatOfEachTitle()
    {
        TitleFileProbes probes;
        probes.addFolder(QStringLiteral(".VOB"), m_dvd);
        QCOMPARE(probes.files().size(), 2);
        probes.start();
        QTRY_VERIFY_WITH_TIMEOUT(probes.hasEnded(), kRunTimeoutMs);

        const QList<ProbedFile> results = probes.results();
        QCOMPARE(results.size(), 2);
        for (const ProbedFile &file : results) {
            // The leading blank is part of both texts.
            QCOMPARE(file.info.duration, QStringLiteral(" 00:00:02"));
            QCOMPARE(file.info.format, QStringLiteral(" MPEG2"));
        }
    }

    void titlesConvertWithTheFirstMpeg4Preset()
    {
        const QString out = makeFolder(QStringLiteral("out"));
        ConvertEng engine;
        setUpConversion(engine, out);
        // The walk hands each title file to the engine, and addFile's answer goes back to the walk
        // as the callback's result.
        walkTitleFiles(QStringLiteral(".VOB"), m_dvd,
                       [&engine](const QString &path) { return engine.addFile(path); });
        engine.start();
        waitForEnd(engine);

        QCOMPARE(engine.state(), EngineState::Finished);
        for (const ConvertJob &job : engine.jobs()) {
            QCOMPARE(job.outcome, JobOutcome::Succeeded);
            QCOMPARE(job.percent, 100);
            QCOMPARE(job.duration, 2);
            verifyConverted(job.outputPath);
        }
        // Hidden files are listed too, so a leftover working file with a leading dot would fail
        // the test as well as an output for the menu.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"VTS_01_1.mp4", "VTS_01_2.mp4"}));
    }

    void hostileNamesReachTheConverterUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        // The line end is shown as \n in the row's name, which keeps the test log to one line for
        // each row; the name under test keeps the real one.
        for (const char *name : kHostileNames)
            QTest::newRow(QByteArray(name).replace('\n', "\\n")) << QString::fromUtf8(name);
    }

    void hostileNamesReachTheConverterUnchanged()
    {
        QFETCH(QString, name);
        // The folders carry shell syntax too, since they are part of the paths the converter is
        // given.
        const QString sources = makeFolder(QStringLiteral("hostile $(touch pwned) 'x'"));
        const QString out = makeFolder(QStringLiteral("out `touch pwned` \"y\" %TEMP%"));
        const QString source = sources + QLatin1Char('/') + name;
        QVERIFY(QFile::copy(m_title, source));

        ConvertEng engine;
        setUpConversion(engine, out);
        engine.addFile(source);
        engine.start();
        waitForEnd(engine);

        const ConvertJob job = engine.jobs().first();
        QCOMPARE(job.outcome, JobOutcome::Succeeded);
        QCOMPARE(job.duration, 2);
        // chopped(3) removes "VOB" and leaves the dot, so "-leading dash.VOB" becomes "-leading
        // dash.mp4".
        QCOMPARE(job.outputPath, out + QLatin1Char('/') + name.chopped(3) + QStringLiteral("mp4"));
        verifyConverted(job.outputPath);
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // The source must still have its exact name and have gained no company.
        QCOMPARE(QDir(sources).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        // A shell that ran one of the embedded touch commands in the current folder would leave
        // this file.
        QVERIFY(!QFile::exists(QDir::currentPath() + QStringLiteral("/pwned")));
    }

    void relativePathsThatLookLikeOptionsOrProtocols()
    {
        const QString sources = makeFolder(QStringLiteral("relative"));
        const QString out = makeFolder(QStringLiteral("relative-out"));
        // Given without a folder, this name could be read as the option -y or as a protocol before
        // the colon.
        QVERIFY(QFile::copy(m_title, sources + QStringLiteral("/-y:x.VOB")));
        const QString previous = QDir::currentPath();
        // The working folder belongs to the whole process. It has to stay here until the run has
        // ended, because the source is given by a relative path.
        QDir::setCurrent(sources);

        ConvertEng engine;
        setUpConversion(engine, out);
        engine.addFile(QStringLiteral("-y:x.VOB"));
        engine.start();
        waitForEnd(engine);
        // Restored ahead of the checks, since a failed check leaves the slot at once and later
        // tests would start in the wrong folder.
        QDir::setCurrent(previous);

        QCOMPARE(engine.jobs().first().outcome, JobOutcome::Succeeded);
        verifyConverted(out + QStringLiteral("/-y:x.mp4"));
    }

    void unreadableSourceFailsAndKeepsTheOlderOutput()
    {
        const QString sources = makeFolder(QStringLiteral("broken"));
        const QString out = makeFolder(QStringLiteral("broken-out"));
        QFile broken(sources + QStringLiteral("/VTS_01_1.VOB"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a DVD title");
        broken.close();
        QFile older(out + QStringLiteral("/VTS_01_1.mp4"));
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older output");
        older.close();

        ConvertEng engine;
        setUpConversion(engine, out);
        // Overwriting is agreed to here, so it is the failed conversion that must leave the older
        // file in place.
        engine.setOverwriteQuestion([](const QString &) { return true; });
        engine.addFile(broken.fileName());
        engine.start();
        waitForEnd(engine);

        QCOMPARE(engine.jobs().first().outcome, JobOutcome::Failed);
        QCOMPARE(engine.jobs().first().percent, 0);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older output"));
        // Neither a broken output nor a working file may stay beside the older one.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{"VTS_01_1.mp4"});
    }

    void stopLeavesAPlayablePartialOutput()
    {
        const QString sources = makeFolder(QStringLiteral("long"));
        const QString out = makeFolder(QStringLiteral("long-out"));
        // Long enough that the stop lands well before the end on a fast machine too.
        QVERIFY(makeDvdTitle(sources + QStringLiteral("/VTS_01_1.VOB"), 60));

        ConvertEng engine;
        setUpConversion(engine, out);
        engine.addFile(sources + QStringLiteral("/VTS_01_1.VOB"));
        engine.start();
        ConvertJob job;
        // getCurrentJob fills job and tells whether there is one, so the percentage is read after
        // a successful call. Waiting for 10 percent makes sure that something has been converted
        // before the stop.
        QTRY_VERIFY_WITH_TIMEOUT(engine.getCurrentJob(job) && job.percent >= 10, kRunTimeoutMs);
        QVERIFY(engine.requestStop());
        waitForEnd(engine);

        QCOMPARE(engine.state(), EngineState::Stopped);
        QCOMPARE(engine.jobs().first().outcome, JobOutcome::Stopped);
        // A stopped job ends at 100 percent, unlike the failed one above, which stays at 0.
        QCOMPARE(engine.jobs().first().percent, 100);
        const Streams partial = probeStreams(out + QStringLiteral("/VTS_01_1 (partial).mp4"));
        // An MP4 normally gets its index when it is closed, so readable streams show that the
        // converter was allowed to finish the file and was not just killed.
        QCOMPARE(partial.codecs, (QStringList{"h264", "aac"}));
        // More than nothing, but short of the 60 seconds made, shows that the stop really cut the
        // conversion.
        QVERIFY2(partial.duration > 0 && partial.duration < 59,
                 qPrintable(QString::number(partial.duration)));
    }
};

// The event loop of its QCoreApplication is what the waits in these tests keep turning.
QTEST_GUILESS_MAIN(RealConverterTest)
#include "tst_realconverter.moc"
