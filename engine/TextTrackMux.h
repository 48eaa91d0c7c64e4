#pragma once

#include "SubtitleRecognizer.h"
#include "TitleArguments.h"

#include <QStringList>

// The subtitle tracks that a title's choices read into text; none for other choices.
QList<TextTrackRequest> textTrackRequests(const DvdTitle &title, const TitleChoices &choices);

// The converter's words, after the converted file as its first input and up to the output path,
// that copy that file and add the text tracks from SubRip files (one per track, in order) as MP4
// text tracks with their languages; a forced-only track is marked forced and shown by default.
QStringList textTrackMuxWords(const QList<TextTrack> &tracks, const QStringList &srtFiles);
