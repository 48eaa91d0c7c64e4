#pragma once

#include "AudioEncoding.h"
#include "DvdDisc.h"

#include <QString>

// The names players show for an MP4's tracks, beside their languages, so that two tracks in one
// language tell apart: "English, AAC stereo", "English, AC-3 5.1", "English, forced".

// The language's name in English for a disc's two-letter code ("English" for "en"); "Unknown
// language" for a missing or unknown code.
QString englishLanguageName(const QString &code);
// "mono", "stereo", "5.1", "4 channels", in the user's language: for showing a track. The track
// titles written into files keep the English words.
QString channelsName(int channels);

// The audio stream as the output holds it: the preset's codec and channels for a converted
// track (the track's own channels where the preset leaves them, mono kept with monoStaysMono),
// AC-3 for surround kept beside it.
QString audioStreamTitle(const DvdAudioTrack &track, const AudioOutput &output,
                         const PresetAudio &preset, bool monoStaysMono);

QString subtitleStreamTitle(const DvdSubtitleTrack &track, bool forcedOnly);

// The converter's words that name the output's stream (stream as "a:0"): its title, and its
// handler name, which FFmpeg 5.1 writes into MP4 files where it keeps no track title and which
// players show as the track's name.
QStringList streamTitleWords(const QString &stream, const QString &title);
