#pragma once

#include "ConverterCommand.h"

#include <QStringList>

#include <cstdint>

// For each of the output's audio streams that the preset converts (not one it copies, nor where
// the preset filters the sound itself): a filter that lays the sound by its timestamps, as a
// player plays it: trimmed where it overlaps at a cell's start, silence where it leaves a gap or
// starts after the pictures. Without it the converter lays audio frames end to end.
QStringList audioTimestampFilters(const QStringList &presetWords, int audioStreams);

// The title's input on a clock that starts at its first picture, as a player starts it, rather
// than at its earliest packet, the sound lead (90 kHz ticks) before the picture. That sound (the
// AC-3 frame that sounds at the first picture) then starts before 0: the converter cuts a
// converted track there, and the MP4's edit list a copied one. The clock is shifted rather than
// copied, which would shift the converter's progress times.
void startAtFirstPicture(ConverterCommand &command, int64_t lead);
