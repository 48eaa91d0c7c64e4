#pragma once

#include "DvdDisc.h"

#include <QList>
#include <QString>
#include <QStringList>

// How each audio stream of the output is made from the title's tracks. The converter's own
// defaults apply only to streams that no option names, so every stream gets its codec, rate and
// channels spelled out by its place in the output ("-c:a:2 aac").

// What a preset asks of its converted sound: the options it gives every stream, or the first.
struct PresetAudio
{
    QString codec;
    QString bitrate;
    QString channels;
};

// The preset's sound options; empty fields where it leaves them to the converter.
PresetAudio presetAudio(const QStringList &presetWords);

// One audio stream of the output.
struct AudioOutput
{
    int track = 0; // index into the title's audio tracks
    // The track's surround sound kept beside its converted stream: AC-3 as it is, other codecs
    // (DTS, which MP4 players rarely take) as AC-3 5.1.
    bool surround = false;
};

// Whether a track has sound for more than two speakers.
bool isSurround(const DvdAudioTrack &track);

// The output streams of the chosen tracks, in order: each track converted, and right after it
// its surround sound kept where the preset keeps surround.
QList<AudioOutput> audioOutputs(const DvdTitle &title, const QList<int> &tracks, bool keepSurround);

// The converter's words for the output's audio stream at place stream. A converted stream takes
// the preset's codec, rate and channels; with monoStaysMono a mono track is not made stereo.
QStringList audioStreamWords(const DvdAudioTrack &track, const AudioOutput &output, int stream,
                             const PresetAudio &preset, bool monoStaysMono);
