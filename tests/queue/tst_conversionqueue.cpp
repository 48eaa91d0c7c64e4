/*
 * Checks the conversion queue and its journal without converting anything. Entries are built in
 * memory and put straight into the wanted state, and the tests then look at what the queue allows,
 * which entry it offers next and how it words its state. The journal tests write a queue out, read
 * it back and compare, either through JSON in memory or through files in the runs folder. That
 * folder is shared by the tests and is emptied before each one.
 */
#include "ConversionQueue.h"
#include "QueueJournal.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

TestEnvironment environment;

// Builds an entry with one journal entry per title, all with the same preset and the first audio
// track. The paths are only text here, so nothing under /shelf has to exist. The label comes from
// the file name: "/shelf/a.iso" gives "A".
QueueEntry entryFor(const QString &source, QList<int> titles)
{
    QueueEntry entry;
    entry.run.sourcePath = source;
    entry.run.label = QFileInfo(source).baseName().toUpper();
    entry.run.outputFolder = QStringLiteral("/videos");
    for (int title : titles) {
        JournalEntry journalEntry;
        journalEntry.title = title;
        journalEntry.preset = QStringLiteral("MP4");
        journalEntry.choices.audioTracks = {0};
        entry.run.entries << journalEntry;
    }
    return entry;
}

// The source paths in queue order, which is how the tests see what was moved or removed.
QStringList sources(const ConversionQueue &queue)
{
    QStringList paths;
    for (const QueueEntry &entry : queue.entries())
        paths << entry.run.sourcePath;
    return paths;
}

// a.iso, b.iso, c.iso, the first of them converting.
void fillQueue(ConversionQueue &queue, QList<int> *ids)
{
    // Appends the new ids to the list in queue order, so ids.at(0) is a.iso. The list must come in
    // empty, because the entry set to converting is the list's first.
    for (const QString &name :
         {QStringLiteral("a.iso"), QStringLiteral("b.iso"), QStringLiteral("c.iso")})
        *ids << queue.add(entryFor(QStringLiteral("/shelf/") + name, {1, 2}));
    queue.setState(ids->first(), QueueState::Converting);
}

} // namespace

