/*
 * Checks for a block device through stat, which follows symbolic links, and opens the tray with
 * one ioctl, turning a failure into a message.
 */
#include "DiscEjector.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

bool DriveEjector::canEject(const QString &source) const
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(source).constData(), &status) == 0 && S_ISBLK(status.st_mode);
}

bool DriveEjector::eject(const QString &device, QString *error)
{
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const bool ejected = fd >= 0 && ::ioctl(fd, CDROMEJECT, 0) == 0;
    // Kept before close, which may overwrite errno; it holds the reason of whichever call failed,
    // open or ioctl.
    const int cause = errno;
    if (fd >= 0)
        ::close(fd);
    if (!ejected)
        *error = QStringLiteral("The disc in \"%1\" could not be ejected: %2.")
                     .arg(QDir::toNativeSeparators(device),
                          QString::fromLocal8Bit(std::strerror(cause)));
    return ejected;
}
