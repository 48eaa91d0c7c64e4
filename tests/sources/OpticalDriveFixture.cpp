#include "OpticalDriveFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "OpticalDrives.h"

namespace {

void writeFile(const QString &path, const QByteArray &text, QIODevice::OpenMode mode = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | mode))
        file.write(text);
}

// The kernel's escaping of mountinfo fields.
QByteArray encodeMountField(const QString &field)
{
    QByteArray encoded = field.toUtf8();
    encoded.replace('\\', "\\134").replace(' ', "\\040").replace('\t', "\\011");
    return encoded.replace('\n', "\\012");
}

} // namespace

OpticalDriveFixture::OpticalDriveFixture() : m_previousRoot(systemRoot())
{
    QDir().mkpath(path(QStringLiteral("sys/block")));
    writeFile(path(QStringLiteral("proc/self/mountinfo")), {});
    setSystemRoot(m_dir.path());
}

OpticalDriveFixture::~OpticalDriveFixture()
{
    setSystemRoot(m_previousRoot);
}

void OpticalDriveFixture::addDevice(const QString &name, int scsiType)
{
    const QString number =
        QStringLiteral("%1:%2").arg(scsiType == 5 ? 11 : 8).arg(m_deviceNumbers.size());
    m_deviceNumbers.insert(name, number);
    const QString device = path(QStringLiteral("sys/block/") + name);
    writeFile(device + QStringLiteral("/dev"), number.toUtf8() + '\n');
    writeFile(device + QStringLiteral("/device/type"), QByteArray::number(scsiType) + '\n');
    touch(path(QStringLiteral("dev/") + name));
}

void OpticalDriveFixture::setMediumSize(const QString &device, qint64 sectors)
{
    writeFile(path(QStringLiteral("sys/block/") + device + QStringLiteral("/size")),
              QByteArray::number(sectors) + '\n');
}

void OpticalDriveFixture::addLabel(const QString &linkName, const QString &device)
{
    QDir().mkpath(path(QStringLiteral("dev/disk/by-label")));
    QFile::link(QStringLiteral("../../") + device,
                path(QStringLiteral("dev/disk/by-label/") + linkName));
}

QString OpticalDriveFixture::mount(const QString &device, const QString &mountPoint,
                                   const QString &fsRoot)
{
    const QString absolute = QDir::isAbsolutePath(mountPoint) ? mountPoint : path(mountPoint);
    QDir().mkpath(absolute);
    const QByteArray line = QByteArray::number(m_mountId) + " 1 " +
                            m_deviceNumbers.value(device).toUtf8() + ' ' +
                            encodeMountField(fsRoot) + ' ' + encodeMountField(absolute) +
                            " ro,relatime shared:1 - udf /dev/" + device.toUtf8() + " ro\n";
    ++m_mountId;
    writeFile(path(QStringLiteral("proc/self/mountinfo")), line, QIODevice::Append);
    return absolute;
}

void OpticalDriveFixture::addFstabEntry(const QString &device, const QString &mountPoint)
{
    QDir().mkpath(path(mountPoint));
    const QByteArray line = device.toUtf8() + ' ' + encodeMountField(path(mountPoint)) +
                            " udf,iso9660 user,noauto 0 0\n";
    writeFile(path(QStringLiteral("etc/fstab")), line, QIODevice::Append);
}

QString OpticalDriveFixture::path(const QString &relative) const
{
    return m_dir.path() + QLatin1Char('/') + relative;
}

void OpticalDriveFixture::touch(const QString &path)
{
    writeFile(path, {});
}
