#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// Options set on the player core before it starts, as name and value.
using MpvOptions = QList<QPair<QByteArray, QByteArray>>;

// The options of the preview: a paused, embedded player without input handling of its own.
// Without a display (offscreen) no sound output is tried at all; on a display the default
// outputs are tried and, when none opens, playback goes on silently.
MpvOptions previewMpvOptions();
