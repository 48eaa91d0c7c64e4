#pragma once

#include "OutputCheck.h"

#include <QIODevice>
#include <QString>

#include <optional>

// The facts of an MP4 file read from its boxes: the kinds of its tracks and its length, that of
// its longest video or audio track as their headers give it (0 without such a track). Only box headers and a few small boxes are read, never the media data.
// Empty when the file is not an MP4 that reads this way: no "ftyp" box first, no movie box, a
// box that runs past its container or the end of the file, a fragmented movie, no length.
std::optional<MediaFacts> readMp4Facts(const QString &path);
// The same from an open, seekable device.
std::optional<MediaFacts> readMp4Facts(QIODevice &device);