// Each test function makes its own queue, so only the journal files on disk could pass from one
// test to another.
class ConversionQueueTest final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. Journals left by an earlier
    // test would otherwise turn up in interruptedPaths().
    void init() { QDir(RunJournalFile::folder()).removeRecursively(); }

    // Each row starts from "a b c" with a converting. The "to" column is a position in the queue
    // and is not used when the action is "remove".
    void entriesAreRemovedAndMovedOnlyWhileTheyWait_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("entry"); // index into the ids
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("order");

        QTest::newRow("remove waiting") << "remove" << 1 << 0 << true << "a c";
        QTest::newRow("remove converting") << "remove" << 0 << 0 << false << "a b c";
        // Taking b from position 1 to position 2 lets c slide forward, which gives "a c b". The
        // next row reaches the same order from the other side, with c going from 2 to 1.
        QTest::newRow("move waiting down") << "move" << 1 << 2 << true << "a c b";
        QTest::newRow("move waiting up") << "move" << 2 << 1 << true << "a c b";
        // c itself is waiting, but position 0 belongs to the converting entry, so the move is
        // refused.
        QTest::newRow("move onto converting") << "move" << 2 << 0 << false << "a b c";
        QTest::newRow("move converting") << "move" << 0 << 2 << false << "a b c";
        // With three entries the last position is 2. A target of 3 is refused, not cut back to the
        // end.
        QTest::newRow("move past the end") << "move" << 1 << 3 << false << "a b c";
    }
    void entriesAreRemovedAndMovedOnlyWhileTheyWait()
    {
        QFETCH(QString, action);
        QFETCH(int, entry);
        QFETCH(int, to);
        QFETCH(bool, done);
        QFETCH(QString, order);
        ConversionQueue queue;
        QList<int> ids;
        fillQueue(queue, &ids);
        // Only the chosen branch runs, so a row makes either one removal or one move.
        QCOMPARE(action == QLatin1String("remove") ? queue.remove(ids.at(entry))
                                                   : queue.move(ids.at(entry), to),
                 done);
        // Checked for refused actions too: these must leave the order as it was.
        QStringList names;
        for (const QString &source : sources(queue))
            names << QFileInfo(source).baseName();
        QCOMPARE(names.join(QLatin1Char(' ')), order);
    }

    // Removal goes by the entry's state: any but one the runner holds.
    void anEntryIsRemovedUnlessItIsUnderWay_data()
    {
        // The state travels as an int, a type Qt's data columns know without registration, and is
        // cast back in the test.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("removed");
        QTest::newRow("waiting") << int(QueueState::Waiting) << true;
        QTest::newRow("reading") << int(QueueState::Reading) << false;
        QTest::newRow("converting") << int(QueueState::Converting) << false;
        QTest::newRow("paused") << int(QueueState::Paused) << false;
        QTest::newRow("stopped") << int(QueueState::Stopped) << true;
        QTest::newRow("done") << int(QueueState::Done) << true;
        QTest::newRow("failed") << int(QueueState::Failed) << true;
    }
    void anEntryIsRemovedUnlessItIsUnderWay()
    {
        QFETCH(int, state);
        QFETCH(bool, removed);
        ConversionQueue queue;
        const int id = queue.add(entryFor(QStringLiteral("/shelf/a.iso"), {1}));
        // setState() puts the entry directly into the state under test, with no steps in between.
        queue.setState(id, QueueState(state));
        QCOMPARE(queue.remove(id), removed);
        QCOMPARE(queue.size(), removed ? 0 : 1);
    }

    // The finished entries go together; stopped ones wait again for the next run, and a
    // stopped entry keeps the queue's work (and so its journal) until it is removed.
    void finishedEntriesAreClearedAndStoppedOnesRestarted()
    {
        ConversionQueue queue;
        QList<int> ids;
        fillQueue(queue, &ids);
        ids << queue.add(entryFor(QStringLiteral("/shelf/d.iso"), {1}));
        // The queue is now a done, b stopped, c waiting and d failed, so two entries are finished
        // and they are not next to each other.
        queue.setState(ids.at(0), QueueState::Done);
        queue.setState(ids.at(1), QueueState::Stopped);
        queue.setState(ids.at(3), QueueState::Failed, QStringLiteral("gone"));
        int told = 0;
        // Installed after the set-up, so the count starts with removeFinished() and not with the
        // changes above.
        queue.setChanged([&told] { ++told; });
        const QList<QueueEntry> cleared = queue.removeFinished();
        // Two entries go, but the listener is told once for the whole removal.
        QCOMPARE(told, 1);
        QCOMPARE(cleared.size(), 2);
        // The removed entries are returned in queue order, a before d, and a failed entry counts
        // as finished just as a done one does.
        QCOMPARE(cleared.at(0).id, ids.at(0));
        QCOMPARE(cleared.at(1).id, ids.at(3));
        QCOMPARE(sources(queue),
                 (QStringList{QStringLiteral("/shelf/b.iso"), QStringLiteral("/shelf/c.iso")}));
        // With nothing left to remove, the list is empty and the listener is not called again.
        QVERIFY(queue.removeFinished().isEmpty());
        QCOMPARE(told, 1);
        // b stands ahead of c but is stopped, so it is passed over.
        QCOMPARE(queue.nextWaiting(), ids.at(2));
        QVERIFY(queue.remove(ids.at(2)));
        // Only the stopped b is left. There is work in the queue although no entry is waiting, so
        // hasWork() and nextWaiting() must not be taken for the same question.
        QVERIFY(queue.hasWork());
        // Zero means that no entry is waiting, so it cannot serve as an entry's id.
        QCOMPARE(queue.nextWaiting(), 0);
        // Returns whether an entry changed. The second call below finds b already waiting and
        // returns false.
        QVERIFY(queue.restartStopped());
        QCOMPARE(queue.nextWaiting(), ids.at(1));
        QVERIFY(!queue.restartStopped());
    }

    void theTitlesAndPresetsOfAnEntryAreNamed()
    {
        QueueEntry titles = entryFor(QStringLiteral("/shelf/a.iso"), {1, 3});
        // The numbers are the titles' own, not their positions: the entry holds titles 1 and 3.
        QCOMPARE(titles.titlesText(), QStringLiteral("1, 3"));
        // Both titles use MP4, and a preset shared by several titles is named once. After the
        // second one is changed, both names appear in title order.
        QCOMPARE(titles.presetText(), QStringLiteral("MP4"));
        titles.run.entries[1].preset = QStringLiteral("MKV");
        QCOMPARE(titles.presetText(), QStringLiteral("MP4, MKV"));
        QueueEntry files = entryFor(QStringLiteral("/shelf/DISC"), {0, 0});
        // With the titles view off, the entries stand for files and are named by path, so their
        // title number of 0 is not shown.
        files.run.titlesView = false;
        files.run.entries[0].file = QStringLiteral("/shelf/DISC/VIDEO_TS/VTS_01_1.VOB");
        files.run.entries[1].file = QStringLiteral("/shelf/DISC/VIDEO_TS/VTS_02_1.VOB");
        QCOMPARE(files.titlesText(),
                 QStringLiteral("VIDEO_TS/VTS_01_1.VOB, VIDEO_TS/VTS_02_1.VOB"));
        // The names above are relative to the source folder. Without a source there is nothing to
        // be relative to, and only the file name remains.
        files.run.sourcePath.clear();
        QCOMPARE(files.titlesText(), QStringLiteral("VTS_01_1.VOB, VTS_02_1.VOB"));
    }

    void theNextWaitingEntryFollowsTheStates()
    {
        ConversionQueue queue;
        QList<int> ids;
        fillQueue(queue, &ids);
        QCOMPARE(queue.nextWaiting(), ids.at(1));
        // c goes ahead of b, so the order is "a c b" and c becomes the next one. The order
        // decides, not the time of adding.
        QVERIFY(queue.move(ids.at(2), 1));
        QCOMPARE(queue.nextWaiting(), ids.at(2));
        for (int id : ids)
            queue.setState(id, QueueState::Done);
        QCOMPARE(queue.nextWaiting(), 0);
        QVERIFY(!queue.hasWork());
        // Done entries stay in the queue until they are removed, even when no work is left.
        QVERIFY(queue.remove(ids.at(1)));
    }

    void statesAreShownInWords_data()
    {
        QTest::addColumn<int>("state");
        // The current title counts from 1, so 2 is the last title of an entry with two. Waiting,
        // stopped and done entries do not show it.
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("text");
        QTest::newRow("waiting") << int(QueueState::Waiting) << 0 << "Waiting";
        QTest::newRow("reading") << int(QueueState::Reading) << 1 << "Reading title 1 of 2";
        QTest::newRow("converting")
            << int(QueueState::Converting) << 2 << "Converting title 2 of 2";
        QTest::newRow("paused") << int(QueueState::Paused) << 2 << "Paused before title 2 of 2";
        QTest::newRow("stopped") << int(QueueState::Stopped) << 1 << "Stopped";
        QTest::newRow("done") << int(QueueState::Done) << 2 << "Done";
        QTest::newRow("failed") << int(QueueState::Failed) << 1
                                << "Failed: \"/shelf/a.iso\" cannot be read";
    }
    void statesAreShownInWords()
    {
        QFETCH(int, state);
        QFETCH(int, current);
        QFETCH(QString, text);
        ConversionQueue queue;
        const int id = queue.add(entryFor(QStringLiteral("/shelf/a.iso"), {1, 2}));
        // The same error text goes in for every state, and the expected texts show it for the
        // failed one alone.
        queue.setState(id, QueueState(state), QStringLiteral("\"/shelf/a.iso\" cannot be read"));
        queue.setCurrent(id, current);
        QCOMPARE(queue.entry(id)->stateText(), text);
    }

    // The journal follows each change; a queue cut short leaves the entries not done, those that
    // were under way or stopped waiting again, with their titles' outcomes and copies.
    void anInterruptedQueueResumesWithTheEntriesNotDone()
    {
        // The name of the file is kept outside the block below, because it is needed after the
        // first queue is gone.
        const QueueJournalFile file = QueueJournalFile::forNewQueue();
        {
            // This queue is destroyed at the end of the block without dropJournal(). Its file
            // stays behind unheld, as after a run cut short.
            ConversionQueue queue;
            QString error;
            // Begun before the entries are added, so the journal sees the additions as well as the
            // later changes.
            QVERIFY2(queue.keepJournal(file, &error), qPrintable(error));
            QList<int> ids;
            fillQueue(queue, &ids);
            queue.setState(ids.at(0), QueueState::Done);
            queue.setState(ids.at(1), QueueState::Converting);
            // The outcome goes by the title's position in the entry, here 0, while the copy below
            // is stored under the key 2 and read back with copies.value(2).
            queue.setOutcome(ids.at(1), 0, JobOutcome::Succeeded);
            queue.setCopy(ids.at(1), 2, QStringLiteral("/videos/.copy-2.vob"));
            queue.setState(ids.at(2), QueueState::Stopped);
            // Held by a live queue: not an interrupted one.
            QVERIFY(QueueJournalFile::interruptedPaths().isEmpty());
            // A queue's journal does not count as the journal of a single run either, though both
            // kinds are looked for here.
            QVERIFY(RunJournalFile::interruptedPaths().isEmpty());
        }
        QCOMPARE(QueueJournalFile::interruptedPaths(), QStringList{file.path()});
        QueueJournalFile taken(file.path());
        // Succeeds because the first queue no longer holds the file. The loading comes after it.
        QVERIFY(taken.take());
        QList<QueueEntry> entries;
        QString error;
        QVERIFY2(taken.load(&entries, &error), qPrintable(error));
        QCOMPARE(entries.size(), 3);
        // The done entry comes back as done, while the converting and the stopped one both come
        // back as waiting.
        QCOMPARE(entries.at(0).state, QueueState::Done);
        QCOMPARE(entries.at(1).state, QueueState::Waiting);
        // One of b's two titles had succeeded, so one is pending. c had not begun and still has
        // both.
        QCOMPARE(entries.at(1).pendingCount(), 1);
        QCOMPARE(entries.at(1).run.entries.at(0).outcome, JobOutcome::Succeeded);
        QCOMPARE(entries.at(1).copies.value(2), QStringLiteral("/videos/.copy-2.vob"));
        QCOMPARE(entries.at(2).run.sourcePath, QStringLiteral("/shelf/c.iso"));
        QCOMPARE(entries.at(2).state, QueueState::Waiting);
        QCOMPARE(entries.at(2).pendingCount(), 2);
        ConversionQueue resumed;
        // The resumed queue carries on in the same file, which is why dropJournal() at the end
        // makes the original path disappear.
        QVERIFY(resumed.keepJournal(taken, &error));
        // The reader returns done entries too, so leaving them out is up to whoever fills the new
        // queue. std::as_const keeps the loop from detaching the list.
        for (const QueueEntry &entry : std::as_const(entries)) {
            if (entry.state != QueueState::Done)
                resumed.add(entry);
        }
        QCOMPARE(sources(resumed),
                 (QStringList{QStringLiteral("/shelf/b.iso"), QStringLiteral("/shelf/c.iso")}));
        resumed.dropJournal();
        QVERIFY(!QFile::exists(file.path()));
    }

    void answersForExistingOutputsStayInTheJournal()
    {
        QueueEntry entry = entryFor(QStringLiteral("/shelf/a.iso"), {1, 2});
        // One yes and one no: the no has to survive the round trip as an answer, not vanish as if
        // nothing had been said.
        entry.existingOutputs = {{QStringLiteral("/videos/A - Title 01.mp4"), true},
                                 {QStringLiteral("/videos/A - Title 02.mp4"), false}};
        QList<QueueEntry> read;
        QString error;
        QVERIFY2(QueueJournal::fromJson(QueueJournal::toJson({entry}), &read, &error),
                 qPrintable(error));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().existingOutputs, entry.existingOutputs);
    }

    // An entry keeps the naming it was added with, in the queue's journal too.
    void theNamingStaysWithTheEntry()
    {
        QueueEntry entry = entryFor(QStringLiteral("/shelf/a.iso"), {1, 2});
        entry.run.naming.layout = LibraryNaming::Layout::Film;
        entry.run.naming.name = QStringLiteral("My Film");
        entry.run.naming.year = 2003;
        ConversionQueue queue;
        // Goes through the queue before being written, so the naming must survive add() as well as
        // the JSON.
        queue.add(entry);
        QList<QueueEntry> read;
        QString error;
        QVERIFY2(QueueJournal::fromJson(QueueJournal::toJson(queue.entries()), &read, &error),
                 qPrintable(error));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().run.naming, entry.run.naming);
    }

    // A run's journal and a queue's have one format: a run's file reads as a queue of one.
    void aRunJournalReadsAsAQueueOfOne()
    {
        const QueueEntry entry = entryFor(QStringLiteral("/shelf/a.iso"), {1, 2});
        const QString path = RunJournalFile::folder() + QStringLiteral("/run-of-one.json");
        QString error;
        QVERIFY2(RunJournalFile(path).save(entry.run, &error), qPrintable(error));
        QList<QueueEntry> read;
        QVERIFY2(QueueJournalFile(path).load(&read, &error), qPrintable(error));
        QCOMPARE(read.size(), 1);
        // Comparing the JSON of both runs covers each field the run's journal holds in one step.
        QCOMPARE(read.first().run.toJson(), entry.run.toJson());
        // An entry that comes from a run's file starts out waiting.
        QCOMPARE(read.first().state, QueueState::Waiting);
        QFile::remove(path);
    }

    // A queue's journal of the earlier version, with the same entries, is still read.
    void aQueueJournalOfTheEarlierVersionIsRead()
    {
        const QueueEntry entry = entryFor(QStringLiteral("/shelf/a.iso"), {1, 2});
        // The older journal is made from a current one by changing only its version number, which
        // works as long as the entries are written the same way in both.
        QByteArray json = QueueJournal::toJson({entry});
        const QByteArray current =
            QByteArray("\"version\": ") + QByteArray::number(QueueJournal::kVersion);
        // Guards the replacement. If the writer spaced the field differently, replace() would
        // change nothing and the test would pass on the current version alone.
        QVERIFY(json.contains(current));
        json.replace(current, "\"version\": 1");
        QList<QueueEntry> read;
        QString error;
        QVERIFY2(QueueJournal::fromJson(json, &read, &error), qPrintable(error));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().run.toJson(), entry.run.toJson());
    }

    // Apart from the first row the inputs are well-formed JSON, so those rows reach the checks on
    // the content.
    void aDamagedOrNewerJournalSaysSo_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("cause");
        QTest::newRow("not json") << QByteArray("{\"version\": 1, \"entr") << "is damaged";
        // A journal with no entries is refused, not read as an empty queue.
        QTest::newRow("no entries")
            << QByteArray("{\"version\": 1, \"entries\": []}") << "is damaged";
        QTest::newRow("entry without run")
            << QByteArray("{\"version\": 1, \"entries\": [{\"state\": \"waiting\"}]}")
            << "is damaged";
        // The answer is the number 1 where true or false is required, and it is not converted.
        QTest::newRow("answer not a yes or no")
            << QByteArray("{\"version\": 1, \"entries\": [{\"run\": {\"version\": 1, "
                          "\"entries\": []}, \"existingOutputs\": {\"/v/a.mp4\": 1}}]}")
            << "is damaged";
        // Its list of entries is empty too, which alone would be "is damaged", so the version has
        // to be judged first. The number must stay above QueueJournal::kVersion for this row to
        // keep its meaning.
        QTest::newRow("newer") << QByteArray("{\"version\": 3, \"entries\": []}")
                               << "was written by a newer version of the program";
    }
    void aDamagedOrNewerJournalSaysSo()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, cause);
        QList<QueueEntry> entries;
        QString error;
        QVERIFY(!QueueJournal::fromJson(json, &entries, &error));
        // The whole text must match, so the cause comes without a file name or other prefix.
        QCOMPARE(error, cause);
    }
};

// Needs no display, only the QCoreApplication this macro creates.
QTEST_GUILESS_MAIN(ConversionQueueTest)
#include "tst_conversionqueue.moc"
