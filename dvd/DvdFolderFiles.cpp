#include "DvdFolderFiles.h"

#include <QDir>
#include <QFileInfo>

QString videoTsFolder(const QString &source)
{
    const QFileInfo info(source);
    if (!info.isDir())
        return QString();
    if (info.fileName().compare(QStringLiteral("VIDEO_TS"), Qt::CaseInsensitive) == 0)
        return info.absoluteFilePath();
    const QDir folder(info.absoluteFilePath());
    for (const QString &child : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (child.compare(QStringLiteral("VIDEO_TS"), Qt::CaseInsensitive) == 0)
            return folder.filePath(child);
    }
    return QString();
}
