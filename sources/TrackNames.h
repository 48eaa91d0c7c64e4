#pragma once

#include "DvdDisc.h"

#include <QString>

// The language's name in English for a disc's two-letter code ("English" for "en"); "Unknown
// language" for a missing or unknown code.
QString languageName(const QString &code);

// "English (AC-3 5.1)": the track's language, codec and channels.
QString audioTrackName(const DvdAudioTrack &track);
