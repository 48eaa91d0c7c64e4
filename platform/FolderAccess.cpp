/*
 * Finds out whether a folder takes new files by making a probe file in it and removing it again.
 * One check leaves a missing folder missing and answers yes or no; the other creates the missing
 * levels and passes on the system's reason.
 */
#include "FolderAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

bool canWriteInFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(folder + QStringLiteral("/.orvex-write-check-XXXXXX"));
    return probe.open();
}

QString folderWriteProblem(const QString &folder)
{
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Made one level at a time, so that the level that cannot be made gives its reason.
    QString path;
    for (const QString &part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        // EEXIST also covers a plain file at this level; the next step then fails with ENOTDIR.
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
            return QString::fromLocal8Bit(std::strerror(errno));
    }
    QByteArray probe = QFile::encodeName(path + QStringLiteral("/.orvex-write-check-XXXXXX"));
    // mkstemp fills in the X's within probe, which unlink needs below.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.constData());
    return QString();
}
