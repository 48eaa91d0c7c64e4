#include "UDisksDiscArrivals.h"

#include "PrivateBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kService = QStringLiteral("org.freedesktop.UDisks2");
const QString kDrives = QStringLiteral("/org/freedesktop/UDisks2/drives/");
const QString kDriveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

QVariantMap dvdDrive()
{
    return {{QStringLiteral("MediaCompatibility"),
             QStringList{QStringLiteral("optical_cd"), QStringLiteral("optical_dvd"),
                         QStringLiteral("optical_dvd_r")}},
            {QStringLiteral("MediaAvailable"), false},
            {QStringLiteral("Media"), QString()},
            {QStringLiteral("OpticalBlank"), false}};
}

} // namespace

// Stands in for UDisks2: its drives and block devices as its object manager lists them, and the
// property changes it signals as media come and go.
class FakeUDisks : public QDBusVirtualObject
{
public:
    explicit FakeUDisks(QDBusConnection bus) : m_bus(std::move(bus)) {}

    // A drive with its block device /dev/<device>.
    void addDrive(const QString &name, const QVariantMap &drive, const QString &device)
    {
        m_objects[QDBusObjectPath(kDrives + name)] = {{kDriveInterface, drive}};
        const QByteArray node = "/dev/" + device.toLatin1() + '\0';
        m_objects[QDBusObjectPath(QStringLiteral("/org/freedesktop/UDisks2/block_devices/") +
                                  device)] = {
            {QStringLiteral("org.freedesktop.UDisks2.Block"),
             {{QStringLiteral("Drive"), QVariant::fromValue(QDBusObjectPath(kDrives + name))},
              {QStringLiteral("Device"), node},
              {QStringLiteral("PreferredDevice"), node}}}};
    }

    // Changes the drive's properties and signals the change, as UDisks2 does.
    void change(const QString &name, const QVariantMap &changed)
    {
        QVariantMap &drive = m_objects[QDBusObjectPath(kDrives + name)][kDriveInterface];
        for (auto it = changed.begin(); it != changed.end(); ++it)
            drive.insert(it.key(), it.value());
        QDBusMessage signal = QDBusMessage::createSignal(
            kDrives + name, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"));
        signal << kDriveInterface << changed << QStringList();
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
    ManagedObjects m_objects;
};

class UDisksDiscArrivalsTest final : public QObject
{
    Q_OBJECT

    PrivateBus m_bus;
    QString m_address;
    int m_connections = 0;
    QString m_served;

    QDBusConnection connect()
    {
        return QDBusConnection::connectToBus(m_address, QStringLiteral("c%1").arg(++m_connections));
    }

    // Offers the fake UDisks2 on its connection, which goes at the test's end.
    void serve(FakeUDisks &udisks)
    {
        QDBusConnection service = udisks.bus();
        m_served = service.name();
        QVERIFY(service.registerVirtualObject(QStringLiteral("/org/freedesktop/UDisks2"), &udisks));
        QVERIFY(service.registerService(kService));
    }

private slots:
    void initTestCase()
    {
        qDBusRegisterMetaType<Interfaces>();
        qDBusRegisterMetaType<ManagedObjects>();
        m_address = m_bus.start();
        QVERIFY(!m_address.isEmpty());
    }

    void cleanup() { QDBusConnection::disconnectFromBus(m_served); }

    // Each case is followed by a DVD inserted into a second drive: once that is told, whatever
    // the case caused was told before it.
    void aDvdInsertedIntoADvdDriveIsTold_data()
    {
        QTest::addColumn<QStringList>("compatibility");
        QTest::addColumn<QString>("media");
        QTest::addColumn<bool>("blank");
        QTest::addColumn<QStringList>("told");
        const QStringList dvd =
            dvdDrive().value(QStringLiteral("MediaCompatibility")).toStringList();
        QTest::newRow("a DVD") << dvd << "optical_dvd" << false << QStringList{"/dev/sr0"};
        QTest::newRow("a DVD-R") << dvd << "optical_dvd_r" << false << QStringList{"/dev/sr0"};
        QTest::newRow("a CD") << dvd << "optical_cd" << false << QStringList();
        QTest::newRow("a blank DVD-R") << dvd << "optical_dvd_r" << true << QStringList();
        QTest::newRow("a card reader")
            << QStringList{"flash_sd"} << "flash_sd" << false << QStringList();
    }

    void aDvdInsertedIntoADvdDriveIsTold()
    {
        QFETCH(QStringList, compatibility);
        QFETCH(QString, media);
        QFETCH(bool, blank);
        QFETCH(QStringList, told);
        FakeUDisks udisks(connect());
        QVariantMap drive = dvdDrive();
        drive.insert(QStringLiteral("MediaCompatibility"), compatibility);
        udisks.addDrive(QStringLiteral("A"), drive, QStringLiteral("sr0"));
        udisks.addDrive(QStringLiteral("B"), dvdDrive(), QStringLiteral("sr1"));
        serve(udisks);

        UDisksDiscArrivals arrivals(connect());
        QSignalSpy spy(&arrivals, &DiscArrivals::discInserted);
        QTRY_COMPARE(udisks.listed(), 1);
        udisks.change(QStringLiteral("A"), {{QStringLiteral("OpticalBlank"), blank}});
        udisks.insert(QStringLiteral("A"), media);
        udisks.insert(QStringLiteral("B"), QStringLiteral("optical_dvd"));
        told << QStringLiteral("/dev/sr1");
        QTRY_COMPARE(spy.size(), told.size());
        QStringList devices;
        for (const QList<QVariant> &arguments : std::as_const(spy))
            devices << arguments.at(0).toString();
        QCOMPARE(devices, told);
    }

    void aDiscInItsDriveAtTheStartIsToldOnlyOnceSwapped()
    {
        FakeUDisks udisks(connect());
        QVariantMap loaded = dvdDrive();
        loaded.insert(QStringLiteral("MediaAvailable"), true);
        loaded.insert(QStringLiteral("Media"), QStringLiteral("optical_dvd"));
        udisks.addDrive(QStringLiteral("A"), loaded, QStringLiteral("sr0"));
        serve(udisks);

        UDisksDiscArrivals arrivals(connect());
        QSignalSpy spy(&arrivals, &DiscArrivals::discInserted);
        QTRY_COMPARE(udisks.listed(), 1);
        // A change that leaves the disc in.
        udisks.change(QStringLiteral("A"), {{QStringLiteral("MediaAvailable"), true}});
        udisks.change(QStringLiteral("A"), {{QStringLiteral("MediaAvailable"), false},
                                            {QStringLiteral("Media"), QString()}});
        udisks.insert(QStringLiteral("A"), QStringLiteral("optical_dvd"));
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("/dev/sr0"));
    }

    void withoutUDisksOrABusNothingIsTold()
    {
        UDisksDiscArrivals noService(connect());
        UDisksDiscArrivals noBus(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none")));
        QSignalSpy toldNoService(&noService, &DiscArrivals::discInserted);
        QDBusMessage signal = QDBusMessage::createSignal(
            kDrives + QStringLiteral("A"), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"));
        signal << kDriveInterface << QVariantMap{{QStringLiteral("MediaAvailable"), true}}
               << QStringList();
        QVERIFY(connect().send(signal));
        QTest::qWait(200);
        QCOMPARE(toldNoService.size(), 0);
    }
};

QTEST_GUILESS_MAIN(UDisksDiscArrivalsTest)

#include "tst_udisksdiscarrivals.moc"
