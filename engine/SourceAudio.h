#pragma once

#include <QStringList>

struct ConverterCommand;

// A preset that keeps a title's surround sound sets its second audio stream to "-c:a:1 copy":
// a title file's first audio track goes into the file twice, converted (to stereo, for devices) and
// as it is; a DVD title's surround tracks are kept as AudioEncoding says.

// Whether the preset's words keep the source's own sound beside the converted one.
bool keepsSourceAudio(const QStringList &presetWords);

// The maps of a title file converted with the command's preset: its first video stream and its
// first audio stream twice where the preset keeps the source's sound; none otherwise.
void addSourceAudioMaps(ConverterCommand &command);
