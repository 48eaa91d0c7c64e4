#include "DvdsInFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isDvdFolder(const QString &folder)
{
    const QDir dir(folder);
    const QFileInfoList top = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : top) {
        if (entry.isDir() &&
            entry.fileName().compare(QLatin1String("VIDEO_TS"), Qt::CaseInsensitive) == 0)
            return true;
        if (entry.isFile() &&
            entry.fileName().compare(QLatin1String("VIDEO_TS.IFO"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QStringList dvdsInFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir() || isDvdFolder(folder))
        return {};
    QStringList dvds;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const bool image = entry.isFile() &&
                           entry.suffix().compare(QLatin1String("iso"), Qt::CaseInsensitive) == 0;
        if (image || (entry.isDir() && isDvdFolder(entry.filePath())))
            dvds << entry.filePath();
    }
    return dvds;
}
