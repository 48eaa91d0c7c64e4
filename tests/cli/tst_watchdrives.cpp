#include "ConvertOptions.h"
#include "DiscArrivals.h"
#include "DiscEjector.h"
#include "DriveStatusArrivals.h"
#include "DvdFixture.h"
#include "FakeUDisks.h"
#include "PrivateBus.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "UDisksDiscArrivals.h"
#include "Watch.h"

#include <QDBusMetaType>

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace {

// The journals and the watch's memory lie in a temporary folder.
TestEnvironment environment;

// Ejects nothing; keeps what it was asked to eject.
class RecordingEjector final : public DiscEjector
{
public:
    bool canEject(const QString &) const override { return true; }
    bool eject(const QString &device, QString *) override
    {
        ejected << device;
        return true;
    }
    QStringList ejected;
};

// Runs the watch until done holds, then ends it with SIGTERM as a service manager does;
// returns the watch's exit status. done is asked every 100 ms on the watch's thread, through
// calls posted from a thread of its own rather than a timer among the watch's.
int watchUntil(Watch &watch, const std::function<bool()> &done)
{
    QObject asked;
    std::atomic<bool> finished = false;
    std::thread asker([&] {
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            QMetaObject::invokeMethod(
                &asked,
                [&] {
                    if (!finished && done()) {
                        finished = true;
                        std::raise(SIGTERM);
                    }
                },
                Qt::QueuedConnection);
        }
    });
    const int status = watch.run();
    finished = true;
    asker.join();
    return status;
}

} // namespace

class WatchDrivesTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_work.isValid()); }

    // A disc inserted into a watched drive is read into copies, ejected, then converted; one that
    // cannot be read is ejected and said, and the watch goes on; the same disc again is skipped
    // and ejected. (An image stands for the drive's disc: the reading is the same.)
    void anInsertedDiscIsReadEjectedAndConverted()
    {
        const QString disc = makeOneTitleImage(m_work.path(), QStringLiteral("DRIVE_DISC"), 2);
        QVERIFY(!disc.isEmpty());
        const QString broken = m_work.filePath(QStringLiteral("scratched"));
        writeFile(broken, QByteArray(64 * 1024, 'x'));
        const QString out = m_work.filePath(QStringLiteral("films"));
        const QString film = out + QStringLiteral("/DRIVE_DISC - Title 01.mp4");

        WatchSetup setup;
        setup.drives = {broken, disc};
        setup.convert.outputFolder = out;
        QString said;
        QTextStream err(&said);
        QString printed;
        QTextStream out_(&printed);
        Console console{out_, err};
        QCOMPARE(commonEntry(setup.convert, console, &setup.common), kExitOk);
        DiscArrivals arrivals;
        RecordingEjector ejector;
        Watch watch(setup, console, {}, &arrivals, &ejector);

        QTimer::singleShot(0, [&] {
            emit arrivals.discInserted(QStringLiteral("/dev/unwatched"));
            emit arrivals.discInserted(broken);
            emit arrivals.discInserted(disc);
        });
        bool insertedAgain = false;
        const int status = watchUntil(watch, [&] {
            if (!insertedAgain && QFileInfo::exists(film)) {
                insertedAgain = true;
                emit arrivals.discInserted(disc);
            }
            return ejector.ejected.size() == 3;
        });
        err.flush();
        QCOMPARE(status, kExitTerminated);
        QCOMPARE(ejector.ejected, (QStringList{broken, disc, disc}));
        QVERIFY2(said.contains(QStringLiteral("the disc in ") + broken +
                               QStringLiteral(": its disc could not be read; it was ejected. "
                                              "The watch goes on.")),
                 qPrintable(said));
        QVERIFY(said.contains(QStringLiteral("Reading the disc in ") + disc));
        QVERIFY(said.contains(QStringLiteral("Skipped the disc in ") + disc));
        QVERIFY(qAbs(formatDuration(probeJson(film)) - 2) < 0.5);
        // The copy went once its title was converted.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(film).fileName()});
    }

    // UDisks2 on the system bus tells of the insert.
    void aDiscToldByUDisksIsConverted()
    {
        qDBusRegisterMetaType<UDisksInterfaces>();
        qDBusRegisterMetaType<UDisksManagedObjects>();
        PrivateBus bus;
        const QString address = bus.start();
        QVERIFY(!address.isEmpty());
        const QString disc = makeOneTitleImage(m_work.path(), QStringLiteral("UDISKS_DISC"), 2);
        QVERIFY(!disc.isEmpty());
        FakeUDisks udisks(QDBusConnection::connectToBus(address, QStringLiteral("udisks")));
        udisks.addDrive(QStringLiteral("A"), dvdDrive(), QStringLiteral("sr0"), disc);
        QDBusConnection service = udisks.bus();
        QVERIFY(service.registerVirtualObject(QStringLiteral("/org/freedesktop/UDisks2"), &udisks));
        QVERIFY(service.registerService(kUDisksService));
        UDisksDiscArrivals arrivals(
            QDBusConnection::connectToBus(address, QStringLiteral("watch")));

        const QString out = m_work.filePath(QStringLiteral("udisks-films"));
        const QString film = out + QStringLiteral("/UDISKS_DISC - Title 01.mp4");
        WatchSetup setup;
        setup.drives = {disc};
        setup.convert.outputFolder = out;
        QString said;
        QTextStream err(&said);
        QString printed;
        QTextStream out_(&printed);
        Console console{out_, err};
        QCOMPARE(commonEntry(setup.convert, console, &setup.common), kExitOk);
        RecordingEjector ejector;
        Watch watch(setup, console, {}, &arrivals, &ejector);
        bool inserted = false;
        const int status = watchUntil(watch, [&] {
            // Once the watch knows the drives, the disc goes in.
            if (!inserted && udisks.listed() >= 1) {
                inserted = true;
                udisks.insert(QStringLiteral("A"), QStringLiteral("optical_dvd"));
            }
            err.flush();
            return QFileInfo::exists(film) || said.contains(QStringLiteral("Skipped"));
        });
        err.flush();
        QCOMPARE(status, kExitTerminated);
        QCOMPARE(ejector.ejected, QStringList{disc});
        QVERIFY2(said.contains(QStringLiteral("Reading the disc in ") + disc), qPrintable(said));
        QVERIFY(qAbs(formatDuration(probeJson(film)) - 2) < 0.5);
        QDBusConnection::disconnectFromBus(QStringLiteral("udisks"));
    }

    // Without UDisks2, each drive is asked in turn: a disc in its drive at the start is not told,
    // one that goes in afterwards is, once.
    void askingTheDrivesTellsEachInsertOnce()
    {
        QHash<QString, bool> holds{{QStringLiteral("/dev/sr0"), true},
                                   {QStringLiteral("/dev/sr1"), false}};
        int asked = 0;
        DriveStatusArrivals arrivals(
            {QStringLiteral("/dev/sr0"), QStringLiteral("/dev/sr1")},
            [&](const QString &device) {
                ++asked;
                return holds.value(device);
            },
            20);
        QSignalSpy told(&arrivals, &DiscArrivals::discInserted);
        holds[QStringLiteral("/dev/sr1")] = true;
        QVERIFY(told.wait(10000));
        QCOMPARE(told.takeFirst().at(0).toString(), QStringLiteral("/dev/sr1"));
        // Out, seen out, and in again: told again; the disc that stayed in is not told twice.
        holds[QStringLiteral("/dev/sr0")] = false;
        const int before = asked;
        QTRY_VERIFY_WITH_TIMEOUT(asked >= before + 4, 10000);
        holds[QStringLiteral("/dev/sr0")] = true;
        QVERIFY(told.wait(10000));
        QCOMPARE(told.takeFirst().at(0).toString(), QStringLiteral("/dev/sr0"));
        const int after = asked;
        QTRY_VERIFY_WITH_TIMEOUT(asked >= after + 4, 10000);
        QVERIFY(told.isEmpty());
    }

private:
    QTemporaryDir m_work;
};

QTEST_GUILESS_MAIN(WatchDrivesTest)
#include "tst_watchdrives.moc"
