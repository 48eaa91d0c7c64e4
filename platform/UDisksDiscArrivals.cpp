/*
 * Turns UDisks2's property changes on D-Bus into discInserted signals. The constructor subscribes
 * and then reads the object tree once to note the drives that are already loaded. Later, a change
 * to a drive's media either forgets that drive or starts a fresh read of the tree, whose reply
 * decides whether to announce. The set of drive paths links these steps: a drive in it is not
 * announced again until it has been taken out. Replies arrive through the event loop, so nothing
 * here blocks.
 */
#include "UDisksDiscArrivals.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString kService = QStringLiteral("org.freedesktop.UDisks2");
const QString kRoot = QStringLiteral("/org/freedesktop/UDisks2");
const QString kDriveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");
const QString kBlockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString kPartitionInterface = QStringLiteral("org.freedesktop.UDisks2.Partition");

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

// A DVD drive holding a DVD with something on it (a blank one has nothing to convert).
bool holdsDvd(const QVariantMap &drive)
{
    // MediaCompatibility lists what the drive can take, while Media names what is in it now; the
    // prefix also lets kinds such as "optical_dvd_r" pass. The empty map of an object that is no
    // drive fails the first test.
    return drive.value(QStringLiteral("MediaCompatibility"))
               .toStringList()
               .contains(QStringLiteral("optical_dvd")) &&
           drive.value(QStringLiteral("MediaAvailable")).toBool() &&
           drive.value(QStringLiteral("Media"))
               .toString()
               .startsWith(QLatin1String("optical_dvd")) &&
           !drive.value(QStringLiteral("OpticalBlank")).toBool();
}

// The block device of the drive at drivePath (/dev/sr0); "" when UDisks2 lists none.
QString blockDeviceOf(const ManagedObjects &objects, const QString &drivePath)
{
    for (const Interfaces &interfaces : objects) {
        const QVariantMap block = interfaces.value(kBlockInterface);
        // A partition's block object names the same drive as the whole disc's, so it is skipped to
        // get /dev/sr0 and not a part of it.
        if (block.isEmpty() || interfaces.contains(kPartitionInterface) ||
            block.value(QStringLiteral("Drive")).value<QDBusObjectPath>().path() != drivePath)
            continue;
        QByteArray device = block.value(QStringLiteral("PreferredDevice")).toByteArray();
        // A lone terminating null also means no preferred device, though such an array has length
        // 1 and isEmpty is false.
        if (device.isEmpty() || device == QByteArray(1, '\0'))
            device = block.value(QStringLiteral("Device")).toByteArray();
        // UDisks2 sends device paths with their terminating null.
        if (device.endsWith('\0'))
            device.chop(1);
        return QString::fromLocal8Bit(device);
    }
    return QString();
}

} // namespace

UDisksDiscArrivals::UDisksDiscArrivals(const QDBusConnection &bus, QObject *parent)
    : DiscArrivals(parent), m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // QtDBus can only unpack the nested maps of the reply once both types are registered, so this
    // comes before the first read.
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<ManagedObjects>();
    // The empty path matches every object, so one subscription also covers drives plugged in
    // later.
    m_bus.connect(kService, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                  QStringLiteral("PropertiesChanged"), this,
                  SLOT(onPropertiesChanged(QDBusMessage)));
    // Discs already in their drives were not inserted now.
    readObjects([this](QDBusPendingCallWatcher *reply) {
        const QDBusPendingReply<ManagedObjects> objects = *reply;
        if (objects.isError())
            return;
        const ManagedObjects found = objects.value();
        for (auto it = found.begin(); it != found.end(); ++it) {
            if (holdsDvd(it.value().value(kDriveInterface)))
                m_drivesWithMedia.insert(it.key().path());
        }
    });
}

void UDisksDiscArrivals::onPropertiesChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || arguments.at(0).toString() != kDriveInterface)
        return;
    // Inside the message the map is still a packed QDBusArgument, which qdbus_cast unpacks.
    const QVariantMap changed = qdbus_cast<QVariantMap>(arguments.at(1));
    if (!changed.contains(QStringLiteral("MediaAvailable")) &&
        !changed.contains(QStringLiteral("Media")))
        return;
    const QString drive = message.path();
    // One test serves both properties: a false MediaAvailable and an empty Media string both
    // convert to false, while "optical_dvd" converts to true.
    const auto cleared = [&changed](const QString &property) {
        return changed.contains(property) && !changed.value(property).toBool();
    };
    // A drive whose disc went is forgotten at once, so that the next disc counts as inserted.
    if (cleared(QStringLiteral("MediaAvailable")) || cleared(QStringLiteral("Media"))) {
        m_drivesWithMedia.remove(drive);
        return;
    }
    // The change names only what changed: the drive's whole state and its block device come
    // from UDisks2's objects.
    readObjects([this, drive](QDBusPendingCallWatcher *reply) { announceDevice(reply, drive); });
}

void UDisksDiscArrivals::readObjects(const std::function<void(QDBusPendingCallWatcher *)> &found)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kRoot, QStringLiteral("org.freedesktop.DBus.ObjectManager"),
        QStringLiteral("GetManagedObjects"));
    // As a child of this object the watcher goes with it, so found cannot run on a destroyed one.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [found](QDBusPendingCallWatcher *reply) {
                found(reply);
                reply->deleteLater();
            });
}

void UDisksDiscArrivals::announceDevice(QDBusPendingCallWatcher *reply, const QString &drive)
{
    const QDBusPendingReply<ManagedObjects> objects = *reply;
    if (objects.isError())
        return;
    const ManagedObjects found = objects.value();
    // A drive that is gone from the tree gives an empty map here and is forgotten, just like one
    // holding a CD or a blank disc.
    if (!holdsDvd(found.value(QDBusObjectPath(drive)).value(kDriveInterface))) {
        m_drivesWithMedia.remove(drive);
        return;
    }
    // One insertion may send several changes, each with its own read; the first reply announces
    // the disc and the later ones end here.
    if (m_drivesWithMedia.contains(drive))
        return;
    m_drivesWithMedia.insert(drive);
    const QString device = blockDeviceOf(found, drive);
    if (!device.isEmpty())
        emit discInserted(device);
}
