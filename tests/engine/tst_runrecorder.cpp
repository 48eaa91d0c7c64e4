// The journal of a run kept on disk as the engine works through its jobs.

#include "ConvertEng.h"
#include "RunRecorder.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Built during static initialisation, so what it sets up is in place before main() creates the
// application and the test object.
TestEnvironment environment;

// An upper bound only: the QTRY macros poll and go on as soon as their condition holds, so a
// passing test does not wait this long.
constexpr int kRunTimeoutMs = 20000;

} // namespace

// Most tests here join three parts: a ConvertEng runs the jobs, its job-ended callback hands each
// outcome to a RunRecorder, and the test reads the journal back through a RunJournalFile of its
// own. What is compared is therefore what reached the disk, not what the recorder holds in memory.
class RunRecorderTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // No test code creates the data folder: init() makes only out, so the folder appears through
    // the journal code itself. Keeping the journal in a folder of its own lets a test list
    // everything written beside it.
    QString journalPath() const { return m_dir.filePath(QStringLiteral("data/run-journal.json")); }

    // A fake source whose content sets the fake converter's behaviour.
    QString source(const QString &name, const QByteArray &behaviour)
    {
        // The base name carries over to the output: source b is converted into "b (partial).mp4"
        // while its job runs.
        const QString path = m_dir.filePath(QStringLiteral("sources/") + name + ".VOB");
        writeFile(path, behaviour);
        return path;
    }

    // Entries keep the order of files, because a job's number is taken as its entry's index unless
    // setJobEntries() says otherwise. Outcomes keep their default, which the tests expect to be
    // Pending.
    RunJournal journalOf(const QStringList &files)
    {
        RunJournal journal;
        journal.sourcePath = m_dir.filePath(QStringLiteral("sources"));
        journal.label = QStringLiteral("sources");
        journal.titlesView = false;
        journal.outputFolder = m_dir.filePath(QStringLiteral("out"));
        for (const QString &file : files) {
            JournalEntry entry;
            entry.file = file;
            entry.preset = QStringLiteral("MPEG-4 Video (H.264) - Normal Quality");
            journal.entries.append(entry);
        }
        return journal;
    }

    // The callback holds the recorder by reference, so the recorder has to outlive the engine. The
    // tests declare it first, and the engine is then destroyed first. Files must be added in the
    // order of the journal's entries, or of the list given to setJobEntries().
    void setUpConversion(ConvertEng &engine, RunRecorder &recorder, const QStringList &files)
    {
        engine.setOutputFolder(m_dir.filePath(QStringLiteral("out")));
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(QStringLiteral("-f mp4"));
        engine.setJobEnded([&recorder](int job, JobOutcome outcome, const QString &output) {
            recorder.jobEnded(job, outcome, output);
        });
        for (const QString &file : files)
            engine.addFile(file);
    }

    // A failed load is only a warning here, so a QTRY macro that calls this can read again at its
    // next poll instead of ending the test.
    QList<JobOutcome> outcomesOnDisk() const
    {
        RunJournal journal;
        QString error;
        if (!RunJournalFile(journalPath()).load(&journal, &error))
            qWarning("%s", qPrintable(error));
        QList<JobOutcome> outcomes;
        for (const JournalEntry &entry : std::as_const(journal.entries))
            outcomes << entry.outcome;
        return outcomes;
    }

