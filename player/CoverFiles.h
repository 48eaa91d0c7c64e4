#pragma once

#include <QString>

// Gives a finished picture its own new name in the folder: "<stem>-<n>.png" with the smallest n
// from 1 up that nothing (a file, a folder, a link) holds. The picture is linked there, so that
// the name is claimed in one step and never through a link; from must lie in the same file
// system. Empty when no name could be claimed.
QString linkAsNewFile(const QString &from, const QString &folder, const QString &stem);
