/*
 * Checks how optical drives are listed and how a path is assigned to one, on a made-up system tree
 * instead of the machine's own. Each test builds an OpticalDriveFixture, fills it with devices,
 * labels, mounts and fstab lines, and then calls EnumerateDiscDrives() or IsOnOpticalDrive(). The
 * fixture is not passed to these functions: they find its tree through a shared system root, so it
 * must exist before the call and live until the call returns. The listing tests compare two
 * parallel lists, while the path test runs a table of paths against one layout of mounts.
 */
#include <QFile>
#include <QTest>

#include "OpticalDriveFixture.h"
#include "OpticalDrives.h"

namespace {

// The lists run in parallel: names[i] is the label of the disc at roots[i], and a disc without a
// label has an empty name so that the positions still match.
struct Drives
{
    QStringList roots;
    QStringList names;
};

// Starts from empty lists, because EnumerateDiscDrives() appends to what it is given.
Drives listDrives()
{
    Drives drives;
    EnumerateDiscDrives(drives.roots, drives.names);
    return drives;
}

// Mounts device at mountPoint with one file on it, as a disc in a drive.
QString insertDisc(OpticalDriveFixture &fixture, const QString &device, const QString &mountPoint)
{
    const QString root = fixture.mount(device, mountPoint);
    // The file matters: a disc that is mounted but shows nothing is left out of the list.
    OpticalDriveFixture::touch(root + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO"));
    return root;
}

} // namespace

class OpticalDrivesTest final : public QObject
{
    Q_OBJECT

private slots:
    void listsDiscsInDeviceNameOrderWithTheirLabels()
    {
        OpticalDriveFixture fixture;
        // Added out of order, with a hard disk (type 0) among the drives, so the result cannot owe
        // its order to the order of creation.
        for (const QString device : {"sr10", "sda", "sr2", "sr0"})
            fixture.addDevice(device, device.startsWith(QLatin1String("sr")) ? 5 : 0);
        // The doubled backslash puts a literal \x20 into the link name, which the listing has to
        // turn back into a blank.
        fixture.addLabel(QStringLiteral("MY\\x20MOVIE"), QStringLiteral("sr2"));
        fixture.addLabel(QStringLiteral("DATA"), QStringLiteral("sda"));
        fixture.addLabel(QStringLiteral("ZEHN"), QStringLiteral("sr10"));
        const QString sr10 = insertDisc(fixture, QStringLiteral("sr10"), QStringLiteral("m/ten"));
        const QString sda = insertDisc(fixture, QStringLiteral("sda"), QStringLiteral("m/disk"));
        const QString sr2 = insertDisc(fixture, QStringLiteral("sr2"), QStringLiteral("m/two"));
        const QString sr0 = insertDisc(fixture, QStringLiteral("sr0"), QStringLiteral("m/zero"));

        const Drives drives = listDrives();
        // The order follows the number in the device name: 0, 2, 10. A plain comparison of strings
        // would put sr10 before sr2. The disk sda is missing although it is mounted, labelled and
        // holds a VIDEO_TS folder.
        QCOMPARE(drives.roots, (QStringList{sr0, sr2, sr10}));
        QCOMPARE(drives.names, (QStringList{"", "MY MOVIE", "ZEHN"}));
    }

    void noOpticalDriveListsNothing()
    {
        OpticalDriveFixture fixture;
        fixture.addDevice(QStringLiteral("sda"), 0);
        // The disk carries the same DVD file as a disc would, so only its device type can keep it
        // off the list.
        insertDisc(fixture, QStringLiteral("sda"), QStringLiteral("m/disk"));
        const Drives drives = listDrives();
        QVERIFY(drives.roots.isEmpty());
        QVERIFY(drives.names.isEmpty());
    }

    void drivesWithoutAReadableMediumAreLeftOut()
    {
        OpticalDriveFixture fixture;
        // No medium size is set for it either, so there is no sign of a disc to be listed by its
        // device node.
        fixture.addDevice(QStringLiteral("sr0")); // no disc: not mounted
        fixture.addDevice(QStringLiteral("sr1")); // a blank or unreadable disc: nothing to list
        fixture.mount(QStringLiteral("sr1"), QStringLiteral("m/blank"));
        fixture.addDevice(QStringLiteral("sr2")); // only a folder of the disc is mounted
        fixture.mount(QStringLiteral("sr2"), QStringLiteral("m/part"), QStringLiteral("/VIDEO_TS"));
        // Even with a title file in view the drive is left out, because the mount shows a folder
        // of the disc and not its root.
        OpticalDriveFixture::touch(fixture.path(QStringLiteral("m/part/VTS_01_1.VOB")));
        fixture.addDevice(QStringLiteral("sr3"));
        const QString sr3 = insertDisc(fixture, QStringLiteral("sr3"), QStringLiteral("m/full"));

        QCOMPARE(listDrives().roots, QStringList{sr3});
    }

