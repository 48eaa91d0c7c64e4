/*
 * Runs the command-line tool with --json and checks the lines it prints on standard output as a
 * stream of events. One test converts two titles in a single run and compares the events with each
 * other and with the files on disk. The other stops a conversion with a signal, then runs resume
 * and adds up the finished titles of both runs. Both parse the output into a list of JSON objects
 * first and then pick events by name, so a line that does not parse fails the test before any
 * event is looked at.
 */
#include "DvdFixture.h"
#include "JsonLines.h"
#include "TestEnvironment.h"
#include "ToolRun.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

namespace {

// The journals of the tool's runs lie in a temporary folder.
TestEnvironment environment;

constexpr int kConversionTimeoutMs = 240000;

// The titles (numbers) that ended with the outcome.
QList<int> titlesEnded(const QList<QJsonObject> &events, const QString &outcome)
{
    // Keeps the order of the events and any repeats, so a title that ended twice with the outcome
    // is listed twice. The resume test relies on this.
    QList<int> titles;
    for (const QJsonObject &event : eventsNamed(events, QStringLiteral("titleEnded"))) {
        if (event.value(QStringLiteral("outcome")).toString() == outcome)
            titles << event.value(QStringLiteral("title")).toInt();
    }
    return titles;
}

} // namespace

class JsonEventsTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.filePath(QStringLiteral("Chaptered"));
        QVERIFY(authorDvd(m_dvd, chapteredDisc(), m_work.path()));
    }

    // Standard output holds nothing but the events, which tell of the files the run wrote.
    void convertTellsEachTitleAndTheFileItWrote()
    {
        const QString out = m_work.filePath(QStringLiteral("converted"));
        const ToolRun run =
            runTool({QStringLiteral("convert"), m_dvd, QStringLiteral("--title=1,2"),
                     QStringLiteral("--json"), QStringLiteral("-o"), out},
                    kConversionTimeoutMs);
        QCOMPARE(run.status, 0);
        QList<QJsonObject> events;
        QString bad;
        QVERIFY2(readJsonLines(run.out.toUtf8(), &events, &bad), qPrintable(bad));
        // Also guards first() and last() below, which must not be called on an empty list.
        QVERIFY(events.size() >= 6);
        QCOMPARE(events.first().value(QStringLiteral("event")).toString(),
                 QStringLiteral("runStarted"));
        QCOMPARE(events.first().value(QStringLiteral("command")).toString(),
                 QStringLiteral("convert"));
        // The whole object is compared, so an extra key in the last event fails too.
        QCOMPARE(events.last(), (QJsonObject{{QStringLiteral("event"), QStringLiteral("runEnded")},
                                             {QStringLiteral("status"), 0}}));
        // The summary is a message: on standard error.
        QVERIFY2(run.err.contains(QStringLiteral("Title 1 -> ")), qPrintable(run.err));

        const QList<QJsonObject> read = eventsNamed(events, QStringLiteral("sourceRead"));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().value(QStringLiteral("label")).toString(),
                 QStringLiteral("Chaptered"));
        QCOMPARE(read.first().value(QStringLiteral("path")).toString(), m_dvd);
        QCOMPARE(read.first().value(QStringLiteral("titles")).toArray(), (QJsonArray{1, 2}));

        const QList<QJsonObject> ended = eventsNamed(events, QStringLiteral("titleEnded"));
        QCOMPARE(ended.size(), 2);
        // Expected lengths of titles 1 and 2, in seconds.
        const QList<double> lengths = {6, 3};
        // The events must come in title order: index 0 is title 1, whose file ends in "Title
        // 01.mp4".
        for (int i = 0; i < 2; ++i) {
            const QJsonObject &event = ended.at(i);
            QCOMPARE(event.value(QStringLiteral("source")).toInt(), 1);
            QCOMPARE(event.value(QStringLiteral("title")).toInt(), i + 1);
            QCOMPARE(event.value(QStringLiteral("outcome")).toString(),
                     QStringLiteral("succeeded"));
            const QString output = event.value(QStringLiteral("output")).toString();
            QCOMPARE(output, out + QStringLiteral("/Chaptered - Title 0%1.mp4").arg(i + 1));
            QCOMPARE(event.value(QStringLiteral("size")).toInteger(), QFileInfo(output).size());
            // Two tolerances: the reported length must lie within 0.1 s of what the written file
            // says, but only within 0.5 s of the nominal length. For title 1, 6.3 s passes if the
            // file also says about 6.3 s.
            QVERIFY(qAbs(event.value(QStringLiteral("seconds")).toDouble() -
                         formatDuration(probeJson(output))) < 0.1);
            QVERIFY(qAbs(event.value(QStringLiteral("seconds")).toDouble() - lengths.at(i)) < 0.5);
            QCOMPARE(event.value(QStringLiteral("pictures")).toString(),
                     QStringLiteral("progressive"));
            QCOMPARE(event.value(QStringLiteral("damagedSeconds")).toDouble(), 0.0);
            // Each title's start, and any progress of it, come before its end.
            const qsizetype endAt = events.indexOf(event);
            const auto isStartOf = [i](const QJsonObject &e) {
                return e.value(QStringLiteral("event")).toString() ==
                           QStringLiteral("titleStarted") &&
                       e.value(QStringLiteral("title")).toInt() == i + 1;
            };
            const auto start = std::find_if(events.begin(), events.end(), isStartOf);
            QVERIFY(start != events.end() && start - events.begin() < endAt);
            QCOMPARE(start->value(QStringLiteral("step")).toString(), QStringLiteral("converting"));
        }
        for (const QJsonObject &progress : eventsNamed(events, QStringLiteral("progress"))) {
            // The default of -1 makes an event with a missing or non-numeric percent fail the
            // range check. A run without progress events passes.
            const int percent = progress.value(QStringLiteral("percent")).toInt(-1);
            QVERIFY(percent >= 0 && percent <= 100);
        }
        const QList<QJsonObject> sourceEnded = eventsNamed(events, QStringLiteral("sourceEnded"));
        QCOMPARE(sourceEnded.size(), 1);
        QCOMPARE(sourceEnded.first().value(QStringLiteral("end")).toString(),
                 QStringLiteral("done"));
    }

    // A run cut short by SIGTERM says so in its events; resume's events tell of the titles it
    // had left, and of no other.
    void resumeTellsOnlyTheTitlesLeft()
    {
        AuthoredTitle title;
        title.chapterSeconds = {6};
        const QString dvd = m_work.filePath(QStringLiteral("Three Titles"));
        QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("three-work"))));
        QVERIFY(authorDvd(dvd, {{title, title, title}}, m_work.filePath("three-work")));
        const QString out = m_work.filePath(QStringLiteral("three"));

        // Started directly, not through runTool, because the test has to read the output and send
        // a signal while the tool is still running.
        QProcess stopped;
        stopped.start(QStringLiteral(ORVEX_CLI_PROGRAM),
                      {QStringLiteral("convert"), dvd, QStringLiteral("--title=1,2,3"),
                       QStringLiteral("--json"), QStringLiteral("-o"), out});
        QVERIFY(stopped.waitForStarted());
        QByteArray firstOut;
        // Stopped once the first title is done, while the second converts.
        while (!firstOut.contains("\"event\":\"titleEnded\"") &&
               stopped.state() == QProcess::Running) {
            // The wait is limited to 100 ms so that the loop soon notices a process that has
            // ended. Output is gathered across reads, since one event may arrive in pieces.
            stopped.waitForReadyRead(100);
            firstOut += stopped.readAllStandardOutput();
        }
        // Needed before the signal: processId() is 0 once the process has ended, and kill() with 0
        // would signal the test's own process group.
        QVERIFY(stopped.state() == QProcess::Running);
        ::kill(pid_t(stopped.processId()), SIGTERM);
        QVERIFY(stopped.waitForFinished(60000));
        // 143 is 128 + 15, the shell's convention for an end by SIGTERM. The tool has to exit with
        // this status itself, and its last event must carry the same number.
        QCOMPARE(stopped.exitCode(), 143);
        // Collects what was printed after the loop's last read, including the closing events
        // checked below.
        firstOut += stopped.readAllStandardOutput();
        QList<QJsonObject> first;
        QString bad;
        QVERIFY2(readJsonLines(firstOut, &first, &bad), qPrintable(bad));
        QCOMPARE(first.last().value(QStringLiteral("status")).toInt(), 143);
        const QList<int> doneFirst = titlesEnded(first, QStringLiteral("succeeded"));
        QVERIFY(doneFirst.contains(1));
        // At least one title must be left, or resume would have nothing to do.
        QVERIFY(doneFirst.size() < 3);
        QCOMPARE(eventsNamed(first, QStringLiteral("sourceEnded")).last().value("end").toString(),
                 QStringLiteral("stopped"));

        // No disc, titles or output folder are given: resume has to find them from the interrupted
        // run.
        const ToolRun resumed =
            runTool({QStringLiteral("resume"), QStringLiteral("--json")}, kConversionTimeoutMs);
        QCOMPARE(resumed.status, 0);
        QList<QJsonObject> second;
        QVERIFY2(readJsonLines(resumed.out.toUtf8(), &second, &bad), qPrintable(bad));
        QCOMPARE(second.first().value(QStringLiteral("command")).toString(),
                 QStringLiteral("resume"));
        QCOMPARE(second.last().value(QStringLiteral("status")).toInt(), 0);
        // With {1} from the first run and {2, 3} from the second, the sorted list is {1, 2, 3}. A
        // title converted again would give {1, 1, 2, 3} and fail, and a skipped one would leave a
        // gap.
        QList<int> all = doneFirst + titlesEnded(second, QStringLiteral("succeeded"));
        std::sort(all.begin(), all.end());
        QCOMPARE(all, (QList<int>{1, 2, 3}));
        for (int number : all)
            QVERIFY(QFileInfo::exists(out +
                                      QStringLiteral("/Three Titles - Title 0%1.mp4").arg(number)));
    }

private:
    // Holds the discs and the converted files, and deletes them when the test object is destroyed.
    QTemporaryDir m_work;
    QString m_dvd;
};

QTEST_GUILESS_MAIN(JsonEventsTest)
#include "tst_jsonevents.moc"
