/*
 * Uses one name on the session bus both as the sign that a window is open and as the address for
 * requests. The window that gets the name in listen() exports its Open slot at a fixed path. A
 * later start looks for the name and calls Open there, which passes the source on as
 * openRequested.
 */
#include "WindowHandoff.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>

namespace {

const QString kService = QStringLiteral("org.orvex.DvdToMp4Converter");
const QString kPath = QStringLiteral("/org/orvex/DvdToMp4Converter/Window");
const QString kInterface = QStringLiteral("org.orvex.DvdToMp4Converter.Window");

} // namespace

bool WindowHandoff::handToOpenWindow(const QString &source)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kService))
        return false;
    // The open window has another working folder: it gets the path whole.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("Open"));
    call << QFileInfo(source).absoluteFilePath();
    return bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

WindowHandoff::~WindowHandoff()
{
    if (m_listening)
        QDBusConnection::sessionBus().unregisterService(kService);
}

bool WindowHandoff::listen()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.registerService(kService))
        return false;
    // Set before the object is exported, so that the destructor gives the name back even when
    // registerObject fails.
    m_listening = true;
    return bus.registerObject(kPath, this, QDBusConnection::ExportScriptableSlots);
}

void WindowHandoff::Open(const QString &source)
{
    emit openRequested(source);
}
