/*
 * Holds a non-blocking flock on a file opened for it, with the descriptor as the mark of
 * ownership, so closing that descriptor gives the lock up.
 */
#include "FileLock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::~FileLock()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool FileLock::tryLock(const QString &path)
{
    if (m_fd >= 0)
        return true;
    // Close-on-exec: a converter that outlives its run must not keep the run's lock.
    const int fd = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // EWOULDBLOCK means another holder; errno is read before close, which may change it.
        m_heldElsewhere = errno == EWOULDBLOCK;
        close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}
