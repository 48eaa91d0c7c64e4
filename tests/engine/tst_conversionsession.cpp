#include "ConversionSession.h"

#include "DvdFixture.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

TestEnvironment environment;

// The window's first preset.
QString firstPreset()
{
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    return GetPresetName(catalogue, kDefaultCategory, 0);
}

const QString kPreset = firstPreset();

JournalEntry titleEntry(int title, const QString &preset = kPreset)
{
    JournalEntry entry;
    entry.title = title;
    entry.preset = preset;
    entry.choices.audioTracks = {0};
    return entry;
}

JournalEntry fileEntry(const QString &file)
{
    JournalEntry entry;
    entry.file = file;
    entry.preset = kPreset;
    return entry;
}

} // namespace

class ConversionSessionTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_dvd;
    DvdDisc m_disc;

    RunJournal discRun() const
    {
        RunJournal run;
        run.sourcePath = m_dvd;
        run.label = m_disc.label;
        run.fingerprint = m_disc.fingerprint;
        run.outputFolder = m_dir.filePath(QStringLiteral("out"));
        run.entries = {titleEntry(1), titleEntry(2)};
        return run;
    }

    RunJournal filesRun() const
    {
        RunJournal run;
        run.sourcePath = m_dvd;
        run.label = QStringLiteral("dvd");
        run.titlesView = false;
        run.outputFolder = m_dir.filePath(QStringLiteral("out"));
        run.entries = {fileEntry(m_dvd + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB")),
                       fileEntry(m_dvd + QStringLiteral("/VIDEO_TS/VTS_02_1.VOB"))};
        return run;
    }

private slots:
    void initTestCase()
    {
        m_dvd = m_dir.filePath(QStringLiteral("dvd"));
        QVERIFY(authorDvdFolder(m_dvd, {1, 2}, m_dir.path()));
        const DvdReadResult read = LibDvdStructureReader().read(m_dvd);
        QVERIFY(read.ok());
        m_disc = read.disc;
        QCOMPARE(m_disc.titles.size(), 2);
    }

    void presetsAreFoundByNameInAnyCase()
    {
        Preset preset;
        QVERIFY(ConversionSession::findPreset(kPreset.toUpper(), &preset));
        QCOMPARE(preset.name, kPreset);
        QVERIFY(!ConversionSession::findPreset(QStringLiteral("No such preset"), &preset));
    }

    void titlesBecomeJobsWeighedByTheirLength()
    {
        RunJournal run = discRun();
        run.entries << titleEntry(7); // not on the disc: no job
        ConversionSession session(run, RunJournalFile(m_dir.filePath("unused.json")));
        session.setDisc(m_disc);
        ConvertEng engine;
        QVERIFY(session.setUp(engine, {0, 1, 2}));
        QCOMPARE(session.jobEntries(), (QList<int>{0, 1}));
        QCOMPARE(session.jobSeconds(), (QList<int>{1, 2}));
        QCOMPARE(engine.jobCount(), 2);
        Preset preset;
        QVERIFY(ConversionSession::findPreset(kPreset, &preset));
        QCOMPARE(engine.converterArgs(), preset.args);
    }

    void titleFilesTakeTheProbedSeconds()
    {
        const RunJournal run = filesRun();
        ConversionSession session(run, RunJournalFile(m_dir.filePath("unused.json")));
        session.setFileSeconds({{run.entries.at(1).file, 42}});
        ConvertEng engine;
        QVERIFY(session.setUp(engine, {0, 1}));
        QCOMPARE(session.jobSeconds(), (QList<int>{0, 42}));
        QVERIFY(engine.hasFile(run.entries.at(0).file));
    }

    // A name the user gave an output reaches its job, as a name only, and outlives the journal.
    void chosenOutputNamesReachTheJobs()
    {
        RunJournal run = discRun();
        run.entries[0].outputName = QStringLiteral("Main feature.mp4");
        run.entries[1].outputName = QStringLiteral("../elsewhere/Extra.mp4");
        RunJournal read;
        QString error;
        QVERIFY(RunJournal::fromJson(run.toJson(), &read, &error));
        QCOMPARE(read.entries.at(0).outputName, QStringLiteral("Main feature.mp4"));
        ConversionSession session(read, RunJournalFile(m_dir.filePath("unused.json")));
        session.setDisc(m_disc);
        ConvertEng engine;
        QVERIFY(session.setUp(engine, {0, 1}));
        const QList<ConvertJob> jobs = engine.jobs();
        QCOMPARE(jobs.at(0).outputName, QStringLiteral("Main feature.mp4"));
        QCOMPARE(jobs.at(1).outputName, QStringLiteral("Extra.mp4"));
        QCOMPARE(engine.makeOutputPath(jobs.at(0).outputName),
                 run.outputFolder + QStringLiteral("/Main feature.mp4"));
        // Planned without an engine, as the run names them.
        QCOMPARE(ConversionSession::plannedOutputs(read, m_disc),
                 QStringList({run.outputFolder + QStringLiteral("/Main feature.mp4"),
                              run.outputFolder + QStringLiteral("/Extra.mp4")}));
    }

    // A library naming places the titles in folders of the output folder, the user's names in
    // the same folders; what stands there already counts as existing.
    void theNamingPlacesTheJobs()
    {
        RunJournal run = discRun();
        run.naming.layout = LibraryNaming::Layout::Film;
        run.naming.name = QStringLiteral("My Film");
        run.naming.year = 2003;
        ConversionSession session(run, RunJournalFile(m_dir.filePath("unused.json")));
        session.setDisc(m_disc);
        ConvertEng engine;
        QVERIFY(session.setUp(engine, {0, 1}));
        const QString film = run.outputFolder + QStringLiteral("/My Film (2003)/");
        // Title 1 is the one the disc plays first.
        QCOMPARE(ConversionSession::plannedOutputs(run, m_disc),
                 (QStringList{film + QStringLiteral("My Film (2003).mp4"),
                              film + QStringLiteral("extras/My Film - Title 02.mp4")}));
        QCOMPARE(engine.jobs().at(0).outputName,
                 QStringLiteral("My Film (2003)/My Film (2003).mp4"));

        run.entries[0].outputName = QStringLiteral("../Cut.mp4");
        QVERIFY(QDir().mkpath(film));
        QFile existing(film + QStringLiteral("Cut.mp4"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        QCOMPARE(ConversionSession::existingOutputs(run, m_disc), QStringList{existing.fileName()});
        QVERIFY(QDir(run.outputFolder).removeRecursively());
    }

    // A part of a title is named after its chapters, whatever names the title; a name the user
    // gave stays as it is.
    void aPartOfATitleSaysWhichChapters_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("plain") << int(LibraryNaming::Layout::Plain)
                               << QStringList{"/" + m_disc.label + " - Title 01 - chapter 1.mp4",
                                              "/Extra.mp4"};
        QTest::newRow("film") << int(LibraryNaming::Layout::Film)
                              << QStringList{"/My Film/My Film - chapter 1.mp4",
                                             "/My Film/extras/Extra.mp4"};
    }

    void aPartOfATitleSaysWhichChapters()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, outputs);
        RunJournal run = discRun();
        run.naming.layout = LibraryNaming::Layout(layout);
        run.naming.name = QStringLiteral("My Film");
        run.entries[0].choices.chapters = {1, 1};
        run.entries[1].choices.chapters = {1, 1};
        run.entries[1].outputName = QStringLiteral("Extra.mp4");
        for (QString &output : outputs)
            output.prepend(run.outputFolder);
        QCOMPARE(ConversionSession::plannedOutputs(run, m_disc), outputs);
        ConversionSession session(run, RunJournalFile(m_dir.filePath("unused.json")));
        session.setDisc(m_disc);
        ConvertEng engine;
        QVERIFY(session.setUp(engine, {0, 1}));
        QCOMPARE(engine.makeOutputPath(engine.jobs().at(0).outputName), outputs.at(0));
    }

    void aVanishedPresetMakesNoJobs()
    {
        RunJournal run = discRun();
        run.entries = {titleEntry(1, QStringLiteral("Gone"))};
        ConversionSession session(run, RunJournalFile(m_dir.filePath("unused.json")));
        session.setDisc(m_disc);
        ConvertEng engine;
        QVERIFY(!session.setUp(engine, {0}));
        QCOMPARE(engine.jobCount(), 0);
    }

    void journalGoesUnlessASignalCutTheRunShort_data()
    {
        QTest::addColumn<bool>("signal");
        QTest::newRow("ended or stopped by the user") << false;
        QTest::newRow("cut short by a signal") << true;
    }

    void journalGoesUnlessASignalCutTheRunShort()
    {
        QFETCH(bool, signal);
        const RunJournalFile journal = RunJournalFile::forNewRun();
        {
            ConversionSession session(discRun(), journal);
            session.setDisc(m_disc);
            ConvertEng engine;
            QVERIFY(session.setUp(engine, {0}));
            QString error;
            QVERIFY2(session.begin(&error), qPrintable(error));
            QVERIFY(journal.exists());
            session.finish(signal);
        }
        QCOMPARE(journal.exists(), signal);
        if (signal)
            journal.remove();
    }

    void aRunWithoutASourceKeepsNoJournal()
    {
        RunJournal run = filesRun();
        run.sourcePath.clear();
        const RunJournalFile journal = RunJournalFile::forNewRun();
        ConversionSession session(run, journal);
        ConvertEng engine;
        QVERIFY(session.setUp(engine, {0}));
        QString error;
        QVERIFY(session.begin(&error));
        QVERIFY(!journal.exists());
    }

    void interruptedRunsAreChecked_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("detail");
        using Problem = ConversionSession::ResumeProblem;
        QTest::newRow("as it was") << 0 << int(Problem::None) << QString();
        QTest::newRow("preset gone") << 1 << int(Problem::PresetMissing) << QStringLiteral("Gone");
        QTest::newRow("source gone") << 2 << int(Problem::SourceUnreadable) << QString();
        QTest::newRow("other label") << 3 << int(Problem::OtherDisc) << QString();
        QTest::newRow("title gone") << 4 << int(Problem::TitleMissing) << QStringLiteral("9");
        QTest::newRow("files: as they were") << 10 << int(Problem::None) << QString();
        QTest::newRow("files: folder gone") << 11 << int(Problem::SourceUnreadable) << QString();
        QTest::newRow("files: one gone")
            << 12 << int(Problem::TitleFileMissing) << m_dvd + QStringLiteral("/VIDEO_TS/gone.VOB");
    }

    void interruptedRunsAreChecked()
    {
        QFETCH(int, change);
        QFETCH(int, problem);
        QFETCH(QString, detail);
        RunJournal run = change < 10 ? discRun() : filesRun();
        run.entries.first().outcome = JobOutcome::Succeeded;
        if (change == 1)
            run.entries.last().preset = QStringLiteral("Gone");
        else if (change == 2 || change == 11)
            run.sourcePath = m_dir.filePath(QStringLiteral("missing"));
        else if (change == 3)
            run.label = QStringLiteral("ANOTHER");
        else if (change == 4)
            run.entries.last().title = 9;
        else if (change == 12)
            run.entries.last().file = detail;
        const ConversionSession::ResumeCheck check =
            ConversionSession::checkInterrupted(run, LibDvdStructureReader());
        QCOMPARE(int(check.problem), problem);
        QCOMPARE(check.detail, detail);
        if (change == 0)
            QCOMPARE(check.disc.fingerprint, m_disc.fingerprint);
    }
};

QTEST_GUILESS_MAIN(ConversionSessionTest)
#include "tst_conversionsession.moc"
