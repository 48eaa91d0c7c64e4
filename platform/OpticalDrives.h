#pragma once

#include <QString>
#include <QStringList>

// Optical drives as the kernel reports them: block devices whose SCSI type is 5 (CD/DVD) in
// <root>/sys/block, their mounts from <root>/proc/self/mountinfo and their volume labels from
// <root>/dev/disk/by-label. The root is empty (the real system) unless tests point it at a
// fixture tree; it holds for the whole process.
void setSystemRoot(const QString &root);
QString systemRoot();

// The number of optical drives, with or without a medium.
int CountOpticalDrives();
// The device nodes of the optical drives (<root>/dev/sr0, ...), with or without a medium, in
// device-name order.
QStringList OpticalDriveDevices();

// Fills roots with the mount points of the optical drives that hold a readable medium, or with
// the device node (<root>/dev/sr0) of a drive whose medium is not mounted, in device-name order
// (sr0, sr1, ..., sr10), and names with their volume labels ("" when none).
void EnumerateDiscDrives(QStringList &roots, QStringList &names);

// True when the mount that holds path (the longest mount point that contains it) is the mount of
// an optical drive, or when path lies in the place that <root>/etc/fstab gives an optical drive
// (also while the drive is empty).
bool IsOnOpticalDrive(const QString &path);
