#pragma once

#include "DiscArrivals.h"

#include <QDBusConnection>
#include <QSet>

#include <functional>

class QDBusMessage;
class QDBusPendingCallWatcher;

// Discs that go into DVD drives, as UDisks2 tells of them on the system bus: a drive whose media
// compatibility names DVDs and whose media turns available. Without a bus or without UDisks2,
// nothing is told and nothing is reported.
class UDisksDiscArrivals : public DiscArrivals
{
    Q_OBJECT

public:
    explicit UDisksDiscArrivals(const QDBusConnection &bus = QDBusConnection::systemBus(),
                                QObject *parent = nullptr);

private slots:
    void onPropertiesChanged(const QDBusMessage &message);

private:
    // Asks for UDisks2's objects; once they come, found is called with the reply.
    void readObjects(const std::function<void(QDBusPendingCallWatcher *reply)> &found);
    void announceDevice(QDBusPendingCallWatcher *reply, const QString &drive);

    QDBusConnection m_bus;
    QSet<QString> m_drivesWithMedia; // object paths of the drives that hold a disc
};
