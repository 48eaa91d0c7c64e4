// The journal of a run on disk: what survives a restart, and bad journals kept aside.

#include "RunJournal.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// The data folder, where the runs keep their journals, lies in a temporary folder.
TestEnvironment environment;

// Returns an equal journal on each call, so tests can change one copy and compare with a fresh
// one. The entries differ on purpose: one is done, one has a chapter range with burnt-in
// subtitles, and one has text subtitles with a partial output. Several tests replace pieces of its
// JSON text, so a changed value here can leave their replacements without a match.
RunJournal threeTitles()
{
    RunJournal journal;
    journal.sourcePath = QStringLiteral("/media/films/Holiday.iso");
    journal.label = QStringLiteral("HOLIDAY_2024");
    journal.outputFolder = QStringLiteral("/home/user/Videos");
    // Title numbers start at 1 and the list at 0, so entries[1] below is title 2.
    for (int title = 1; title <= 3; ++title) {
        JournalEntry entry;
        entry.title = title;
        entry.preset = QStringLiteral("MPEG-4 Video (H.264) - Normal Quality");
        entry.choices.audioTracks = {0, 1};
        journal.entries.append(entry);
    }
    // The one entry with an outcome, which is why doneCount() is expected to be 1.
    journal.entries[0].outcome = JobOutcome::Succeeded;
    journal.entries[1].choices.angle = 2;
    // The first and last chapter of a range. The other entries keep the default, which stands for
    // the whole title.
    journal.entries[1].choices.chapters = {2, 5};
    journal.entries[1].choices.subtitles = SubtitleMode::Burn;
    journal.entries[1].choices.burnTrack = 1;
    journal.entries[1].crop = true;
    journal.entries[2].deinterlace = false;
    journal.entries[2].choices.subtitles = SubtitleMode::Text;
    journal.entries[2].choices.burnTrack = 1;
    journal.entries[2].choices.forcedOnly = true;
    journal.entries[2].choices.sidecarSrt = true;
    journal.entries[2].partialOutput =
        QStringLiteral("/home/user/Videos/HOLIDAY_2024 - Title 03.mp4");
    journal.fingerprint = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
    // Differs from Ask, which a journal without this key reads as, so a lost value would show up
    // in the comparison.
    journal.overwrite = OverwritePolicy::Keep;
    return journal;
}

} // namespace

// Two places are in use: journalPath() for tests that name their own file, and the environment's
// data folder for those that go through RunJournalFile::folder() and interruptedPaths().
class RunJournalTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The data folder does not exist when a test starts, so saving has to create it.
    QString journalPath() const { return m_dir.filePath(QStringLiteral("data/run-journal.json")); }