private slots:
    // Runs before each test. m_dir lives as long as the test object, so clearing it here is what
    // keeps one test's journal from the next. Its root goes too, and mkpath() makes it again on
    // the way to out.
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out"))));
    }

    // Each outcome reaches the file as its job ends, while later jobs still run.
    void eachOutcomeIsOnDiskAsItsJobEnds()
    {
        // The three behaviours lead to three outcomes: Succeeded, Failed and CheckFailed. The last
        // job is by far the longest, so it is still running when the first two are looked up on
        // disk.
        const QStringList files = {source("a", "duration=2 pace=10"),
                                   source("b", "duration=4 pace=10 fail=1"),
                                   source("c", "duration=40 pace=50 short=1")};
        RunRecorder recorder(RunJournalFile(journalPath()), journalOf(files));
        ConvertEng engine;
        setUpConversion(engine, recorder, files);
        QString error;
        // begin() writes the whole journal before any job starts, so a run cut short at once still
        // leaves its list of files.
        QVERIFY2(recorder.begin(&error), qPrintable(error));
        QCOMPARE(outcomesOnDisk(), (QList<JobOutcome>{JobOutcome::Pending, JobOutcome::Pending,
                                                      JobOutcome::Pending}));
        QVERIFY(engine.start());

        const QList<JobOutcome> twoDone = {JobOutcome::Succeeded, JobOutcome::Failed,
                                           JobOutcome::Pending};
        // Passing states such as Succeeded, Pending, Pending only make the macro poll again. The
        // Running check after it proves that the outcomes were not written all together at the
        // end.
        QTRY_COMPARE_WITH_TIMEOUT(outcomesOnDisk(), twoDone, kRunTimeoutMs);
        QVERIFY(engine.state() == EngineState::Running);
        // Relies on the order of EngineState: whatever is declared after Stopping counts as ended,
        // however the run ended.
        QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, kRunTimeoutMs);
        QCOMPARE(outcomesOnDisk().last(), JobOutcome::CheckFailed);
        // Done means ended, not successful: the failed job and the one that did not pass its check
        // count as well.
        QCOMPARE(recorder.journal().doneCount(), 3);
        // No temporary file of the atomic writes stays beside the journal and its lock.
        QCOMPARE(
            QDir(m_dir.filePath(QStringLiteral("data"))).entryList(QDir::Files),
            (QStringList{QStringLiteral("run-journal.json"), QStringLiteral("run-journal.lock")}));

        // A finished run leaves nothing to resume, so both the journal and its lock go.
        recorder.finish();
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("data"))).entryList(QDir::Files),
                 QStringList());
    }

    // A stopped job stays to do: a journal outlives a stop only when a signal ended the run.
    void theStoppedJobAndTheRestStayPending()
    {
        // The middle job is the long one, so the stop requested once the first is on disk falls
        // within it and the third never starts.
        const QStringList files = {source("a", "duration=1 pace=10"),
                                   source("b", "duration=100 pace=50"),
                                   source("c", "duration=1 pace=10")};
        RunRecorder recorder(RunJournalFile(journalPath()), journalOf(files));
        ConvertEng engine;
        setUpConversion(engine, recorder, files);
        QString error;
        QVERIFY(recorder.begin(&error));
        QVERIFY(engine.start());
        QTRY_COMPARE_WITH_TIMEOUT(outcomesOnDisk().first(), JobOutcome::Succeeded, kRunTimeoutMs);
        QVERIFY(engine.requestStop());
        QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, kRunTimeoutMs);
        // The engine and the journal differ on purpose: the job is Stopped for the engine, while
        // its entry stays Pending so that a later run takes it up again.
        QCOMPARE(engine.jobs().at(1).outcome, JobOutcome::Stopped);
        QCOMPARE(outcomesOnDisk(), (QList<JobOutcome>{JobOutcome::Succeeded, JobOutcome::Pending,
                                                      JobOutcome::Pending}));
        QCOMPARE(recorder.journal().doneCount(), 1);
        // The part of the stopped job is the run's own, to be replaced when it is taken up.
        QCOMPARE(recorder.journal().partialOutputs(),
                 QSet<QString>{m_dir.filePath(QStringLiteral("out/b (partial).mp4"))});
    }

    // A resumed run converts only some entries: its jobs name the entries they stand for.
    void jobsOfAResumedRunRecordTheirOwnEntries()
    {
        const QStringList files = {source("a", "duration=1"), source("b", "duration=1 pace=10"),
                                   source("c", "duration=1 pace=10")};
        RunJournal journal = journalOf(files);
        journal.entries[0].outcome = JobOutcome::Succeeded;
        RunRecorder recorder(RunJournalFile(journalPath()), journal);
        // The engine gets only b and c, as jobs 0 and 1, and this list maps them to entries 1 and
        // 2. Without it job 0 would be recorded on entry 0, and entry 2 would stay Pending.
        recorder.setJobEntries({1, 2});
        ConvertEng engine;
        setUpConversion(engine, recorder, files.mid(1));
        QString error;
        QVERIFY(recorder.begin(&error));
        QVERIFY(engine.start());
        QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, kRunTimeoutMs);
        QCOMPARE(outcomesOnDisk(), (QList<JobOutcome>{JobOutcome::Succeeded, JobOutcome::Succeeded,
                                                      JobOutcome::Succeeded}));
    }

    void aJournalThatCannotBeWrittenSaysWhy()
    {
        // A plain file in the place of the parent folder makes the write fail for every user, even
        // one whom folder permissions would not hold back.
        writeFile(m_dir.filePath(QStringLiteral("blocked")), "a file where a folder should be");
        RunRecorder recorder(RunJournalFile(m_dir.filePath(QStringLiteral("blocked/journal.json"))),
                             journalOf({QStringLiteral("/x/VTS_01_1.VOB")}));
        QString error;
        QVERIFY(!recorder.begin(&error));
        QVERIFY2(error.contains(QLatin1String("cannot be written")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(RunRecorderTest)
#include "tst_runrecorder.moc"
