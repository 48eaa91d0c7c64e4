#include "OutputFile.h"

#include "RunRecord.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// The text cut to at most bytes of UTF-8, at a character boundary.
QString cutToBytes(const QString &text, qsizetype bytes)
{
    QString cut = text;
    while (!cut.isEmpty() && cut.toUtf8().size() > bytes)
        cut.chop(cut.size() > 1 && cut.back().isLowSurrogate() ? 2 : 1);
    return cut;
}

// ".<stem>.partial-<run>-<n><ext>": hidden, the run's own, with the final name's extension so that
// the converter picks the same container, and within the file system's limit.
QString temporaryPath(const QString &finalPath)
{
    static std::atomic<int> counter{0};
    const qsizetype slash = finalPath.lastIndexOf(QLatin1Char('/'));
    const QString name = finalPath.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot <= 0 ? name : name.left(dot);
    const QString ext = dot <= 0 ? QString() : name.mid(dot);
    const QString tail = QStringLiteral(".partial-") + RunRecord::identity() + QLatin1Char('-') +
                         QString::number(++counter) + ext;
    const qsizetype room = OutputFile::kNameBytes - 1 - tail.toUtf8().size();
    return finalPath.left(slash + 1) + QLatin1Char('.') + cutToBytes(stem, room) + tail;
}

bool syncFolder(const QString &path)
{
    const int fd = open(QFile::encodeName(folderOf(path)).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = fsync(fd) == 0 || errno == EINVAL; // some shares cannot sync folders
    close(fd);
    return synced;
}

// Moves without replacing where the file system lacks RENAME_NOREPLACE: a new link fails where
// the name is taken; without links (FAT), the name is claimed by an exclusive create first and
// only that empty file of ours is replaced.
OutputFile::Placed moveByLink(const QByteArray &from, const QByteArray &to)
{
    if (link(from.constData(), to.constData()) == 0) {
        unlink(from.constData());
        return OutputFile::Placed::Moved;
    }
    if (errno == EEXIST)
        return OutputFile::Placed::Taken;
    if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP)
        return OutputFile::Placed::Failed;
    const int claim = open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (claim < 0)
        return errno == EEXIST ? OutputFile::Placed::Taken : OutputFile::Placed::Failed;
    close(claim);
    if (rename(from.constData(), to.constData()) == 0)
        return OutputFile::Placed::Moved;
    unlink(to.constData());
    return OutputFile::Placed::Failed;
}

} // namespace

OutputFile::OutputFile(const QString &finalPath) : m_temporary(temporaryPath(finalPath))
{
    // Listed before it exists, so that no end of the run leaves it unlisted. A run whose record
    // cannot be written still converts; only a crash of it would leave the file behind.
    RunRecord::instance().add(m_temporary);
    m_fd = open(QFile::encodeName(m_temporary).constData(),
                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        RunRecord::instance().drop(m_temporary);
    }
}

OutputFile::~OutputFile()
{
    remove();
}

bool OutputFile::write(const QByteArray &bytes)
{
    for (qsizetype done = 0; isOpen() && done < bytes.size();) {
        const ssize_t count = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count > 0) {
            done += count;
        } else if (count < 0 && errno != EINTR) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    return isOpen();
}

bool OutputFile::takeContentOf(OutputFile &other)
{
    if (!isOpen() || !other.isOpen() || !other.stillOurs())
        return false;
    if (rename(QFile::encodeName(other.m_temporary).constData(),
               QFile::encodeName(m_temporary).constData()) != 0)
        return false;
    close(m_fd);
    m_fd = other.m_fd;
    other.m_fd = -1;
    RunRecord::instance().drop(other.m_temporary);
    return true;
}

bool OutputFile::stillOurs() const
{
    struct stat made;
    struct stat there;
    return fstat(m_fd, &made) == 0 &&
           lstat(QFile::encodeName(m_temporary).constData(), &there) == 0 &&
           made.st_dev == there.st_dev && made.st_ino == there.st_ino;
}

OutputFile::Placed OutputFile::place(const QString &target, bool replace)
{
    if (!isOpen() || !stillOurs())
        return Placed::Failed;
    const QByteArray from = QFile::encodeName(m_temporary);
    const QByteArray to = QFile::encodeName(target);
    struct stat old;
    if (replace && lstat(to.constData(), &old) == 0 && S_ISREG(old.st_mode))
        fchmod(m_fd, old.st_mode & 07777);
    if (fsync(m_fd) != 0 || !syncFolder(m_temporary)) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return Placed::Failed;
    }
    Placed placed = Placed::Failed;
    if (replace) {
        placed = rename(from.constData(), to.constData()) == 0 ? Placed::Moved : Placed::Failed;
    } else if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(),
                         RENAME_NOREPLACE) == 0) {
        placed = Placed::Moved;
    } else if (errno == EEXIST) {
        placed = Placed::Taken;
    } else if (errno == EINVAL || errno == ENOSYS) {
        placed = moveByLink(from, to);
    }
    if (placed == Placed::Failed && m_error.isEmpty())
        m_error = QString::fromLocal8Bit(std::strerror(errno));
    if (placed != Placed::Moved)
        return placed;
    syncFolder(target);
    forget();
    return placed;
}

void OutputFile::remove()
{
    if (isOpen() && stillOurs())
        unlink(QFile::encodeName(m_temporary).constData());
    forget();
}

void OutputFile::forget()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        RunRecord::instance().drop(m_temporary);
    m_temporary.clear();
}
