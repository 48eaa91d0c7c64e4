#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One run of the command-line tool: its exit status (-1 when it did not end normally in time)
// and what it printed.
struct ToolRun
{
    int status = -1;
    QString out;
    QString err;
};

inline ToolRun runTool(const QStringList &arguments, int timeoutMs = 300000,
                       const QString &program = QStringLiteral(ORVEX_CLI_PROGRAM))
{
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Starts the tool and reads its standard error until it says text; false when it ended first.
inline bool startUntil(QProcess &process, const QStringList &arguments, const QByteArray &text,
                       const QString &program = QStringLiteral(ORVEX_CLI_PROGRAM))
{
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    QByteArray err;
    while (!err.contains(text) && process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        err += process.readAllStandardError();
    }
    return process.state() == QProcess::Running;
}
