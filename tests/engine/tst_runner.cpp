// The job runner driven through the fake converter, whose behaviour each source file sets.

#include "ConvertEng.h"
#include "ConverterProcess.h"
#include "RunSummary.h"
#include "SignalWatcher.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TitleFileProbes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

// Made before main runs, so the surroundings it provides are in place before the application
// object and the first engine exist. dataFolder() asks it for the data home, so both must agree on
// where the engine's own files go.
TestEnvironment environment;

// Upper limit in milliseconds for one wait on a run or a probe. A runner that hangs then fails its
// test instead of blocking the whole program, so a behaviour given to the fake converter has to
// finish well inside this time.
constexpr int kRunTimeoutMs = 20000;

// The engine's own folder below the data home. verifyNoLeftovers() expects it to hold no file once
// a run has ended.
QString dataFolder()
{
    return environment.dataHome() + QStringLiteral("/Zudoz Evoridode");
}

// What the test thread saw of the current job while the runner worked.
struct Sample
{
    // -1 while no job is current, that is before the runner has taken up the first job and after
    // it has left the last one.
    int index;
    int percent;
};

// Polls the engine until its runner has ended, recording each change of the current job.
QList<Sample> watchRun(const ConvertEng &engine)
{
    QList<Sample> samples;
    QElapsedTimer elapsed;
    elapsed.start();
    for (bool ended = false; !ended && elapsed.elapsed() < kRunTimeoutMs;) {
        // The state is read before the job. Read the other way round, the runner could end between
        // the two looks and the loop would stop without ever recording the closing sample with
        // index -1. The comparison relies on the states of an ended run being ordered after
        // Stopping.
        ended = engine.state() > EngineState::Stopping; // one more look after the end
        ConvertJob job;
        // Braced initialisers are evaluated from left to right, so getCurrentJob() has filled job
        // by the time job.percent is read. Swapping the two members of Sample would break this.
        const Sample sample{engine.getCurrentJob(job) ? job.index : -1, job.percent};
        // Only changes are kept: looks that give (0,0), (0,0), (0,20) leave two samples. A value
        // that lasts less than one pause between looks may be missed, so tests can rely on the
        // order of the samples but not on seeing every percentage.
        if (samples.isEmpty() || samples.last().index != sample.index ||
            samples.last().percent != sample.percent)
            samples.append(sample);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return samples;
}

// On a timeout the macro records the failure and returns from this function, not from the test
// that called it. While it waits it also handles events, which the plain sleeping loops here do
// not.
void waitForEnd(const ConvertEng &engine)
{
    QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, kRunTimeoutMs);
}

// Waits until the runner converts job index (its duration probe is done).
bool waitForConversion(const ConvertEng &engine, int index, int minimumPercent = 0)
{
    // Polls rather than waiting for a signal and returns false when the time is up, so callers
    // wrap it in QVERIFY. A source with duration=0 can never satisfy the duration condition; use
    // this only with titles of known length.
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < kRunTimeoutMs) {
        ConvertJob job;
        if (engine.getCurrentJob(job) && job.index == index && job.duration > 0 &&
            job.percent >= minimumPercent)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Stands in for the user. Tests fill it as an aggregate in the order answer, calls, engine,
// askedFor, and read the results after the run has ended. The callback keeps a pointer to this
// object, so it must stay where it is and outlive every question the engine may ask.
struct Answerer
{
    int answer = 1;
    int calls = 0;
    // Must be set before a question can arrive, as the callback uses it without a check.
    ConvertEng *engine = nullptr;
    QString askedFor; // the current job's output path, read from inside the question

    void attach(ConvertEng &asking)
    {
        // The path handed to the callback is ignored on purpose of the check: askedFor is taken
        // from the engine's current job, which shows that the job already carries its output path
        // when the question is put.
        asking.setOverwriteQuestion([this](const QString &) {
            ++calls;
            ConvertJob job; // the engine's lock must be free while the user is asked
            if (engine->getCurrentJob(job))
                askedFor = job.outputPath;
            // Only 1 means yes. Any other number, such as the 7 in one of the data rows, reaches
            // the engine as a refusal.
            return answer == 1;
        });
    }
};

} // namespace

