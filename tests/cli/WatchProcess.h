#pragma once

#include "JsonLines.h"
#include "WaitFor.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <functional>

#include <signal.h>

// A watch of the command-line tool run by a test: started with --json, its events and its
// messages read as they come.
class WatchProcess
{
public:
    ~WatchProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    bool start(const QStringList &arguments)
    {
        m_process.start(QStringLiteral(ORVEX_CLI_PROGRAM),
                        QStringList{QStringLiteral("watch"), QStringLiteral("--json")} + arguments);
        return m_process.waitForStarted();
    }

    // Waits until an event matches; false when the watch ended first or none came in time.
    bool waitForEvent(const std::function<bool(const QJsonObject &)> &matches,
                      int timeoutMs = 240000)
    {
        return waitFor(
                   [&] {
                       read();
                       return std::any_of(m_events.begin(), m_events.end(), matches) ||
                              m_process.state() == QProcess::NotRunning;
                   },
                   timeoutMs) &&
               std::any_of(m_events.begin(), m_events.end(), matches);
    }
    bool waitForMessage(const QString &text, int timeoutMs = 240000)
    {
        return waitFor(
                   [&] {
                       read();
                       return m_err.contains(text) || m_process.state() == QProcess::NotRunning;
                   },
                   timeoutMs) &&
               m_err.contains(text);
    }
    // Sends the signal and waits for the end; the exit status, -1 when it did not end.
    int stop(int signalNumber = SIGTERM)
    {
        ::kill(pid_t(m_process.processId()), signalNumber);
        if (!m_process.waitForFinished(60000) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        read();
        return m_process.exitCode();
    }

    // The events so far; none once standard output held a line that is not one (badLine).
    QList<QJsonObject> events()
    {
        read();
        return m_events;
    }
    QString messages()
    {
        read();
        return m_err;
    }
    bool outputIsJson() const { return m_bad.isEmpty(); }
    QString badLine() const { return m_bad; }

private:
    void read()
    {
        m_process.waitForReadyRead(50);
        m_out += m_process.readAllStandardOutput();
        m_err += QString::fromUtf8(m_process.readAllStandardError());
        if (!readJsonLines(m_out.left(m_out.lastIndexOf('\n') + 1), &m_events, &m_bad))
            m_events.clear();
    }

    QProcess m_process;
    QByteArray m_out;
    QString m_err;
    QList<QJsonObject> m_events;
    QString m_bad;
};

// An event of that kind whose field has that value.
inline std::function<bool(const QJsonObject &)> eventWith(const QString &name, const QString &field,
                                                          const QJsonValue &value)
{
    return [=](const QJsonObject &event) {
        return event.value(QStringLiteral("event")).toString() == name &&
               event.value(field) == value;
    };
}
