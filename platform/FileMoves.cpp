/*
 * Asks about the name itself, without following a link there.
 */
#include "FileMoves.h"

#include <QFile>

#include <sys/stat.h>

bool pathTaken(const QString &path)
{
    struct stat facts;
    return ::lstat(QFile::encodeName(path).constData(), &facts) == 0;
}
