#pragma once

#include <QString>
#include <QStringList>

// The video encoding hardware the system shows, read under systemRoot() (see OpticalDrives.h) so
// that tests can point it at a fixture tree.

// The render nodes, <root>/dev/dri/renderD*, as full paths in name order.
QStringList renderNodes();

// Whether an NVIDIA driver's control device <root>/dev/nvidiactl is there.
bool hasNvidiaDevice();

// A text that changes when the graphics drivers do: the kernel's release, the graphics modules'
// versions, the NVIDIA driver's version, and the names, sizes and dates of the user-space drivers
// (VA-API, Quick Sync, CUDA and NVENC libraries). Device nodes count by name only, as they are
// made anew at each boot.
QString graphicsDriverFingerprint();
