#pragma once

#include <QString>

// True when anything is at path: a file, a folder, a link (even a broken one), readable or not.
bool pathTaken(const QString &path);
