/*
 * Looks up the user's standard folders through Qt and falls back to the home folder where Qt names
 * none.
 */
#include "SpecialFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString folderOrHome(QStandardPaths::StandardLocation location)
{
    // The path may not exist yet, as writableLocation does not create it.
    const QString path = QStandardPaths::writableLocation(location);
    return path.isEmpty() ? QDir::homePath() : path;
}

} // namespace

QString documentsFolder()
{
    return folderOrHome(QStandardPaths::DocumentsLocation);
}

QString picturesFolder()
{
    return folderOrHome(QStandardPaths::PicturesLocation);
}

QString applicationDataFolder()
{
    return folderOrHome(QStandardPaths::GenericDataLocation);
}