private slots:
    // Runs after each slot and each data row. The temporary folder is emptied by removing it and
    // making it again under the same path, so m_dir stays usable. Without clearing the data
    // folder, journals of one test would turn up among the interrupted runs of the next.
    void cleanup()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        QDir(environment.dataHome()).removeRecursively();
    }

    void aJournalSurvivesARestart()
    {
        const RunJournalFile file(journalPath());
        QString error;
        QVERIFY2(file.save(threeTitles(), &error), qPrintable(error));
        // A fresh object, so whatever it holds after the load came from the file.
        RunJournal read;
        QVERIFY2(file.load(&read, &error), qPrintable(error));

        const RunJournal written = threeTitles();
        QCOMPARE(read.sourcePath, written.sourcePath);
        QCOMPARE(read.label, written.label);
        QCOMPARE(read.outputFolder, written.outputFolder);
        QCOMPARE(read.fingerprint, written.fingerprint);
        QCOMPARE(read.overwrite, OverwritePolicy::Keep);
        QCOMPARE(read.partialOutputs(), QSet<QString>{written.entries.at(2).partialOutput});
        // threeTitles() leaves this at its default, so the default is true and has to come back as
        // such.
        QVERIFY(read.titlesView);
        QCOMPARE(read.entries.size(), 3);
        QCOMPARE(read.doneCount(), 1);
        for (qsizetype i = 0; i < 3; ++i) {
            const JournalEntry &a = read.entries.at(i);
            const JournalEntry &b = written.entries.at(i);
            QCOMPARE(a.title, b.title);
            QCOMPARE(a.preset, b.preset);
            QCOMPARE(a.choices.angle, b.choices.angle);
            // Entries of whole titles write no chapters, as journals before chapter ranges.
            QCOMPARE(a.choices.chapters, b.choices.chapters);
            QCOMPARE(a.choices.audioTracks, b.choices.audioTracks);
            QCOMPARE(a.choices.subtitles, b.choices.subtitles);
            QCOMPARE(a.choices.burnTrack, b.choices.burnTrack);
            QCOMPARE(a.choices.forcedOnly, b.choices.forcedOnly);
            QCOMPARE(a.choices.sidecarSrt, b.choices.sidecarSrt);
            QCOMPARE(a.deinterlace, b.deinterlace);
            QCOMPARE(a.crop, b.crop);
            QCOMPARE(a.outcome, b.outcome);
            QCOMPARE(a.partialOutput, b.partialOutput);
        }
    }

    // Earlier versions wrote the run's journal alone into its file; such a file is still read.
    void aJournalFileOfTheEarlierFormatIsRead()
    {
        writeFile(journalPath(), threeTitles().toJson());
        RunJournal read;
        QString error;
        QVERIFY2(RunJournalFile(journalPath()).load(&read, &error), qPrintable(error));
        // Comparing the JSON covers everything a journal writes in one go.
        QCOMPARE(read.toJson(), threeTitles().toJson());
    }

    // The user's answer for existing outputs survives the journal; a journal of an earlier
    // version, which did not keep it, asks.
    void theOverwriteChoiceIsKept_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<int>("read");
        QTest::newRow("keep") << QByteArray("keep") << int(OverwritePolicy::Keep);
        QTest::newRow("replace") << QByteArray("replace") << int(OverwritePolicy::Replace);
        QTest::newRow("ask") << QByteArray("ask") << int(OverwritePolicy::Ask);
        // An empty value stands for a key that is missing altogether.
        QTest::newRow("earlier version") << QByteArray() << int(OverwritePolicy::Ask);
    }

    void theOverwriteChoiceIsKept()
    {
        QFETCH(QByteArray, written);
        QFETCH(int, read);
        QByteArray json = threeTitles().toJson();
        // The match is on the exact text with its comma, which is removed along with the key so
        // that the rest stays valid JSON. If the text did not match, the journal would still say
        // keep and the other rows would fail.
        json.replace("\"overwrite\": \"keep\",",
                     written.isEmpty() ? QByteArray() : "\"overwrite\": \"" + written + "\",");
        RunJournal journal;
        QString error;
        QVERIFY2(RunJournal::fromJson(json, &journal, &error), qPrintable(error));
        QCOMPARE(int(journal.overwrite), read);
    }

    // Journals of earlier versions know neither text subtitles nor the forced-only and SubRip
    // choices: what they hold reads as before, the new choices off.
    void journalsWithoutTextChoicesRead()
    {
        QByteArray json = threeTitles().toJson();
        // Takes both keys out together with their commas, as if they had not been written.
        json.replace("\"forcedOnly\": true,", "").replace("\"srt\": true,", "");
        json.replace("\"subtitles\": \"text\"", "\"subtitles\": \"keep\"");
        RunJournal journal;
        QString error;
        QVERIFY2(RunJournal::fromJson(json, &journal, &error), qPrintable(error));
        // Makes sure the replacement found its text; otherwise the choices checked below would not
        // have been missing at all.
        QVERIFY(!json.contains("forcedOnly\": true"));
        const TitleChoices &choices = journal.entries.at(2).choices;
        QCOMPARE(choices.subtitles, SubtitleMode::Keep);
        QVERIFY(!choices.forcedOnly && !choices.sidecarSrt);
        // The neighbouring title keeps its own mode, so the missing keys affect just the entry
        // they are missing from.
        QCOMPARE(journal.entries.at(1).choices.subtitles, SubtitleMode::Burn);
    }

    // The library naming goes with the journal, so that a resumed run names its titles as the
    // run did; a journal without one (an earlier version's) names them plainly, and a naming it
    // cannot read makes the journal damaged rather than named otherwise.
    void theNamingIsKept()
    {
        RunJournal named = threeTitles();
        named.naming.layout = LibraryNaming::Layout::Series;
        named.naming.name = QStringLiteral("Show");
        named.naming.season = 2;
        named.naming.firstEpisode = 5;
        named.naming.nameTemplate = QStringLiteral("{show}/{episode}");
        RunJournal read;
        QString error;
        QVERIFY2(RunJournal::fromJson(named.toJson(), &read, &error), qPrintable(error));
        QCOMPARE(read.naming, named.naming);

        // read still holds the series naming from above. Reading a journal without one must set it
        // back to plain and not leave the old value standing.
        QVERIFY(RunJournal::fromJson(threeTitles().toJson(), &read, &error));
        QVERIFY(read.naming.isPlain());
        // A plain naming is not written, so such a journal looks the same as one from before
        // namings were kept.
        QVERIFY(!threeTitles().toJson().contains("naming"));

        QByteArray damaged = named.toJson();
        // Swaps the layout word for one that is not known.
        damaged.replace("\"series\"", "\"opera\"");
        QVERIFY(!RunJournal::fromJson(damaged, &read, &error));
    }

    // A journal is an interrupted run's only when no live run holds it.
    void journalsOfLiveRunsAreNotInterrupted_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<bool>("interrupted");
        QTest::newRow("live") << "live" << false;
        QTest::newRow("cut short") << "cut short" << true;
        QTest::newRow("ended") << "ended" << false;
        QTest::newRow("taken up by a resume") << "resumed" << false;
        QTest::newRow("of an earlier version") << "earlier version" << true;
    }

    void journalsOfLiveRunsAreNotInterrupted()
    {
        QFETCH(QString, run);
        QFETCH(bool, interrupted);
        QString error;
        // Declared outside the branches so that the hold on the journal lasts through the checks
        // below.
        std::optional<RunJournalFile> holder;
        QString path = RunJournalFile::oldJournalPath();
        if (run == QLatin1String("earlier version")) {
            writeFile(path, threeTitles().toJson());
        } else {
            // Each branch from here on starts with a saved journal: "cut short" leaves it at that,
            // as a run does that ended without removing it or holding it any longer.
            RunJournalFile file = RunJournalFile::forNewRun();
            QVERIFY2(file.save(threeTitles(), &error), qPrintable(error));
            path = file.path();
            if (run == QLatin1String("live")) {
                QVERIFY(file.take());
                // file goes out of scope at the end of this block, so the copy has to carry the
                // hold on; the "live" row would otherwise look interrupted.
                holder = file;
            }
            if (run == QLatin1String("ended"))
                QVERIFY(file.remove());
        }
        if (run == QLatin1String("resumed")) {
            // A second object takes the journal a cut-short run left behind, as a resume does.
            // From then on the run counts as live again.
            holder = RunJournalFile(path);
            QVERIFY(holder->take());
        }

        QCOMPARE(RunJournalFile::interruptedPaths().contains(path), interrupted);
        // An ended run leaves nothing behind.
        if (run == QLatin1String("ended"))
            QCOMPARE(QDir(RunJournalFile::folder()).entryList(QDir::Files), QStringList());
        RunJournalFile other(path);
        // Taking succeeds unless another object holds the journal. That includes the "ended" row,
        // where the file is already gone.
        QCOMPARE(other.take(&error),
                 run != QLatin1String("live") && run != QLatin1String("resumed"));
        // A refused take has to say why, so that the user can be told the run is still going.
        if (holder)
            QVERIFY2(error.contains(QStringLiteral("belongs to a run that is still going")),
                     qPrintable(error));
        other.remove();
    }

    void interruptedRunsComeOldestFirst()
    {
        writeFile(RunJournalFile::oldJournalPath(), threeTitles().toJson());
        // Collects the paths in the order they were made, the older format's file first. The runs
        // follow each other within moments, so their order has to hold even at that pace.
        QStringList made{RunJournalFile::oldJournalPath()};
        QString error;
        for (int run = 0; run < 3; ++run) {
            const RunJournalFile file = RunJournalFile::forNewRun();
            QVERIFY(file.save(threeTitles(), &error));
            made << file.path();
        }
        QCOMPARE(RunJournalFile::interruptedPaths(), made);
    }

    void titleFilesAreKeptByPath()
    {
        RunJournal journal = threeTitles();
        journal.titlesView = false;
        // A single default entry replaces the three titles, as this journal names its source by
        // file.
        journal.entries = {JournalEntry{}};
        journal.entries[0].file = QStringLiteral("/dvd/VIDEO_TS/VTS_01_1.VOB");
        journal.entries[0].preset = QStringLiteral("iPod");
        journal.entries[0].outcome = JobOutcome::Stopped;
        RunJournal read;
        QString error;
        QVERIFY2(RunJournal::fromJson(journal.toJson(), &read, &error), qPrintable(error));
        QVERIFY(!read.titlesView);
        QCOMPARE(read.entries.at(0).file, journal.entries.at(0).file);
        // Zero is the default and means that the entry has no title number; its file identifies it
        // instead.
        QCOMPARE(read.entries.at(0).title, 0);
        QCOMPARE(read.entries.at(0).outcome, JobOutcome::Stopped);
    }

    void badJournalsAreRefusedWithTheirCause_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("cause");
        QByteArray whole = threeTitles().toJson();
        // Half of the text is no longer complete JSON, as after a write that was cut off.
        QTest::newRow("cut") << whole.left(whole.size() / 2) << "is damaged";
        QTest::newRow("empty") << QByteArray() << "is damaged";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "is damaged";
        // The one row with a cause of its own: a version above the known one is not called damage.
        // QByteArray(whole) is a copy, so each row starts from the unchanged text.
        QTest::newRow("newer") << QByteArray(whole).replace("\"version\": 1", "\"version\": 7")
                               << "was written by a newer version of the program";
        // A missing version is not taken for an old one.
        QTest::newRow("no version")
            << QByteArray(whole).replace("\"version\": 1", "\"v\": 1") << "is damaged";
        // "converted" is the word the journal writes for JobOutcome::Succeeded.
        QTest::newRow("unknown outcome")
            << QByteArray(whole).replace("\"converted\"", "\"melted\"") << "is damaged";
        QTest::newRow("no source")
            << QByteArray(whole).replace("\"source\"", "\"sauce\"") << "is damaged";
        // Turns the range 2 to 5 into 2 to 1.
        QTest::newRow("chapters backwards")
            << QByteArray(whole).replace("\"lastChapter\": 5", "\"lastChapter\": 1")
            << "is damaged";
        // Chapters count from 1, so a range that starts at 0 is refused although its end is valid.
        QTest::newRow("chapters from 0")
            << QByteArray(whole).replace("\"firstChapter\": 2", "\"firstChapter\": 0")
            << "is damaged";
        // Valid JSON with its version, source, view and folder, so the empty list is what makes it
        // unusable: there would be nothing to resume.
        QTest::newRow("no entries") << QByteArray("{\"version\": 1, \"source\": \"/x\", "
                                                  "\"view\": \"titles\", \"outputFolder\": "
                                                  "\"/y\", \"entries\": []}")
                                    << "is damaged";
    }

    void badJournalsAreRefusedWithTheirCause()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, cause);
        RunJournal read;
        QString error;
        QVERIFY(!RunJournal::fromJson(json, &read, &error));
        // fromJson gives the bare cause; load() puts the path with it, as the next test expects.
        QCOMPARE(error, cause);
    }

    void aBadJournalIsSetAsideNotLost()
    {
        const RunJournalFile file(journalPath());
        writeFile(journalPath(), "{ damaged");
        RunJournal read;
        QString error;
        QVERIFY(!file.load(&read, &error));
        QVERIFY(error.contains(journalPath()) && error.contains(QStringLiteral("is damaged")));

        // setAside moves the file away and returns its new path, so the old content stays readable
        // while the usual place is free for a new journal.
        const QString aside = file.setAside();
        QVERIFY(!aside.isEmpty());
        QVERIFY(!file.exists());
        QCOMPARE(readFile(aside), QByteArray("{ damaged"));
        writeFile(journalPath(), "{ damaged again");
        const QString second = file.setAside();
        // The second bad journal needs a name of its own; under the first one's name it would
        // overwrite what was kept before.
        QVERIFY(!second.isEmpty() && second != aside);
        QCOMPARE(readFile(aside), QByteArray("{ damaged"));
    }

    void aJournalThatCannotBeWrittenSaysWhy()
    {
        // A plain file in the folder's place blocks the save whatever rights the user has, which a
        // write-protected folder would not do for an administrator.
        writeFile(m_dir.filePath(QStringLiteral("data")), "a file where the folder would be");
        QString error;
        QVERIFY(!RunJournalFile(journalPath()).save(threeTitles(), &error));
        QVERIFY(error.contains(journalPath()));
    }

    void aReplacedJournalIsWholeAndRemovable()
    {
        const RunJournalFile file(journalPath());
        QString error;
        RunJournal journal = threeTitles();
        QVERIFY(file.save(journal, &error));
        journal.entries[1].outcome = JobOutcome::Failed;
        QVERIFY(file.save(journal, &error));
        RunJournal read;
        QVERIFY(file.load(&read, &error));
        // A failed title counts as done just as a converted one does, so the count goes from 1 to
        // 2.
        QCOMPARE(read.doneCount(), 2);
        // Saving over an existing journal must leave no working file beside it.
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("data"))).entryList(QDir::Files).size(), 1);
        QVERIFY(file.remove());
        QVERIFY(!file.exists());
        // Removing a journal that is already gone is a success, so a caller need not check for it
        // first.
        QVERIFY(file.remove());
    }
};

// The journal tests need no windows, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(RunJournalTest)
#include "tst_runjournal.moc"
