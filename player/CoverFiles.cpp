/*
 * Claims a numbered name by trying hard links in turn, so the file system itself decides what is
 * taken: with 1 and 2 held, the third try returns 3.
 */
#include "CoverFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <unistd.h>

QString linkAsNewFile(const QString &from, const QString &folder, const QString &stem)
{
    const QByteArray source = QFile::encodeName(from);
    for (int n = 1;; ++n) {
        const QString path =
            QDir(folder).filePath(stem + QLatin1Char('-') + QString::number(n) + ".png");
        // link() neither follows nor replaces what is at the new name.
        if (::link(source.constData(), QFile::encodeName(path).constData()) == 0)
            return path;
        if (errno != EEXIST)
            return {};
    }
}
