// The child process behind each converter run, driven through small shell commands.

#include "ChildProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <csignal>

#include <unistd.h>

namespace {

const QString kShell = QStringLiteral("/bin/sh");

// Everything the child writes until it ends.
QByteArray readToEnd(ChildProcess &child)
{
    QByteArray output;
    QElapsedTimer elapsed;
    elapsed.start();
    for (bool ended = false; !ended && elapsed.elapsed() < 10000;) {
        child.waitForOutputOrExit(300);
        ended = child.hasExited();
        for (QByteArray chunk; !(chunk = child.readAvailable(4096)).isEmpty();)
            output += chunk;
    }
    return output;
}

// Gone, or ended and waiting for its parent to collect it.
bool processHasEnded(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

class ChildProcessTest final : public QObject
{
    Q_OBJECT

private slots:
    void exitStatusIsReported_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("bySignal");

        QTest::newRow("success") << "exit 0" << 0 << false;
        QTest::newRow("failure") << "exit 3" << 3 << false;
        QTest::newRow("killed") << "kill -9 $$" << -1 << true;
    }

    void exitStatusIsReported()
    {
        QFETCH(QString, command);
        QFETCH(int, exitCode);
        QFETCH(bool, bySignal);

        ChildProcess child;
        QVERIFY(child.start(kShell, {QStringLiteral("-c"), command}));
        QVERIFY(child.waitForExit(5000));
        QCOMPARE(child.exitCode(), exitCode);
        QCOMPARE(child.endedBySignal(), bySignal);
    }

    void outputAndErrorArriveOnOnePipe()
    {
        ChildProcess child;
        QVERIFY(child.start(
            kShell, {QStringLiteral("-c"), QStringLiteral("echo out; echo err >&2; echo out2")}));
        QCOMPARE(readToEnd(child), QByteArray("out\nerr\nout2\n"));
    }

    void inputReachesTheChild()
    {
        ChildProcess child;
        QVERIFY(child.start(
            kShell, {QStringLiteral("-c"), QStringLiteral("read line; echo \"got $line\"")}));
        QVERIFY(child.writeInput("q\n"));
        QCOMPARE(readToEnd(child), QByteArray("got q\n"));
    }

    void argumentsArePassedAsTheyAre()
    {
        const QString word = QStringLiteral("$(touch x) `y` 'z' \"%PATH%\" ; * -n \u00e9\n");
        ChildProcess child;
        QVERIFY(child.start(kShell, {QStringLiteral("-c"), QStringLiteral("printf %s \"$1\""),
                                     QStringLiteral("sh"), word}));
        QCOMPARE(QString::fromUtf8(readToEnd(child)), word);
    }

    void childRunsInASessionAndGroupOfItsOwn()
    {
        ChildProcess child;
        QVERIFY(child.start(kShell, {QStringLiteral("-c"), QStringLiteral("sleep 5")}));
        QCOMPARE(getpgid(child.processId()), child.processId());
        QCOMPARE(getsid(child.processId()), child.processId());
        QVERIFY(getpgid(child.processId()) != getpgrp());
        child.killGroup();
        QVERIFY(child.waitForExit(5000));
    }

    void silentChildDoesNotHoldTheReader()
    {
        ChildProcess child;
        QVERIFY(child.start(kShell, {QStringLiteral("-c"), QStringLiteral("sleep 5")}));
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(child.readAvailable(4096), QByteArray());
        child.waitForOutputOrExit(200);
        QVERIFY(elapsed.elapsed() < 2000);
        QVERIFY(!child.hasExited());
    }

    void writingToAChildThatClosedItsInputIsHarmless()
    {
        ChildProcess child;
        QVERIFY(child.start(kShell, {QStringLiteral("-c"), QStringLiteral("exec 0<&-; sleep 5")}));
        QTest::qWait(200);
        QVERIFY(!child.writeInput("q"));
        QVERIFY(!child.hasExited());
        sigset_t pending;
        sigpending(&pending);
        QVERIFY(!sigismember(&pending, SIGPIPE));
    }

    void missingProgramDoesNotStart()
    {
        ChildProcess child;
        QVERIFY(!child.start(QStringLiteral("/nonexistent/program"), {}));
        QVERIFY(!child.hasExited());
        QVERIFY(!child.writeInput("q"));
    }

    void destroyingARunningChildEndsItsWholeGroup()
    {
        pid_t grandchild = 0;
        {
            ChildProcess child;
            QVERIFY(child.start(
                kShell, {QStringLiteral("-c"), QStringLiteral("sleep 30 & echo $!; wait")}));
            QByteArray line;
            QTRY_VERIFY((line += child.readAvailable(64)).endsWith('\n'));
            grandchild = line.trimmed().toInt();
            QVERIFY(grandchild > 0);
        }
        QTRY_VERIFY(processHasEnded(grandchild));
    }
};

QTEST_GUILESS_MAIN(ChildProcessTest)
#include "tst_childprocess.moc"