    // libdvdread reads a disc that is not mounted through the drive's device node.
    void unmountedDiscsAreListedByTheirDeviceNode()
    {
        OpticalDriveFixture fixture;
        fixture.addDevice(QStringLiteral("sr0"));
        fixture.setMediumSize(QStringLiteral("sr0"), 0); // empty
        fixture.addDevice(QStringLiteral("sr1"));
        // In sectors of 512 bytes this is about 4.6 GB; what counts here is that it is not 0,
        // which tells a drive with a disc from an empty one.
        fixture.setMediumSize(QStringLiteral("sr1"), 9000000);
        fixture.addLabel(QStringLiteral("FILM"), QStringLiteral("sr1"));
        fixture.addDevice(QStringLiteral("sr2"));
        fixture.setMediumSize(QStringLiteral("sr2"), 9000000);
        // Has both a medium and a mount, and must appear once, by its mount point rather than its
        // device node.
        const QString sr2 = insertDisc(fixture, QStringLiteral("sr2"), QStringLiteral("m/two"));

        const Drives drives = listDrives();
        // Device nodes and mount points share one list in device order, and the label is found for
        // an unmounted disc too.
        QCOMPARE(drives.roots, (QStringList{fixture.path(QStringLiteral("dev/sr1")), sr2}));
        QCOMPARE(drives.names, (QStringList{"FILM", ""}));
    }

