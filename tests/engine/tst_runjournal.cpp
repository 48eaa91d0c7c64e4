// The journal of a run on disk: what survives a restart, and bad journals kept aside.

#include "RunJournal.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

RunJournal threeTitles()
{
    RunJournal journal;
    journal.sourcePath = QStringLiteral("/media/films/Holiday.iso");
    journal.label = QStringLiteral("HOLIDAY_2024");
    journal.outputFolder = QStringLiteral("/home/user/Videos");
    for (int title = 1; title <= 3; ++title) {
        JournalEntry entry;
        entry.title = title;
        entry.preset = QStringLiteral("MPEG-4 Video (H.264) - Normal Quality");
        entry.choices.audioTracks = {0, 1};
        journal.entries.append(entry);
    }
    journal.entries[0].outcome = JobOutcome::Succeeded;
    journal.entries[1].choices.angle = 2;
    journal.entries[1].choices.subtitles = SubtitleMode::Burn;
    journal.entries[1].choices.burnTrack = 1;
    journal.entries[2].deinterlace = false;
    return journal;
}

} // namespace

class RunJournalTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString journalPath() const { return m_dir.filePath(QStringLiteral("data/run-journal.json")); }

private slots:
    void cleanup()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void aJournalSurvivesARestart()
    {
        const RunJournalFile file(journalPath());
        QString error;
        QVERIFY2(file.save(threeTitles(), &error), qPrintable(error));
        RunJournal read;
        QVERIFY2(file.load(&read, &error), qPrintable(error));

        const RunJournal written = threeTitles();
        QCOMPARE(read.sourcePath, written.sourcePath);
        QCOMPARE(read.label, written.label);
        QCOMPARE(read.outputFolder, written.outputFolder);
        QVERIFY(read.titlesView);
        QCOMPARE(read.entries.size(), 3);
        QCOMPARE(read.doneCount(), 1);
        for (qsizetype i = 0; i < 3; ++i) {
            const JournalEntry &a = read.entries.at(i);
            const JournalEntry &b = written.entries.at(i);
            QCOMPARE(a.title, b.title);
            QCOMPARE(a.preset, b.preset);
            QCOMPARE(a.choices.angle, b.choices.angle);
            QCOMPARE(a.choices.audioTracks, b.choices.audioTracks);
            QCOMPARE(a.choices.subtitles, b.choices.subtitles);
            QCOMPARE(a.choices.burnTrack, b.choices.burnTrack);
            QCOMPARE(a.deinterlace, b.deinterlace);
            QCOMPARE(a.outcome, b.outcome);
        }
    }

    void titleFilesAreKeptByPath()
    {
        RunJournal journal = threeTitles();
        journal.titlesView = false;
        journal.entries = {JournalEntry{}};
        journal.entries[0].file = QStringLiteral("/dvd/VIDEO_TS/VTS_01_1.VOB");
        journal.entries[0].preset = QStringLiteral("iPod");
        journal.entries[0].outcome = JobOutcome::Stopped;
        RunJournal read;
        QString error;
        QVERIFY2(RunJournal::fromJson(journal.toJson(), &read, &error), qPrintable(error));
        QVERIFY(!read.titlesView);
        QCOMPARE(read.entries.at(0).file, journal.entries.at(0).file);
        QCOMPARE(read.entries.at(0).title, 0);
        QCOMPARE(read.entries.at(0).outcome, JobOutcome::Stopped);
    }

    void badJournalsAreRefusedWithTheirCause_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("cause");
        QByteArray whole = threeTitles().toJson();
        QTest::newRow("cut") << whole.left(whole.size() / 2) << "is damaged";
        QTest::newRow("empty") << QByteArray() << "is damaged";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "is damaged";
        QTest::newRow("newer") << QByteArray(whole).replace("\"version\": 1", "\"version\": 7")
                               << "was written by a newer version of the program";
        QTest::newRow("no version")
            << QByteArray(whole).replace("\"version\": 1", "\"v\": 1") << "is damaged";
        QTest::newRow("unknown outcome")
            << QByteArray(whole).replace("\"converted\"", "\"melted\"") << "is damaged";
        QTest::newRow("no source")
            << QByteArray(whole).replace("\"source\"", "\"sauce\"") << "is damaged";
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

        const QString aside = file.setAside();
        QVERIFY(!aside.isEmpty());
        QVERIFY(!file.exists());
        QCOMPARE(readFile(aside), QByteArray("{ damaged"));
        writeFile(journalPath(), "{ damaged again");
        const QString second = file.setAside();
        QVERIFY(!second.isEmpty() && second != aside);
        QCOMPARE(readFile(aside), QByteArray("{ damaged"));
    }

    void aJournalThatCannotBeWrittenSaysWhy()
    {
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
        QCOMPARE(read.doneCount(), 2);
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("data"))).entryList(QDir::Files).size(), 1);
        QVERIFY(file.remove());
        QVERIFY(!file.exists());
        QVERIFY(file.remove());
    }
};

QTEST_GUILESS_MAIN(RunJournalTest)
#include "tst_runjournal.moc"