// Qt Test calls each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Each test sets the converter's behaviour through the text of its sources,
// builds its own engine, starts it, waits for the end, and then compares the jobs with the files
// on disk.
class RunnerTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_sources;
    QString m_outputs;

    // A fake source named <name>.VOB whose content sets the fake converter's behaviour.
    QString source(const QString &name, const QByteArray &behaviour = "duration=10 pace=20")
    {
        const QString path = m_sources + QLatin1Char('/') + name + QStringLiteral(".VOB");
        writeFile(path, behaviour);
        return path;
    }

    // Files are added in list order, which lets tests address jobs by index: the second source is
    // jobs().at(1). Starting is left to the caller, so that an older output or an answer can be
    // put in place first.
    void setUpConversion(ConvertEng &engine, const QStringList &sources)
    {
        engine.setOutputFolder(m_outputs);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(QStringLiteral("-f mp4"));
        for (const QString &path : sources)
            engine.addFile(path);
    }

    // Builds the path the engine is expected to choose by itself: a.VOB in the sources becomes
    // a.mp4 in the output folder.
    QString output(const QString &name) const
    {
        return m_outputs + QLatin1Char('/') + name + QStringLiteral(".mp4");
    }

    // Where a title cut short is kept.
    QString partial(const QString &name) const
    {
        return output(name + QStringLiteral(" (partial)"));
    }

    // Output files and scripts that a run may leave: nothing but the outputs themselves.
    void verifyNoLeftovers(const QStringList &outputs)
    {
        // The names must be passed in sorted order, because the folder listing is sorted by name
        // and the lists are compared element by element. "b (partial)" stands for the file "b
        // (partial).mp4".
        QStringList expected;
        for (const QString &name : outputs)
            expected << name + QStringLiteral(".mp4");
        // Hidden files are listed too, so a work file whose name begins with a dot counts as a
        // leftover.
        QCOMPARE(QDir(m_outputs).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

private slots:
    // Runs before every test function and every data row. One temporary folder serves the whole
    // class, so both subfolders are emptied here; otherwise an a.mp4 from an earlier test would be
    // an existing output in the next one and change its outcome.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_sources = m_dir.path() + QStringLiteral("/sources");
        m_outputs = m_dir.path() + QStringLiteral("/out");
        QDir(m_sources).removeRecursively();
        QDir(m_outputs).removeRecursively();
        QVERIFY(QDir().mkpath(m_sources));
        QVERIFY(QDir().mkpath(m_outputs));
    }

    void threeJobsRunInOrderWithLivePercentages()
    {
        ConvertEng engine;
        setUpConversion(engine, {source("a"), source("b"), source("c")});
        QVERIFY(engine.start());
        const QList<Sample> samples = watchRun(engine);
        // watchRun() also returns when its time is up, so the end of the run is still verified
        // here.
        waitForEnd(engine);
        QCOMPARE(engine.state(), EngineState::Finished);

        // The current job goes 0, 1, 2, then none; each one's percent rises from 0 through live
        // values before the next job starts.
        QList<int> order;
        // Reduces the samples to the sequence of jobs: indexes -1, 0, 0, 0, 1, 1 become -1, 0, 1.
        // A moment without a current job between two jobs would show up as an extra -1 and fail
        // the comparison.
        for (const Sample &sample : samples) {
            if (order.isEmpty() || order.last() != sample.index)
                order.append(sample.index);
        }
        if (order.first() == -1) // not started yet
            order.removeFirst();
        QCOMPARE(order, (QList<int>{0, 1, 2, -1}));
        for (int index = 0; index < 3; ++index) {
            QList<int> percents;
            for (const Sample &sample : samples) {
                if (sample.index == index)
                    percents.append(sample.percent);
            }
            QVERIFY2(std::is_sorted(percents.begin(), percents.end()),
                     qPrintable(QString("job %1").arg(index)));
            QCOMPARE(percents.first(), 0);
            // One value strictly between 0 and 100 is enough to show that progress is published
            // while the converter runs, and not just set at the end.
            QVERIFY(std::any_of(percents.begin(), percents.end(),
                                [](int p) { return p > 0 && p < 100; }));
        }

        for (const ConvertJob &job : engine.jobs()) {
            QCOMPARE(job.percent, 100);
            QCOMPARE(job.duration, 10);
            QCOMPARE(job.outcome, JobOutcome::Succeeded);
            QVERIFY(readFile(job.outputPath).endsWith("complete\n"));
        }
        QCOMPARE(engine.jobs().at(1).outputPath, output("b"));
        ConvertJob current;
        QVERIFY(!engine.getCurrentJob(current));
        verifyNoLeftovers({"a", "b", "c"});
    }

    void currentJobCanBeReadDuringARun()
    {
        ConvertEng engine;
        const QString path = source("a", "duration=10 pace=40");
        setUpConversion(engine, {path});
        engine.start();
        // Waiting for 10 percent ensures the probe is done and conversion under way, so duration,
        // path and progress can all be checked on a job that is still current.
        QVERIFY(waitForConversion(engine, 0, 10));
        ConvertJob job;
        QVERIFY(engine.getCurrentJob(job));
        QCOMPARE(job.index, 0);
        QCOMPARE(job.sourcePath, path);
        QCOMPARE(job.outputPath, output("a"));
        QCOMPARE(job.duration, 10);
        QVERIFY(job.percent >= 10 && job.percent <= 100);
        waitForEnd(engine);
        QVERIFY(!engine.getCurrentJob(job));
    }

    void existingOutputIsReplacedOnlyWhenTheUserSaysSo_data()
    {
        QTest::addColumn<bool>("withCallback");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("converted");

        QTest::newRow("answered 1: replaced") << true << 1 << true;
        QTest::newRow("answered 0: kept") << true << 0 << false;
        // Guards against treating every nonzero answer as consent.
        QTest::newRow("any other answer: kept") << true << 7 << false;
        // With nobody to ask, the engine has to fall back to keeping the file.
        QTest::newRow("no callback: kept") << false << 0 << false;
    }

    void existingOutputIsReplacedOnlyWhenTheUserSaysSo()
    {
        QFETCH(bool, withCallback);
        QFETCH(int, answer);
        QFETCH(bool, converted);

        ConvertEng engine;
        setUpConversion(engine, {source("a")});
        // Written before the start, so the file is already there when the runner reaches the job.
        writeFile(output("a"), "older output");
        Answerer answerer{answer, 0, &engine, {}};
        if (withCallback) {
            answerer.attach(engine);
        }
        engine.start();
        waitForEnd(engine);

        QCOMPARE(answerer.calls, withCallback ? 1 : 0);
        if (withCallback)
            QCOMPARE(answerer.askedFor, output("a"));
        const ConvertJob job = engine.jobs().first();
        // A skipped job is also reported as 100 percent: nothing remains to be done for it. Only
        // the outcome tells it apart from a converted one.
        QCOMPARE(job.percent, 100);
        QCOMPARE(job.outcome, converted ? JobOutcome::Succeeded : JobOutcome::Skipped);
        QCOMPARE(readFile(output("a")).endsWith("complete\n"), converted);
        // Together with the check before it, this rules out a third result: the file is either the
        // complete new output or the old content byte for byte.
        QCOMPARE(readFile(output("a")) == "older output", !converted);
        verifyNoLeftovers({"a"});
    }

    // What lies at the output's path, before the conversion or appearing during it, stays unless
    // the user answers that it may be replaced; a new output then goes beside it, numbered.
    void filesTheUserKeepsAreNotReplaced_data()
    {
        QTest::addColumn<QString>("existing"); // unreadable, broken link, appears
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("madeAs"); // the output's name; "" when none was made

        QTest::newRow("unreadable file, kept") << "unreadable" << 0 << "";
        QTest::newRow("unreadable file, replaced") << "unreadable" << 1 << "a.mp4";
        QTest::newRow("broken link, kept") << "broken link" << 0 << "";
        // Here the refusal does not skip the job, since the conversion has already been done. The
        // result is saved under the next numbered name instead.
        QTest::newRow("appears meanwhile, kept") << "appears" << 0 << "a (2).mp4";
        QTest::newRow("appears meanwhile, replaced") << "appears" << 1 << "a.mp4";
    }

    void filesTheUserKeepsAreNotReplaced()
    {
        QFETCH(QString, existing);
        QFETCH(int, answer);
        QFETCH(QString, madeAs);

        // A file that appears does so early in a conversion of some seconds.
        const bool appears = existing == QLatin1String("appears");
        ConvertEng engine;
        setUpConversion(engine, {source("a", appears ? "duration=30 pace=200" : "duration=2")});
        if (existing == QLatin1String("unreadable")) {
            writeFile(output("a"), "the user's file");
            // Without any permission the file can't be opened for reading, yet it exists. The
            // engine must still ask about it and not take a failed read for a free name.
            QVERIFY(QFile::setPermissions(output("a"), QFileDevice::Permissions()));
        } else if (existing == QLatin1String("broken link")) {
            // The link's target does not exist. A check that follows links, as QFileInfo::exists()
            // does, would report that nothing is there, so this row needs the engine to notice the
            // link itself.
            QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere")), output("a")));
        }
        Answerer answerer{answer, 0, &engine, {}};
        answerer.attach(engine);
        QVERIFY(engine.start());
        if (appears) {
            // The file must appear after the runner's first look at the path, or this row would
            // merely repeat the case of an existing output. At 1 percent the conversion has begun
            // and most of the 30 second title is still to come.
            QVERIFY(waitForConversion(engine, 0, 1));
            writeFile(output("a"), "the user's file");
        }
        waitForEnd(engine);

        // One question in every row, whether it is put before the conversion or after it.
        QCOMPARE(answerer.calls, 1);
        QCOMPARE(answerer.askedFor, output("a"));
        const ConvertJob job = engine.jobs().first();
        const bool replaced = madeAs == QLatin1String("a.mp4");
        // A link is checked as a link, because reading or changing permissions would follow it to
        // the missing target. A kept file gets its read permission back so its content can be
        // compared below.
        if (existing == QLatin1String("broken link"))
            QVERIFY(QFileInfo(output("a")).isSymLink());
        else if (!replaced)
            QVERIFY(QFile::setPermissions(output("a"), QFileDevice::ReadOwner));
        if (!replaced && existing != QLatin1String("broken link"))
            QCOMPARE(readFile(output("a")), QByteArray("the user's file"));
        if (madeAs.isEmpty()) {
            QCOMPARE(job.outcome, JobOutcome::Skipped);
            return;
        }
        QCOMPARE(job.outcome, JobOutcome::Succeeded);
        const QString made = m_outputs + QLatin1Char('/') + madeAs;
        QCOMPARE(job.outputPath, made);
        QVERIFY(readFile(made).endsWith("complete\n"));
        // keptFile names the user's file just where the output had to go beside it. When the file
        // was replaced it stays empty, and the description must not mention a second name.
        QCOMPARE(job.keptFile, replaced ? QString() : output("a"));
        QCOMPARE(describeOutcome(job).contains(QStringLiteral(
                     "saved as \"a (2).mp4\": \"a.mp4\" appeared during the conversion")),
                 !replaced);
    }

    void outputEqualToSourceIsNotRun()
    {
        ConvertEng engine;
        const QString path = source("a");
        // Sending the output to the source folder with the extension VOB makes a.VOB its own
        // output.
        engine.setOutputFolder(m_sources);
        engine.setOutputExtension(QStringLiteral("VOB"));
        // The answer would be yes, so a question put by mistake would let the source be
        // overwritten. The checks below want no question, no probe (the duration stays 0) and an
        // unchanged source.
        Answerer answerer{1, 0, &engine, {}};
        answerer.attach(engine);
        engine.addFile(path);
        engine.start();
        waitForEnd(engine);

        QCOMPARE(answerer.calls, 0);
        QCOMPARE(engine.jobs().first().outputPath, path);
        QCOMPARE(engine.jobs().first().percent, 100);
        QCOMPARE(engine.jobs().first().duration, 0);
        QCOMPARE(readFile(path), QByteArray("duration=10 pace=20"));
    }

    // With no job there is nothing to ask about, and the run must still reach Finished instead of
    // waiting for a first job.
    void emptyListFinishesWithoutAsking()
    {
        ConvertEng engine;
        setUpConversion(engine, {});
        Answerer answerer{1, 0, &engine, {}};
        answerer.attach(engine);
        engine.start();
        waitForEnd(engine);
        QCOMPARE(engine.state(), EngineState::Finished);
        QCOMPARE(answerer.calls, 0);
    }

    void probesCollectTitlesInOrder()
    {
        TitleFileProbes probes;
        probes.addFile(source("a", "duration=1295"));
        probes.addFile(source("b", "duration=0 format=h264video"));
        probes.addFile(m_sources + QStringLiteral("/missing.VOB"));
        probes.start();
        QTRY_VERIFY_WITH_TIMEOUT(probes.hasEnded(), kRunTimeoutMs);

        // Results keep the order in which files were added, and a missing file holds its place
        // with empty texts. The texts are compared exactly, leading space included: 1295 seconds
        // are 21 minutes and 35 seconds, hence " 00:21:35".
        const QList<ProbedFile> results = probes.results();
        QCOMPARE(results.size(), 3);
        QCOMPARE(results.at(0).path, m_sources + QStringLiteral("/a.VOB"));
        QCOMPARE(results.at(0).info.duration, QStringLiteral(" 00:21:35"));
        QCOMPARE(results.at(0).info.format, QStringLiteral(" MPEG2"));
        QCOMPARE(results.at(1).info.duration, QStringLiteral(" N/A, start: 0"));
        QCOMPARE(results.at(1).info.format, QStringLiteral(" H264"));
        QCOMPARE(results.at(2).info.duration, QString());
        QCOMPARE(results.at(2).info.format, QString());
    }

    // A process that writes more than a pipe can hold stalls until the other side reads. Both the
    // probe and the conversion must therefore keep emptying the converter's output; if one did
    // not, its wait here would time out.
    void talkativeProbeAndConversionDoNotBlock()
    {
        TitleFileProbes probes;
        probes.addFile(source("a", "duration=10 pace=10 loud=1000000"));
        probes.start();
        QTRY_VERIFY_WITH_TIMEOUT(probes.hasEnded(), kRunTimeoutMs);
        QCOMPARE(probes.results().first().info.duration, QStringLiteral(" 00:00:10"));

        ConvertEng converting;
        setUpConversion(converting, {source("b", "duration=10 pace=10 loud=1000000")});
        converting.start();
        waitForEnd(converting);
        QCOMPARE(converting.jobs().first().duration, 10);
        QCOMPARE(converting.jobs().first().outcome, JobOutcome::Succeeded);
    }

    void stopDuringSecondOfFiveJobs()
    {
        ConvertEng engine;
        QStringList sources;
        for (const char *name : {"a", "b", "c", "d", "e"})
            sources << source(name, "duration=100 pace=20");
        setUpConversion(engine, sources);
        engine.start();
        // Stops in the second job once it has visible progress, so that one job is finished, one
        // is cut short and three have not begun.
        QVERIFY(waitForConversion(engine, 1, 5));
        QVERIFY(engine.requestStop());
        waitForEnd(engine);

        QCOMPARE(engine.state(), EngineState::Stopped);
        ConvertJob current;
        QVERIFY(!engine.getCurrentJob(current));
        const QList<ConvertJob> jobs = engine.jobs();
        QCOMPARE(jobs.at(0).outcome, JobOutcome::Succeeded);
        QCOMPARE(jobs.at(1).outcome, JobOutcome::Stopped);
        QCOMPARE(jobs.at(1).percent, 100); // the partial output is kept
        QVERIFY(readFile(partial("b")).endsWith("stopped\n"));
        QCOMPARE(jobs.at(1).outputPath, partial("b"));
        // Jobs that never had their turn stay untouched. Their output path is still empty, since
        // the runner works it out only when it reaches a job.
        for (int i = 2; i < 5; ++i) {
            QCOMPARE(jobs.at(i).percent, 0);
            QCOMPARE(jobs.at(i).outputPath, QString());
            QCOMPARE(jobs.at(i).outcome, JobOutcome::Pending);
        }
        verifyNoLeftovers({"a", "b (partial)"});
    }

    // A title cut short never takes its output's name: a later run that keeps existing files
    // converts it whole and removes its part.
    void aStoppedTitleIsConvertedWholeByTheNextRun()
    {
        {
            // The inner block destroys the first engine before the second one starts, so nothing
            // but the files on disk carries over between the two runs.
            ConvertEng stopped;
            setUpConversion(stopped, {source("a", "duration=100 pace=20")});
            QVERIFY(stopped.start());
            QVERIFY(waitForConversion(stopped, 0, 5));
            QVERIFY(stopped.requestStop());
            waitForEnd(stopped);
            QCOMPARE(stopped.jobs().first().outcome, JobOutcome::Stopped);
            QVERIFY(!QFileInfo::exists(output("a")));
        }
        ConvertEng again;
        // Rewrites the same source with a short title. No question is set, so if the part had
        // taken the name a.mp4, this run would keep it and skip the title.
        setUpConversion(again, {source("a", "duration=3 pace=10")});
        QVERIFY(again.start());
        waitForEnd(again);
        QCOMPARE(again.jobs().first().outcome, JobOutcome::Succeeded);
        QVERIFY(readFile(output("a")).endsWith("complete\n"));
        verifyNoLeftovers({"a"});
    }

    void eachConvertedFileIsChecked_data()
    {
        QTest::addColumn<QByteArray>("behaviour");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("problem");
        QTest::newRow("whole") << QByteArray("duration=6 pace=10") << int(JobOutcome::Succeeded)
                               << QString();
        // The converter exits normally after half of the title: 10 s expected, 5 s written, so the
        // file is 5.0 s too short. A good exit status alone is not enough for success.
        QTest::newRow("ended well halfway")
            << QByteArray("duration=10 pace=10 short=1") << int(JobOutcome::CheckFailed)
            << QStringLiteral("5.0 s shorter than the title");
        QTest::newRow("audio dropped")
            << QByteArray("duration=4 pace=10 noaudio=1") << int(JobOutcome::CheckFailed)
            << QStringLiteral("no audio");
        // The output lacks audio here as well, but so does the source. The check compares the two
        // and does not demand audio as such.
        QTest::newRow("a source without audio")
            << QByteArray("duration=4 pace=10 audio=0 noaudio=1") << int(JobOutcome::Succeeded)
            << QString();
        // Without a known length there is nothing to measure the output against, so a short file
        // can't be told from a whole one and the job succeeds.
        QTest::newRow("a source of unknown length")
            << QByteArray("duration=0 pace=10") << int(JobOutcome::Succeeded) << QString();
    }

    // A file that fails its check never takes the output's name; it is kept aside as a partial
    // file and the cause goes with the job.
    void eachConvertedFileIsChecked()
    {
        QFETCH(QByteArray, behaviour);
        QFETCH(int, outcome);
        QFETCH(QString, problem);
        ConvertEng engine;
        setUpConversion(engine, {source("a", behaviour)});
        QVERIFY(engine.start());
        waitForEnd(engine);

        const ConvertJob job = engine.jobs().first();
        QCOMPARE(int(job.outcome), outcome);
        QCOMPARE(job.error, problem);
        QCOMPARE(job.percent, 100);
        // The expected problem also decides the expected name: an empty text means a.mp4, anything
        // else means the file was put aside as "a (partial).mp4".
        const QString kept = problem.isEmpty() ? QStringLiteral("a") : QStringLiteral("a (partial)");
        QVERIFY(readFile(output(kept)).endsWith("complete\n"));
        verifyNoLeftovers({kept});
    }

    // A stopped file is checked against the part converted, and stays a stopped one.
    void aStoppedFileIsCheckedAgainstThePartConverted_data()
    {
        QTest::addColumn<QByteArray>("behaviour");
        QTest::addColumn<QString>("problem");
        QTest::newRow("whole") << QByteArray("duration=100 pace=20") << QString();
        QTest::newRow("audio dropped")
            << QByteArray("duration=100 pace=20 noaudio=1") << QStringLiteral("no audio");
    }

    void aStoppedFileIsCheckedAgainstThePartConverted()
    {
        QFETCH(QByteArray, behaviour);
        QFETCH(QString, problem);
        ConvertEng engine;
        setUpConversion(engine, {source("a", behaviour)});
        QVERIFY(engine.start());
        QVERIFY(waitForConversion(engine, 0, 10));
        QVERIFY(engine.requestStop());
        waitForEnd(engine);

        const ConvertJob job = engine.jobs().first();
        QCOMPARE(job.outcome, JobOutcome::Stopped);
        // For a title of 100 s, percent and seconds are the same number, so having waited for 10
        // percent means at least 10 s were converted.
        QVERIFY(job.position >= 10);
        // In the "whole" row no problem may be reported although most of the 100 s are missing.
        // That holds only if the file's length is compared with job.position and not with the
        // title's duration.
        QCOMPARE(job.error, problem);
        QVERIFY(readFile(partial("a")).endsWith("stopped\n"));
    }

    void stopDuringDurationProbeStillStopsTheConversion()
    {
        ConvertEng engine;
        setUpConversion(engine, {source("a", "duration=100 pace=20 probedelay=1000"), source("b")});
        engine.start();
        ConvertJob job;
        // The job becomes current before its duration is known. The short sleep that follows puts
        // the stop inside the delayed probe, when no conversion is there yet to receive it; the
        // request must be remembered and applied to the conversion.
        QTRY_VERIFY(engine.getCurrentJob(job));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QVERIFY(engine.requestStop());
        waitForEnd(engine);

        QCOMPARE(engine.state(), EngineState::Stopped);
        const ConvertJob first = engine.jobs().first();
        QCOMPARE(first.duration, 0);
        QCOMPARE(first.outcome, JobOutcome::Stopped);
        QCOMPARE(first.percent, 100);
        QVERIFY(readFile(partial("a")).endsWith("stopped\n"));
        QCOMPARE(engine.jobs().at(1).outputPath, QString());
    }

    void silentConverterStillReceivesTheStop()
    {
        ConvertEng engine;
        setUpConversion(engine, {source("a", "duration=10 silent=1")});
        engine.start();
        QVERIFY(waitForConversion(engine, 0));
        // Gives the runner time to settle into waiting on a converter that prints nothing. The
        // stop has to get through without a new line of output to wake the runner.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        engine.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, 5000);
        QCOMPARE(engine.jobs().first().outcome, JobOutcome::Stopped);
    }

    void stopIsRepeatedUntilTheConverterEnds()
    {
        ConvertEng engine;
        setUpConversion(engine, {source("a", "duration=10 silent=1 quitafter=3")});
        engine.start();
        QVERIFY(waitForConversion(engine, 0));
        // The test asks once, while this converter needs more than one request before it ends. The
        // repeating is the engine's work.
        engine.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, 5000);
        QVERIFY(readFile(partial("a")).endsWith("stopped\n"));
    }

    void failedJobBetweenTwoGoodOnesKeepsTheOlderOutput_data()
    {
        QTest::addColumn<QByteArray>("behaviour");
        QTest::newRow("exit status 1") << QByteArray("duration=10 pace=20 fail=1");
        QTest::newRow("crash") << QByteArray("duration=10 pace=20 crash=1");
    }

    void failedJobBetweenTwoGoodOnesKeepsTheOlderOutput()
    {
        QFETCH(QByteArray, behaviour);
        ConvertEng engine;
        setUpConversion(engine, {source("a"), source("b", behaviour), source("c")});
        writeFile(output("b"), "older output");
        // The user agrees to the replacement, and the older output must survive all the same: it
        // may be replaced only once the new file has been made successfully.
        Answerer answerer{1, 0, &engine, {}};
        answerer.attach(engine);
        engine.start();
        waitForEnd(engine);

        // A failed job neither ends the run nor changes its final state. Stopped is for runs ended
        // by request.
        QCOMPARE(engine.state(), EngineState::Finished);
        const QList<ConvertJob> jobs = engine.jobs();
        QCOMPARE(jobs.at(0).outcome, JobOutcome::Succeeded);
        QCOMPARE(jobs.at(1).outcome, JobOutcome::Failed);
        QCOMPARE(jobs.at(2).outcome, JobOutcome::Succeeded);
        QCOMPARE(jobs.at(1).percent, 0);
        QCOMPARE(jobs.at(2).percent, 100);
        QCOMPARE(readFile(output("b")), QByteArray("older output"));
        verifyNoLeftovers({"a", "b", "c"});
    }

    void failedJobWithoutOlderOutputLeavesNothing()
    {
        ConvertEng engine;
        setUpConversion(engine, {source("a", "duration=10 pace=20 fail=1")});
        engine.start();
        waitForEnd(engine);
        QCOMPARE(engine.jobs().first().outcome, JobOutcome::Failed);
        QCOMPARE(engine.jobs().first().percent, 0);
        // Unlike a stopped title, a failed one leaves no partial file.
        verifyNoLeftovers({});
    }

    void converterThatCannotStartFailsEachJob()
    {
        ConvertEng engine;
        // Points into the temporary folder at a name that does not exist, so the probe can't start
        // either and the duration stays 0.
        engine.setConverterPath(m_dir.path() + QStringLiteral("/no such converter"));
        setUpConversion(engine, {source("a"), source("b")});
        engine.start();
        waitForEnd(engine);
        QCOMPARE(engine.state(), EngineState::Finished);
        for (const ConvertJob &job : engine.jobs()) {
            QCOMPARE(job.outcome, JobOutcome::Failed);
            QCOMPARE(job.percent, 0);
            QCOMPARE(job.duration, 0);
        }
        verifyNoLeftovers({});
    }

    void stopEscalatesWhenTheConverterDoesNotReadItsInput_data()
    {
        QTest::addColumn<QByteArray>("behaviour");
        QTest::addColumn<JobOutcome>("outcome");
        // A converter that ignores requests on its input is first sent SIGTERM. If it ends on
        // that, what it has written is kept as a partial file; if it has to be killed, the file is
        // dropped and the outcome says so.
        QTest::newRow("ended by SIGTERM: the file is kept")
            << QByteArray("duration=10 silent=1 quitafter=1000") << JobOutcome::Stopped;
        QTest::newRow("SIGTERM ignored, killed: nothing usable")
            << QByteArray("duration=10 silent=1 quitafter=1000 ignoreterm=1")
            << JobOutcome::StoppedWithoutOutput;
    }

    void stopEscalatesWhenTheConverterDoesNotReadItsInput()
    {
        QFETCH(QByteArray, behaviour);
        QFETCH(JobOutcome, outcome);
        ConvertEng engine;
        setUpConversion(engine, {source("a", behaviour), source("b")});
        engine.start();
        QVERIFY(waitForConversion(engine, 0));
        engine.requestStop();
        waitForEnd(engine);

        QCOMPARE(engine.jobs().first().outcome, outcome);
        QCOMPARE(engine.jobs().at(1).outcome, JobOutcome::Pending);
        // No converter process may be left running once the run has ended, even one that ignored
        // SIGTERM.
        QCOMPARE(ConverterProcess::liveCount(), 0);
        if (outcome == JobOutcome::Stopped)
            QVERIFY(readFile(partial("a")).startsWith("arg: -y\n"));
        verifyNoLeftovers(outcome == JobOutcome::Stopped ? QStringList{"a (partial)"}
                                                         : QStringList{});
    }

    void failedJobKeepsTheConvertersLastErrorLine_data()
    {
        QTest::addColumn<QByteArray>("behaviour");
        QTest::addColumn<QString>("error");
        QTest::newRow("plain line") << QByteArray("fail=1") << "Error while encoding";
        // The underscores stand for spaces, because spaces separate the settings in a source file.
        // From "/out/a.mp4: Permission denied" only the cause after the prefix is kept for the
        // job.
        QTest::newRow("cause after the file name")
            << QByteArray("fail=1 lasterror=/out/a.mp4:_Permission_denied") << "Permission denied";
        QTest::newRow("cause after the function")
            << QByteArray("fail=1 lasterror=avio_write():_Disk_quota_exceeded")
            << "Disk quota exceeded";
    }

    void failedJobKeepsTheConvertersLastErrorLine()
    {
        QFETCH(QByteArray, behaviour);
        QFETCH(QString, error);
        ConvertEng engine;
        setUpConversion(engine, {source("a", "duration=4 pace=10 " + behaviour)});
        engine.start();
        waitForEnd(engine);
        QCOMPARE(engine.jobs().first().outcome, JobOutcome::Failed);
        QCOMPARE(engine.jobs().first().error, error);
    }

    // A launcher may leave SIGCHLD ignored: the kernel then reaps children by itself and no exit
    // status can be read.
    void conversionSucceedsWhenSigchldIsIgnored()
    {
        // The setting applies to the whole process and lasts beyond this test, so the reset below
        // is also needed for the tests that follow.
        std::signal(SIGCHLD, SIG_IGN);
        ConvertEng ignoring;
        setUpConversion(ignoring, {source("a")});
        ignoring.start();
        waitForEnd(ignoring);
        QCOMPARE(ignoring.jobs().first().outcome, JobOutcome::Succeeded);
        QVERIFY(readFile(output("a")).endsWith("complete\n"));

        resetInheritedSignals();
        struct sigaction action
        {
        };
        // With a null new action sigaction() changes nothing and just reports the handler in
        // force.
        sigaction(SIGCHLD, nullptr, &action);
        QVERIFY(action.sa_handler == SIG_DFL);
        ConvertEng reset;
        // A failing converter proves that exit statuses can be read again: had the signal still
        // been ignored, the failure could not be seen from the status.
        setUpConversion(reset, {source("b", "duration=4 pace=10 fail=1")});
        reset.start();
        waitForEnd(reset);
        QCOMPARE(reset.jobs().first().outcome, JobOutcome::Failed);
        verifyNoLeftovers({"a"});
    }

    void engineCanBeStartedAgainAfterARun()
    {
        ConvertEng engine;
        setUpConversion(engine, {source("a")});
        engine.start();
        waitForEnd(engine);
        // Only the job list is cleared. The output folder, extension and arguments are not set
        // again, so the second run shows that they outlast the first.
        engine.clearJobs();
        engine.addFile(source("b"));
        engine.start();
        waitForEnd(engine);
        QCOMPARE(engine.jobs().first().outcome, JobOutcome::Succeeded);
        verifyNoLeftovers({"a", "b"});
    }
};

// Supplies main() with a QCoreApplication and no window system, which is enough since the engine
// is driven without any user interface.
QTEST_GUILESS_MAIN(RunnerTest)
#include "tst_runner.moc"
