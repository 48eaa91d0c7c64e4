#include "FolderAccess.h"

#include <QFileInfo>
#include <QTemporaryFile>

bool canWriteInFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(folder + QStringLiteral("/.orvex-write-check-XXXXXX"));
    return probe.open();
}
