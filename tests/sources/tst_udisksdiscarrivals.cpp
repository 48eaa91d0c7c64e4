#include "UDisksDiscArrivals.h"

#include "FakeUDisks.h"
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

const QString kService = kUDisksService;
const QString kDrives = kUDisksDrives;
const QString kDriveInterface = kUDisksDriveInterface;
using Interfaces = UDisksInterfaces;
using ManagedObjects = UDisksManagedObjects;

} // namespace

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
