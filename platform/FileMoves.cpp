/*
 * Renames files through direct system calls and tells a taken name apart from other failures. The
 * non-replacing move has three ways, tried in turn, and goes on to the next only when errno says
 * that the present one is not supported.
 */
#include "FileMoves.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool pathTaken(const QString &path)
{
    struct stat facts;
    return ::lstat(QFile::encodeName(path).constData(), &facts) == 0;
}

MoveResult moveWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return MoveResult::Moved;
    if (errno == EEXIST)
        return MoveResult::Taken;
    // EINVAL comes from a file system that does not know the flag, ENOSYS from a kernel without
    // the call; another error, such as EACCES, is final and skips the fallbacks.
    if (errno != EINVAL && errno != ENOSYS)
        return MoveResult::Failed;
    // A file system without that rename: a new link fails where the name is taken.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return MoveResult::Moved;
    }
    if (errno == EEXIST)
        return MoveResult::Taken;
    if (errno != EPERM && errno != ENOSYS)
        return MoveResult::Failed;
    // Nor links (FAT): the name is looked at just before the rename.
    if (pathTaken(to))
        return MoveResult::Taken;
    return ::rename(source.constData(), target.constData()) == 0 ? MoveResult::Moved
                                                                 : MoveResult::Failed;
}

bool moveReplacing(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
