/*
 * Keeps one locked file per process that lists its temporaries, so that a later run can tell by
 * the lock whether their maker still lives. The first call of instance() makes the file, and add()
 * and drop() rewrite it under a mutex. removeDeadRuns() tries the lock of each record it can open;
 * where it gets it, it deletes the listed files that pass removeTemporary()'s checks, then the
 * record. The lock lasts as long as m_fd is open.
 */
#include "RunRecord.h"

#include "UserFolders.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kRecordSuffix = QStringLiteral(".run");
// A host name may be 64 bytes; a part of it tells hosts apart well enough beside the random part.
constexpr qsizetype kHostBytes = 24;

QString recordFolder()
{
    const QString folder = applicationDataFolder() + QStringLiteral("/Zudoz Evoridode/runs");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString hostPart()
{
    // Zero-filled and one byte longer than gethostname may use, so a cut name still ends in a
    // null.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return QStringLiteral("host");
    QString host;
    for (const char c : QByteArray(name).left(kHostBytes)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-';
        // The result goes into file names, so a slash or dot must not pass: "my.host" gives
        // "my_host".
        host += plain ? QLatin1Char(c) : QLatin1Char('_');
    }
    return host.isEmpty() ? QStringLiteral("host") : host;
}

bool lockNow(int fd)
{
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Removes one temporary a dead run named, only in the folder the record names, only a file of
// ours that carries the run's identity in its name, never through a link.
void removeTemporary(const QString &path, const QString &identity)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return;
    const QByteArray name = QFile::encodeName(path.mid(slash + 1));
    // With the identity pc-812-9f3a, ".film.partial-pc-812-9f3a-1.mkv" passes and "film.mkv" does
    // not.
    if (!name.startsWith('.') || !name.contains(QFile::encodeName(QStringLiteral(".partial-") + identity)))
        return;
    // The check and the removal both go through this descriptor, so they act on the same folder
    // even if its path changes meanwhile.
    const int folder =
        open(QFile::encodeName(path.left(slash)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    struct stat facts;
    if (fstatat(folder, name.constData(), &facts, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(facts.st_mode) && facts.st_uid == geteuid())
        unlinkat(folder, name.constData(), 0);
    close(folder);
}

} // namespace

QString RunRecord::identity()
{
    // Made once per process; the random part keeps a reused process number from matching an older
    // record.
    static const QString id = hostPart() + QLatin1Char('-') + QString::number(getpid()) +
                              QLatin1Char('-') +
                              QString::number(QRandomGenerator::system()->generate(), 16);
    return id;
}

RunRecord &RunRecord::instance()
{
    static RunRecord record;
    return record;
}

RunRecord::RunRecord()
{
    // Made under another name and locked before it takes its own, so that a clean-up never finds
    // it unlocked.
    const QString path = recordFolder() + QLatin1Char('/') + identity() + kRecordSuffix;
    const QByteArray fresh = QFile::encodeName(path + QStringLiteral(".new"));
    m_fd = open(fresh.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    // The lock belongs to the open file, not to its name, so it survives the rename.
    if (!lockNow(m_fd) || rename(fresh.constData(), QFile::encodeName(path).constData()) != 0) {
        unlink(fresh.constData());
        close(m_fd);
        m_fd = -1;
    }
}

RunRecord::~RunRecord()
{
    if (m_fd < 0)
        return;
    // A record that still lists files stays behind, unlocked, for a later removeDeadRuns().
    if (m_temporaries.isEmpty())
        QFile::remove(recordFolder() + QLatin1Char('/') + identity() + kRecordSuffix);
    close(m_fd);
}

bool RunRecord::add(const QString &temporary)
{
    std::lock_guard lock(m_lock);
    m_temporaries << temporary;
    return rewrite();
}

void RunRecord::drop(const QString &temporary)
{
    std::lock_guard lock(m_lock);
    if (m_temporaries.removeOne(temporary))
        rewrite();
}

// Callers hold m_lock.
bool RunRecord::rewrite()
{
    if (m_fd < 0)
        return false;
    const QByteArray text = QFile::encodeName(m_temporaries.join(QLatin1Char('\n')));
    // Emptied first, so that a shorter list leaves no end of the longer one behind it.
    return ftruncate(m_fd, 0) == 0 &&
           pwrite(m_fd, text.constData(), size_t(text.size()), 0) == text.size() &&
           fdatasync(m_fd) == 0;
}

void RunRecord::removeDeadRuns()
{
    const QDir folder(recordFolder());
    for (const QString &name : folder.entryList({QLatin1Char('*') + kRecordSuffix}, QDir::Files)) {
        const QString path = folder.filePath(name);
        const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // This process's own record fails here too: flock treats a second open of the file as
        // another holder.
        if (lockNow(fd)) {
            const QString identity = name.chopped(kRecordSuffix.size());
            QFile record;
            // DontCloseHandle keeps fd, and the lock with it, until the close below.
            if (record.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
                const QString text = QFile::decodeName(record.read(1 << 20));
                for (const QString &temporary : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    removeTemporary(temporary, identity);
            }
            unlink(QFile::encodeName(path).constData());
        }
        close(fd);
    }
}
