#pragma once

#include <QProcess>
#include <QString>

// A D-Bus daemon of the test's own, so that services can be faked without touching the
// machine's buses; it ends with the object.
class PrivateBus
{
public:
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    // Starts the daemon; its address, empty when it could not start.
    QString start()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted())
            return {};
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
        }
        return QString::fromUtf8(m_daemon.readLine()).trimmed();
    }

private:
    QProcess m_daemon;
};
