/*
 * Uses one flock in two strengths: a non-blocking exclusive try decides who is first, and a shared
 * lock then lets instances coexist until their descriptors close.
 */
#include "InstanceLock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int lockFile(int fd, int operation)
{
    int result;
    do {
        result = flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

InstanceLock::InstanceLock(const QString &path)
{
    m_fd = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    m_alone = lockFile(m_fd, LOCK_EX | LOCK_NB) == 0;
    if (!m_alone)
        lockFile(m_fd, LOCK_SH); // waits while the first instance tidies up
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        close(m_fd);
}

void InstanceLock::share()
{
    // flock on the same descriptor converts the exclusive lock, which lets instances waiting in
    // their constructor go on.
    if (m_fd >= 0 && m_alone)
        lockFile(m_fd, LOCK_SH);
}
