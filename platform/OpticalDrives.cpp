#include "OpticalDrives.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <tuple>

namespace {

QString g_systemRoot;

constexpr QLatin1String kOpticalScsiType("5");

struct BlockDevice
{
    QString name;   // as in /sys/block, e.g. sr0
    QString number; // major:minor, as mountinfo names the device
};

struct Mount
{
    QString number; // major:minor of the mounted device
    QString root;   // the folder of the device's file system that is mounted here
    QString mountPoint;
};

QString readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// mountinfo writes blanks, tabs, newlines and backslashes of its fields as \ooo.
QString decodeMountField(const QByteArray &field)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctalDigit(field[i + 1]) &&
            isOctalDigit(field[i + 2]) && isOctalDigit(field[i + 3])) {
            bytes += char(field.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            bytes += field[i];
        }
    }
    return QString::fromUtf8(bytes);
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// udev writes blanks, slashes and other unsafe bytes of label link names as \xhh.
QString decodeLabel(const QString &linkName)
{
    const QByteArray field = QFile::encodeName(linkName);
    QByteArray bytes;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] == 'x' &&
            isHexDigit(field[i + 2]) && isHexDigit(field[i + 3])) {
            bytes += char(field.mid(i + 2, 2).toInt(nullptr, 16));
            i += 3;
        } else {
            bytes += field[i];
        }
    }
    return QString::fromUtf8(bytes);
}

// Orders sr2 before sr10: by the name without its trailing number, then by that number.
std::tuple<QString, qulonglong, QString> deviceOrderKey(const QString &name)
{
    qsizetype digitsStart = name.size();
    while (digitsStart > 0 && name[digitsStart - 1].isDigit())
        --digitsStart;
    return {name.left(digitsStart), name.mid(digitsStart).toULongLong(), name};
}

QList<BlockDevice> readOpticalDrives()
{
    const QString sysBlock = g_systemRoot + QStringLiteral("/sys/block");
    QList<BlockDevice> drives;
    const QStringList names =
        QDir(sysBlock).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString device = sysBlock + QLatin1Char('/') + name;
        if (readTrimmed(device + QStringLiteral("/device/type")) == kOpticalScsiType)
            drives.append({name, readTrimmed(device + QStringLiteral("/dev"))});
    }
    std::sort(drives.begin(), drives.end(), [](const BlockDevice &a, const BlockDevice &b) {
        return deviceOrderKey(a.name) < deviceOrderKey(b.name);
    });
    return drives;
}

QList<Mount> readMounts()
{
    QFile file(g_systemRoot + QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Mount> mounts;
    // id parent major:minor root mount-point options ...
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 5)
            mounts.append({QString::fromLatin1(fields[2]), decodeMountField(fields[3]),
                           decodeMountField(fields[4])});
    }
    return mounts;
}

// Device name (sr0) to volume label, from the links of the by-label folder.
QHash<QString, QString> readLabels()
{
    const QString byLabel = g_systemRoot + QStringLiteral("/dev/disk/by-label");
    QHash<QString, QString> labels;
    const QStringList links =
        QDir(byLabel).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &link : links) {
        const QString target = QFileInfo(byLabel + QLatin1Char('/') + link).symLinkTarget();
        if (!target.isEmpty())
            labels.insert(QFileInfo(target).fileName(), decodeLabel(link));
    }
    return labels;
}

// The device name (sr0) that an fstab device field names, through the links of /dev.
QString fstabDeviceName(const QString &field)
{
    QString link;
    if (field.startsWith(QLatin1String("/dev/")))
        link = g_systemRoot + field;
    else if (field.startsWith(QLatin1String("LABEL=")))
        link = g_systemRoot + QStringLiteral("/dev/disk/by-label/") + field.mid(6);
    else if (field.startsWith(QLatin1String("UUID=")))
        link = g_systemRoot + QStringLiteral("/dev/disk/by-uuid/") + field.mid(5);
    else
        return {};
    const QFileInfo info(link);
    return QFileInfo(info.isSymLink() ? info.symLinkTarget() : link).fileName();
}

