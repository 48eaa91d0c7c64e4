#include "UserFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString folderOrHome(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    return path.isEmpty() ? QDir::homePath() : path;
}

} // namespace

QString documentsFolder()
{
    // A fresh account may have no Documents folder yet; files then go below the home folder.
    const QString path = folderOrHome(QStandardPaths::DocumentsLocation);
    return QDir(path).exists() ? path : QDir::homePath();
}

QString picturesFolder()
{
    return folderOrHome(QStandardPaths::PicturesLocation);
}

QString applicationDataFolder()
{
    return folderOrHome(QStandardPaths::GenericDataLocation);
}
