// The converter's runs through ConverterProcess: bounded output, the registry of live runs, the
// end of a child whose starter is gone, and the removal of what an earlier instance left.

#include "ConverterProcess.h"
#include "FileLock.h"
#include "InstanceLock.h"
#include "OutputLines.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

TestEnvironment environment;

constexpr int kEndTimeoutMs = 10000;

// Runs a shell command as the converter.
bool startShell(ConverterProcess &process, const QString &command)
{
    return process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
}

bool runToEnd(ConverterProcess &process)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (process.poll(50)) {
        if (elapsed.elapsed() > kEndTimeoutMs)
            return false;
    }
    return true;
}

} // namespace

class ConverterProcessTest final : public QObject
{
    Q_OBJECT

private slots:
    void outputKeepsItsStartItsEndAndEveryLine()
    {
        OutputLines lines;
        QList<QByteArray> seen;
        const auto onLine = [&seen](const QByteArray &line) { seen << line; };
        lines.append("first\rsecond\npart", onLine);
        lines.append("ial\n", onLine);
        QCOMPARE(seen, (QList<QByteArray>{"first", "second", "partial"}));

        const QByteArray filler(1000, 'x');
        qsizetype count = 0;
        for (int i = 0; i < 2000; ++i)
            lines.append(filler + '\n', [&count](const QByteArray &) { ++count; });
        lines.append("the last words\n");
        QCOMPARE(count, 2000);
        const QByteArray text = lines.text();
        QVERIFY(text.size() <= 2 * OutputLines::kKeptBytes + 1);
        QVERIFY(text.startsWith("first\rsecond\npartial\n"));
        QVERIFY(text.endsWith("the last words\n"));

        // A line without an end does not grow without bound either.
        OutputLines endless;
        for (int i = 0; i < 2000; ++i)
            endless.append(filler);
        QVERIFY(endless.text().size() <= 2 * OutputLines::kKeptBytes + 1);
    }

    void theConverterIsOurOwnChild()
    {
        ConverterProcess process;
        QVERIFY(startShell(process, QStringLiteral("echo $PPID ok; exit 3")));
        QVERIFY(runToEnd(process));
        QCOMPARE(process.exitCode(), 3);
        QCOMPARE(process.output(), QByteArray::number(getpid()) + " ok\n");
    }

    void aProgramThatCannotBeStartedIsReported()
    {
        ConverterProcess process;
        QVERIFY(!process.start(QStringLiteral("/nonexistent/converter"), {}));
        QCOMPARE(ConverterProcess::liveCount(), 0);
    }

    void endAllKillsEveryLiveRunAndRemovesItsFiles()
    {
        QTemporaryDir dir;
        const QString temporary = dir.filePath(QStringLiteral(".a.partial-12_ab.mp4"));
        writeFile(temporary, "partial");
        ConverterProcess first;
        first.setTemporaryOutput(temporary);
        QVERIFY(startShell(first, QStringLiteral("exec sleep 60")));
        ConverterProcess second;
        QVERIFY(startShell(second, QStringLiteral("trap '' TERM; sleep 60 & wait")));
        QCOMPARE(ConverterProcess::liveCount(), 2);

        ConverterProcess::endAll();
        QVERIFY(runToEnd(first));
        QVERIFY(runToEnd(second));
        QVERIFY(first.endedBySignal());
        QVERIFY(second.endedBySignal());
        QCOMPARE(ConverterProcess::liveCount(), 0);
        QVERIFY(!QFile::exists(temporary));
    }

    void stopSendsQThenTermThenKill()
    {
        ConverterProcess process;
        process.setStopDelays({200, 200});
        QVERIFY(startShell(process, QStringLiteral("trap '' TERM; while :; do sleep 1; done")));
        QVERIFY(process.poll(50));
        process.requestStop();
        QCOMPARE(process.stopStage(), ConverterProcess::StopStage::Quit);
        QVERIFY(runToEnd(process));
        QCOMPARE(process.stopStage(), ConverterProcess::StopStage::Kill);
        QVERIFY(process.endedBySignal());
    }

