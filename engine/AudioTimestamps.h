#pragma once

#include <QStringList>

// For each of the output's audio streams that the preset converts (not one it copies, nor where
// the preset filters the sound itself): a filter that lays the sound by its timestamps, as a
// player plays it: trimmed where it overlaps at a cell's start, silence where it leaves a gap or
// starts after the pictures. Without it the converter lays audio frames end to end.
QStringList audioTimestampFilters(const QStringList &presetWords, int audioStreams);
