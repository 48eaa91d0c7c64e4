#pragma once

#include <QString>
#include <QStringList>

// The DVDs that a folder holds side by side, by name: its subfolders that are DVD folders (a
// VIDEO_TS folder, or VIDEO_TS.IFO at their top) and its ISO images. Empty for a folder that is a
// DVD itself, or for anything but a folder.
QStringList dvdsInFolder(const QString &folder);