    // The kernel ends a child once the thread that started it is gone, as when the application
    // is killed.
    void childEndsWithTheThreadThatStartedIt()
    {
        pid_t pid = -1;
        // Left behind on purpose, as by a killed process; kept reachable for the leak checker.
        static ChildProcess *abandoned = nullptr;
        std::thread starter([&pid] {
            auto *child = abandoned = new ChildProcess;
            if (!child->start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")}))
                return;
            pid = child->processId();
            // The child asks for the signal just before it becomes the program.
            const QString exe = QStringLiteral("/proc/%1/exe").arg(pid);
            QElapsedTimer elapsed;
            elapsed.start();
            while (!QFile::symLinkTarget(exe).endsWith(QLatin1String("/sleep")) &&
                   elapsed.elapsed() < kEndTimeoutMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        starter.join();
        QVERIFY(pid > 0);
        int status = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        bool ended = false;
        while (!(ended = waitpid(pid, &status, WNOHANG) == pid) &&
               elapsed.elapsed() < kEndTimeoutMs)
            QThread::msleep(5);
        QVERIFY(ended);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGKILL);
    }

    // Only a dead run's own record leads to its temporaries; a name that merely looks like one, a
    // live run's file and whatever a record names outside the run's own names stay.
    void leftoversOfDeadRunsAreRemovedThroughTheirRecords()
    {
        QTemporaryDir output;
        QTemporaryDir elsewhere;
        const QString runs = ConverterProcess::scriptFolder() + QStringLiteral("/runs");
        QVERIFY(QDir().mkpath(runs));
        const QString dead = QStringLiteral("hostA-12-beef");
        const QString live = QStringLiteral("hostB-13-cafe");
        const QString deadTemporary =
            output.filePath(QStringLiteral(".VTS_01_1.partial-hostA-12-beef-1.mp4"));
        const QString target = elsewhere.filePath(QStringLiteral("film.mp4"));
        const QString link = output.filePath(QStringLiteral(".x.partial-hostA-12-beef-2.mp4"));
        const QString liveTemporary =
            output.filePath(QStringLiteral(".VTS_01_2.partial-hostB-13-cafe-1.mp4"));
        const QStringList kept = {
            output.filePath(QStringLiteral("VTS_01_1.mp4")),
            output.filePath(QStringLiteral(".notes.partial-2024_beef.txt")),
            output.filePath(QStringLiteral(".VTS_01_1.partial-123_7f3a.mp4")),
            elsewhere.filePath(QStringLiteral("c.mp4")),
            elsewhere.filePath(QStringLiteral(".c.partial-9_ff.mp4")),
            target,
            liveTemporary,
        };
        for (const QString &path : QStringList{deadTemporary} + kept)
            writeFile(path, "x");
        QVERIFY(QFile::link(target, link));
        // The dead run names its temporary, a link of its name and files it never made.
        writeFile(runs + QLatin1Char('/') + dead + QStringLiteral(".run"),
                  QStringList{deadTemporary, link, kept.at(1), kept.at(2), kept.at(3), target}
                      .join(QLatin1Char('\n'))
                      .toUtf8());
        const QString liveRecord = runs + QLatin1Char('/') + live + QStringLiteral(".run");
        writeFile(liveRecord, liveTemporary.toUtf8());
        FileLock liveLock;
        QVERIFY(liveLock.tryLock(liveRecord));
        const QString scripts = ConverterProcess::scriptFolder();
        writeFile(scripts + QStringLiteral("/mconv1_a.sh"), "#!/bin/sh\n");
        // A script's record as earlier versions wrote it is not followed.
        writeFile(scripts + QStringLiteral("/mconv1_a.sh.partial"), kept.at(4).toUtf8());
        writeFile(scripts + QStringLiteral("/notes.txt"), "x");

        ConverterProcess::removeLeftovers();
        QVERIFY(!QFile::exists(deadTemporary));
        for (const QString &path : kept)
            QVERIFY2(QFile::exists(path), qPrintable(path));
        QCOMPARE(QFile::symLinkTarget(link), target);
        QVERIFY(!QFile::exists(runs + QLatin1Char('/') + dead + QStringLiteral(".run")));
        QVERIFY(QFile::exists(liveRecord));
        QCOMPARE(QDir(scripts).entryList(QDir::Files), QStringList{"notes.txt"});
        QFile::remove(scripts + QStringLiteral("/notes.txt"));
        QFile::remove(liveRecord);
    }

    void onlyTheFirstInstanceHoldsTheLockAlone()
    {
        const QString path = ConverterProcess::scriptFolder() + QStringLiteral("/test.lock");
        {
            InstanceLock first(path);
            QVERIFY(first.isOnlyInstance());
            first.share();
            InstanceLock second(path);
            QVERIFY(!second.isOnlyInstance());
        }
        InstanceLock later(path);
        QVERIFY(later.isOnlyInstance());
        QFile::remove(path);
    }
};

QTEST_GUILESS_MAIN(ConverterProcessTest)
#include "tst_converterprocess.moc"