    void mountPointsWithEscapedCharactersAreDecoded()
    {
        OpticalDriveFixture fixture;
        fixture.addDevice(QStringLiteral("sr0"));
        // The name holds a blank, a backslash and a tab, which mountinfo writes as \040, \134 and
        // \011. The digit after the backslash makes the escaped form \1341, where only the first
        // three digits belong to the escape.
        const QString root =
            insertDisc(fixture, QStringLiteral("sr0"), QStringLiteral("media/My Disc\\1\t"));
        const Drives drives = listDrives();
        QCOMPARE(drives.roots, QStringList{root});
        // Shows that the decoded path really opens the folder, beyond being equal as text.
        QVERIFY(QFile::exists(drives.roots.first() + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO")));
    }

    void listAppendsToTheCallersSequences()
    {
        OpticalDriveFixture fixture;
        fixture.addDevice(QStringLiteral("sr0"));
        fixture.addLabel(QStringLiteral("DISC"), QStringLiteral("sr0"));
        const QString root = insertDisc(fixture, QStringLiteral("sr0"), QStringLiteral("m/d"));
        // Both lists start with an entry of the caller, which has to stay in front and unchanged.
        QStringList roots{QStringLiteral("earlier")};
        QStringList names{QStringLiteral("earlier")};
        EnumerateDiscDrives(roots, names);
        QCOMPARE(roots, (QStringList{"earlier", root}));
        QCOMPARE(names, (QStringList{"earlier", "DISC"}));
    }

    void missingSystemFilesListNothing()
    {
        OpticalDriveFixture fixture;
        // Points the system root at a folder that does not exist, so neither the devices nor the
        // mounts can be read. Both functions must then answer with nothing and false.
        setSystemRoot(fixture.path(QStringLiteral("nowhere")));
        QVERIFY(listDrives().roots.isEmpty());
        QVERIFY(!IsOnOpticalDrive(fixture.path(QStringLiteral("x"))));
    }

    void pathIsOnOpticalDriveByTheMountThatHoldsIt_data()
    {
        // The paths are relative to the fixture's folder; the mounts they refer to are laid out in
        // the test function below, so a row and the layout have to be changed together.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");

        QTest::newRow("the disc's mount point") << "media/cdrom" << true;
        QTest::newRow("a folder on the disc") << "media/cdrom/VIDEO_TS" << true;
        QTest::newRow("a missing folder on the disc") << "media/cdrom/out/new" << true;
        QTest::newRow("a path that climbs back onto the disc") << "home/../media/cdrom/x" << true;
        QTest::newRow("a link into the disc") << "home/disc/VIDEO_TS" << true;
        QTest::newRow("a disk mounted below the disc") << "media/cdrom/inner/out" << false;
        // The mount point must match by whole path parts: media/cdrom is a prefix of the text
        // media/cdrom2 but not a folder above it.
        QTest::newRow("a name that only begins like the mount point") << "media/cdrom2" << false;
        QTest::newRow("a home folder") << "home/out" << false;
        QTest::newRow("a drive without a disc, where fstab puts it") << "media/cdrom1/out" << true;
        QTest::newRow("a drive named in fstab by a link") << "media/dvd/out" << true;
        QTest::newRow("a drive named in fstab by its label") << "media/labelled/out" << true;
        QTest::newRow("a disk in fstab") << "media/data/out" << false;
        QTest::newRow("a disk mounted where fstab puts a drive") << "media/usb/out" << false;
        QTest::newRow("a disk mounted over a disc") << "media/covered/out" << false;
        QTest::newRow("a disc mounted over a disk") << "media/uncovered/out" << true;
        QTest::newRow("a disc folder mounted elsewhere") << "media/bound/out" << true;
        QTest::newRow("the empty path") << "" << false;
    }

    void pathIsOnOpticalDriveByTheMountThatHoldsIt()
    {
        QFETCH(QString, path);
        QFETCH(bool, expected);

        OpticalDriveFixture fixture;
        for (const QString device : {"sr0", "sr1", "sr2", "sr3"})
            fixture.addDevice(device);
        for (const QString device : {"sda1", "sda2", "sda3", "sda4"})
            fixture.addDevice(device, 0);
        // An absolute mount point, so it stays outside the fixture's folder. It makes a hard disk
        // hold each path that has no closer mount or fstab entry.
        fixture.mount(QStringLiteral("sda1"), QStringLiteral("/"));
        fixture.mount(QStringLiteral("sr0"), QStringLiteral("media/cdrom"));
        // media/cdrom/inner/out lies below this mount and below the disc's; the deeper one
        // decides, hence false.
        fixture.mount(QStringLiteral("sda2"), QStringLiteral("media/cdrom/inner"));
        QDir().mkpath(fixture.path(QStringLiteral("media/cdrom2")));
        fixture.addFstabEntry(QStringLiteral("# /dev/sr0 media/commented"), QStringLiteral("x"));
        fixture.addFstabEntry(QStringLiteral("/dev/sr1"), QStringLiteral("media/cdrom1"));
        QDir().mkpath(fixture.path(QStringLiteral("dev")));
        // The link target is relative to dev, so dev/cdrom leads to dev/sr1, and the fstab entry
        // for /dev/cdrom has to be followed to that drive.
        QVERIFY(QFile::link(QStringLiteral("sr1"), fixture.path(QStringLiteral("dev/cdrom"))));
        fixture.addFstabEntry(QStringLiteral("/dev/cdrom"), QStringLiteral("media/dvd"));
        // LABEL=MOVIE in the next line names no device; it leads to sr1 only through this label
        // link.
        fixture.addLabel(QStringLiteral("MOVIE"), QStringLiteral("sr1"));
        fixture.addFstabEntry(QStringLiteral("LABEL=MOVIE"), QStringLiteral("media/labelled"));
        fixture.addFstabEntry(QStringLiteral("/dev/sda2"), QStringLiteral("media/data"));
        fixture.addFstabEntry(QStringLiteral("/dev/sr1"), QStringLiteral("media/usb"));
        // fstab gives this folder to sr1, but the disk is what is mounted there now, and a real
        // mount outranks fstab.
        fixture.mount(QStringLiteral("sda4"), QStringLiteral("media/usb"));
        // Where two mounts share a folder, the later one hides the earlier, so the order of these
        // four calls matters: media/covered ends up on the disk sda3, media/uncovered on the disc
        // sr2.
        fixture.mount(QStringLiteral("sr1"), QStringLiteral("media/covered"));
        fixture.mount(QStringLiteral("sda3"), QStringLiteral("media/covered"));
        fixture.mount(QStringLiteral("sda4"), QStringLiteral("media/uncovered"));
        fixture.mount(QStringLiteral("sr2"), QStringLiteral("media/uncovered"));
        // A mounted folder of a disc is enough for a path to be on the drive, whereas the listing
        // of discs leaves such a mount out.
        fixture.mount(QStringLiteral("sr3"), QStringLiteral("media/bound"),
                      QStringLiteral("/VIDEO_TS"));
        QDir().mkpath(fixture.path(QStringLiteral("home")));
        // home/disc/VIDEO_TS looks like a path on the home disk and is on the disc only once this
        // link is resolved.
        QVERIFY(QFile::link(fixture.path(QStringLiteral("media/cdrom")),
                            fixture.path(QStringLiteral("home/disc"))));
        QDir().mkpath(fixture.path(QStringLiteral("media/cdrom/VIDEO_TS")));

        // The empty path is passed as it is; joined to the fixture's folder it would no longer be
        // empty.
        QCOMPARE(IsOnOpticalDrive(path.isEmpty() ? path : fixture.path(path)), expected);
    }
};

// Creates a QCoreApplication, as nothing here needs a display.
QTEST_GUILESS_MAIN(OpticalDrivesTest)
#include "tst_opticaldrives.moc"
