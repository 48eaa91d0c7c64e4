#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QTest>
#include <QVariantMap>

inline const QString kUDisksService = QStringLiteral("org.freedesktop.UDisks2");
inline const QString kUDisksDrives = QStringLiteral("/org/freedesktop/UDisks2/drives/");
inline const QString kUDisksDriveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");

using UDisksInterfaces = QMap<QString, QVariantMap>;
using UDisksManagedObjects = QMap<QDBusObjectPath, UDisksInterfaces>;

// An empty DVD drive as UDisks2 describes it.
inline QVariantMap dvdDrive()
{
    return {{QStringLiteral("MediaCompatibility"),
             QStringList{QStringLiteral("optical_cd"), QStringLiteral("optical_dvd"),
                         QStringLiteral("optical_dvd_r")}},
            {QStringLiteral("MediaAvailable"), false},
            {QStringLiteral("Media"), QString()},
            {QStringLiteral("OpticalBlank"), false}};
}

// Stands in for UDisks2: its drives and block devices as its object manager lists them, and the
// property changes it signals as media come and go.
class FakeUDisks : public QDBusVirtualObject
{
public:
    explicit FakeUDisks(QDBusConnection bus) : m_bus(std::move(bus)) {}

    // A drive with its block device /dev/<device>, or at node when that is a whole path (a test's
    // image standing for the drive's disc).
    void addDrive(const QString &name, const QVariantMap &drive, const QString &device,
                  const QString &node = QString())
    {
        m_objects[QDBusObjectPath(kUDisksDrives + name)] = {{kUDisksDriveInterface, drive}};
        const QByteArray path =
            (node.isEmpty() ? "/dev/" + device.toLatin1() : node.toLocal8Bit()) + '\0';
        m_objects[QDBusObjectPath(QStringLiteral("/org/freedesktop/UDisks2/block_devices/") +
                                  device)] = {
            {QStringLiteral("org.freedesktop.UDisks2.Block"),
             {{QStringLiteral("Drive"), QVariant::fromValue(QDBusObjectPath(kUDisksDrives + name))},
              {QStringLiteral("Device"), path},
              {QStringLiteral("PreferredDevice"), path}}}};
    }

    // Changes the drive's properties and signals the change, as UDisks2 does.
    void change(const QString &name, const QVariantMap &changed)
    {
        QVariantMap &drive =
            m_objects[QDBusObjectPath(kUDisksDrives + name)][kUDisksDriveInterface];
        for (auto it = changed.begin(); it != changed.end(); ++it)
            drive.insert(it.key(), it.value());
        QDBusMessage signal = QDBusMessage::createSignal(
            kUDisksDrives + name, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"));
        signal << kUDisksDriveInterface << changed << QStringList();
        QVERIFY(m_bus.send(signal));
    }

    void insert(const QString &name, const QString &media)
    {
        change(name, {{QStringLiteral("MediaAvailable"), true}});
        change(name, {{QStringLiteral("Media"), media}});
    }

    QDBusConnection bus() const { return m_bus; }
    QString introspect(const QString &) const override { return QString(); }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() != QLatin1String("GetManagedObjects"))
            return false;
        ++m_listed;
        return connection.send(message.createReply(QVariant::fromValue(m_objects)));
    }

    // How often the objects were listed; a watcher lists them once it listens to the changes.
    int listed() const { return m_listed; }

private:
    QDBusConnection m_bus;
    int m_listed = 0;
    UDisksManagedObjects m_objects;
};
