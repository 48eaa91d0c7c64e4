#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// One notification on the desktop, sent to the freedesktop notification service over D-Bus.
// Without a bus or without the service nothing shows and nothing is reported.
class DesktopNotification : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotification(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                                 QObject *parent = nullptr);

    // Sends the notification, replacing the one sent before; false when there is no bus.
    bool show(const QString &summary, const QString &body);

signals:
    // The user clicked the notification.
    void activated();

private slots:
    void onActionInvoked(uint id, const QString &action);

private:
    void onNotifyReply(QDBusPendingCallWatcher *watcher);

    QDBusConnection m_bus;
    uint m_id = 0;
};
