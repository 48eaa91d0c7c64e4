/*
 * Names snapshots after title and time, counting up until a name is free.
 */
#include "SnapshotNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isTaken(const QString &path)
{
    // A dangling link counts as taken: writing through it would create a file elsewhere.
    const QFileInfo info(path);
    // exists() follows links, so only the second test catches a dangling one.
    return info.exists() || info.isSymLink();
}

} // namespace

QString nextSnapshotPath(const QString &folder, const QString &titlePath, const QDateTime &when,
                         const QStringList &reserved)
{
    // Only the last extension is dropped: "film.part1.mkv" gives "film.part1".
    const QString stem =
        QDir(folder).filePath(QFileInfo(titlePath).completeBaseName() + QLatin1Char('-') +
                              when.toString(QStringLiteral("yyyyMMdd-hhmmss")));
    for (int n = 1;; ++n) {
        const QString path = stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".png");
        if (!isTaken(path) && !reserved.contains(path))
            return path;
    }
}