// Where fstab mounts the optical drives: their place also while no disc is in them.
QStringList readFstabOpticalMountPoints(const QList<BlockDevice> &drives)
{
    QFile file(g_systemRoot + QStringLiteral("/etc/fstab"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList mountPoints;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || fields[0].startsWith('#'))
            continue;
        const QString name = fstabDeviceName(decodeMountField(fields[0]));
        const bool optical = std::any_of(drives.begin(), drives.end(),
                                         [&](const BlockDevice &d) { return d.name == name; });
        if (optical)
            mountPoints.append(QDir::cleanPath(decodeMountField(fields[1])));
    }
    return mountPoints;
}

QString mountPointOf(const BlockDevice &drive, const QList<Mount> &mounts)
{
    for (const Mount &mount : mounts) {
        if (mount.number == drive.number && mount.root == QLatin1String("/"))
            return mount.mountPoint;
    }
    return {};
}

// The kernel gives an empty drive a size of 0.
bool holdsMedium(const BlockDevice &drive)
{
    return readTrimmed(g_systemRoot + QStringLiteral("/sys/block/") + drive.name +
                       QStringLiteral("/size"))
               .toLongLong() > 0;
}

bool holdsAnyEntry(const QString &folder)
{
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return entries.hasNext();
}

bool mountPointContains(const QString &mountPoint, const QString &path)
{
    return mountPoint == QLatin1String("/") || path == mountPoint ||
           path.startsWith(mountPoint + QLatin1Char('/'));
}

} // namespace

void setSystemRoot(const QString &root)
{
    g_systemRoot = root;
}

QString systemRoot()
{
    return g_systemRoot;
}

int CountOpticalDrives()
{
    return int(readOpticalDrives().size());
}

QStringList OpticalDriveDevices()
{
    QStringList devices;
    for (const BlockDevice &drive : readOpticalDrives())
        devices << g_systemRoot + QStringLiteral("/dev/") + drive.name;
    return devices;
}

void EnumerateDiscDrives(QStringList &roots, QStringList &names)
{
    const QList<Mount> mounts = readMounts();
    const QHash<QString, QString> labels = readLabels();
    for (const BlockDevice &drive : readOpticalDrives()) {
        QString root = mountPointOf(drive, mounts);
        if (root.isEmpty() && holdsMedium(drive))
            root = g_systemRoot + QStringLiteral("/dev/") + drive.name;
        else if (root.isEmpty() || !holdsAnyEntry(root))
            continue;
        roots.append(root);
        names.append(labels.value(drive.name));
    }
}

bool IsOnOpticalDrive(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Links are followed, so a link that leads onto a disc counts as the disc.
    const QFileInfo info(path);
    QString target = info.canonicalFilePath();
    if (target.isEmpty())
        target = QDir::cleanPath(info.absoluteFilePath());

    // Of mounts stacked on one mount point, the last one listed is the visible one.
    const QList<Mount> mounts = readMounts();
    const Mount *holder = nullptr;
    for (const Mount &mount : mounts) {
        if (mountPointContains(mount.mountPoint, target) &&
            (!holder || mount.mountPoint.size() >= holder->mountPoint.size()))
            holder = &mount;
    }
    const QList<BlockDevice> drives = readOpticalDrives();
    // A drive's place in fstab counts even while the drive is empty and nothing is mounted there.
    for (const QString &mountPoint : readFstabOpticalMountPoints(drives)) {
        if (mountPointContains(mountPoint, target) &&
            (!holder || mountPoint.size() > holder->mountPoint.size()))
            return true;
    }
    if (!holder)
        return false;
    return std::any_of(drives.begin(), drives.end(),
                       [&](const BlockDevice &drive) { return drive.number == holder->number; });
}
