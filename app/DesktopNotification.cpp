#include "DesktopNotification.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");
const QString kDesktopEntry = QStringLiteral("org.orvex.DvdToMp4Converter");

} // namespace

DesktopNotification::DesktopNotification(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
    if (m_bus.isConnected())
        m_bus.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                      SLOT(onActionInvoked(uint, QString)));
}

bool DesktopNotification::show(const QString &summary, const QString &body)
{
    if (!m_bus.isConnected())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), kDesktopEntry}};
    call << QGuiApplication::applicationDisplayName() << m_id << kDesktopEntry << summary << body
         << QStringList{kDefaultAction, tr("Show")} << hints << -1;
    // Asynchronous: a missing service must not hold the window up.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopNotification::onNotifyReply);
    return true;
}

void DesktopNotification::onNotifyReply(QDBusPendingCallWatcher *watcher)
{
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isValid())
        m_id = reply.value();
    watcher->deleteLater();
}

void DesktopNotification::onActionInvoked(uint id, const QString &action)
{
    if (m_id != 0 && id == m_id && action == kDefaultAction)
        emit activated();
}
