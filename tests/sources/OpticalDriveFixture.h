#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A small tree of the files that the optical drive listing reads (sys/block, proc/self/mountinfo,
// dev/disk/by-label) in a temporary folder; the listing reads it while the fixture lives. Mount
// points are real folders, made under the fixture's folder.
class OpticalDriveFixture
{
public:
    OpticalDriveFixture();
    ~OpticalDriveFixture();
    OpticalDriveFixture(const OpticalDriveFixture &) = delete;
    OpticalDriveFixture &operator=(const OpticalDriveFixture &) = delete;

    // A block device; optical drives have the SCSI type 5, hard disks 0.
    void addDevice(const QString &name, int scsiType = 5);
    // The size sys/block gives the device's medium, in 512-byte sectors (0: no medium).
    void setMediumSize(const QString &device, qint64 sectors);
    // A link in dev/disk/by-label, named as udev names it (blanks as \x20).
    void addLabel(const QString &linkName, const QString &device);
    // Appends a mount of device's file system folder fsRoot at mountPoint, made a folder when
    // missing. A relative mountPoint lies in the fixture's folder. Returns the absolute mount
    // point.
    QString mount(const QString &device, const QString &mountPoint, const QString &fsRoot = "/");

    // Appends an etc/fstab line for device (as fstab names it, e.g. /dev/sr0 or LABEL=X) at
    // mountPoint, which lies in the fixture's folder and is made a folder.
    void addFstabEntry(const QString &device, const QString &mountPoint);

    // Path of a file or folder in the fixture's folder.
    QString path(const QString &relative) const;
    // Makes an empty file, with the folders above it.
    static void touch(const QString &path);

private:
    QTemporaryDir m_dir;
    QString m_previousRoot;
    QMap<QString, QString> m_deviceNumbers;
    int m_mountId = 100;
};
