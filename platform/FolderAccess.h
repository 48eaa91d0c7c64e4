#pragma once

#include <QString>

// True when a new file can be made in folder: tried for real, since permission bits say nothing
// for root, and nothing of a read-only mount.
bool canWriteInFolder(const QString &folder);
