#pragma once

#include "DvdDisc.h"

#include <QStringList>

struct ConverterCommand;

// A preset that keeps a title's surround sound sets its second audio stream to "-c:a:1 copy":
// the first audio track goes into the file twice, converted (to stereo, for devices) and as it is.

// Whether the preset's words keep the source's own sound beside the converted one.
bool keepsSourceAudio(const QStringList &presetWords);

// Whether a DVD track can go into an MP4 file as it is: AC-3 and MPEG audio can, LPCM cannot.
bool copiesIntoMp4(const DvdAudioTrack &track);

// The maps of a title file converted with the command's preset: its first video stream and its
// first audio stream twice where the preset keeps the source's sound; none otherwise.
void addSourceAudioMaps(ConverterCommand &command);
