/*
 * Checks the activity log through the files it leaves on disk. One test opens more logs than are
 * kept and looks at which files remain in the log folder; the other writes a plain line and a
 * converter's output, then reads the log's file back. The environment object in main is built
 * before the application and the tests, and so destroyed after them.
 */
#include "ActivityLog.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <memory>
#include <vector>

class ActivityLogTest final : public QObject
{
    Q_OBJECT

private slots:
    void theLastRunsAreKept()
    {
        // Holds each log open until the test ends, so the older files must go while their
        // ActivityLog objects still exist.
        std::vector<std::unique_ptr<ActivityLog>> logs;
        for (int i = 0; i < ActivityLog::kKeptRuns + 5; ++i) {
            logs.push_back(std::make_unique<ActivityLog>());
            QVERIFY(!logs.back()->path().isEmpty());
        }
        const QStringList kept = QDir(ActivityLog::folder()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(kept.size(), ActivityLog::kKeptRuns);
        // The newest ones, named so that they sort as they began.
        QCOMPARE(QDir(ActivityLog::folder()).filePath(kept.last()), logs.back()->path());
        QVERIFY(!kept.contains(QFileInfo(logs.front()->path()).fileName()));
    }

    void aConverterRunKeepsItsLinesButOneProgressLine()
    {
        ActivityLog log;
        log.write(QStringLiteral("Picture check: interlaced"));
        // The first progress line ends in a bare carriage return, so the next one replaces it, as
        // on a terminal: 00:00:02 is kept and 00:00:01 dropped. The second ends in "\r\n", which
        // must not wipe it out as well.
        log.writeConverterRun(QStringLiteral("'ffmpeg' '-i' 'in.vob'"),
                              "Input #0, mpeg, from 'in.vob':\n"
                              "frame=   10 fps=0.0 time=00:00:01.00 speed=2x\r"
                              "frame=   20 fps=0.0 time=00:00:02.00 speed=2x\r\n"
                              "in.vob: Invalid data found when processing input\n",
                              1);
        const QString text = QString::fromUtf8(readFile(log.path()));
        for (const char *expected :
             {"Picture check: interlaced", "Converter: 'ffmpeg' '-i' 'in.vob'",
              "| Input #0, mpeg, from 'in.vob':", "| frame=   20 fps=0.0 time=00:00:02.00",
              "| in.vob: Invalid data found when processing input",
              "Converter ended with exit code 1"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        QVERIFY(!text.contains(QStringLiteral("time=00:00:01.00")));
    }
};

int main(int argc, char *argv[])
{
    TestEnvironment env;
    QCoreApplication app(argc, argv);
    ActivityLogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_activitylog.moc"
