#pragma once

#include <QString>

// True when a new file can be made in folder: tried for real, since permission bits say nothing
// for root, and nothing of a read-only mount.
bool canWriteInFolder(const QString &folder);

// Why no file can be made in folder, once it was made where missing: the system's reason
// ("Permission denied", "Read-only file system"); "" when a file can be made there.
QString folderWriteProblem(const QString &folder);
