#pragma once

#include "ChapterRange.h"
#include "ConverterCommand.h"
#include "CoverPicture.h"
#include "DvdDisc.h"
#include "OutputTags.h"
#include "PictureScan.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class SubtitleMode
{
    None,
    Burn,    // one track drawn into the picture
    Keep,    // every track kept as pictures
    Text,    // one track read into text by OCR
    TextAll, // every track read into text
};

// What the user picked for one title.
struct TitleChoices
{
    int angle = 1;
    ChapterRange chapters;  // the part of the title converted; whole by default
    QList<int> audioTracks; // indexes into the title's audio tracks, in the MP4's order
    SubtitleMode subtitles = SubtitleMode::None;
    int burnTrack = 0; // index into the title's subtitle tracks, with Burn or Text
    // With Burn or Text: only the track's forced subtitles, as a text track shown by default.
    bool forcedOnly = false;
    bool sidecarSrt = false; // text tracks also as "<output>.<lang>.srt" beside the output
    OutputTags tags;         // what the naming tags the output with; set as the run is set up
    CoverChoice cover;       // the same
};

// The title's first audio track in language (two letters, or three as in the MP4's tags), else
// its first track; none for a title without audio.
QList<int> defaultAudioTracks(const DvdTitle &title, const QString &language);

// The title's first subtitle track in language (as for defaultAudioTracks); -1 when it has none.
int subtitleTrackIn(const DvdTitle &title, const QString &language);

// The stream id (0x20 for the first subpicture stream) of the subtitle track the choices burn into
// the picture; 0 when none is burned in.
int burnInStreamId(const DvdTitle &title, const TitleChoices &choices);

// The command, up to its output, that converts the title read as one program stream from input
// with the preset in command: chapter marks from chapterFile (see chapterMetadata), the chosen
// audio tracks with their languages and titles, the subtitles burned in or kept as tracks, the scan filter,
// the preset's own words, each audio stream's codec words (see AudioEncoding; with monoStaysMono a
// mono track stays mono), the choices' tags and a keyframe at each chapter. The input is expected to announce its
// audio (AC-3 and MPEG) and subtitle streams at its head (see TitleStream); a track of another
// kind that never shows up is left out rather than failing the title.
ConverterCommand titleConverterCommand(const DvdTitle &title, const TitleChoices &choices,
                                       const QString &input, const QString &chapterFile,
                                       ConverterCommand command, PictureScan scan,
                                       bool monoStaysMono = false);

// The command, up to its output, that converts the title file at source (a path as the converter
// reads it) with the preset in command: the maps that keep its sound, the scan filter.
ConverterCommand titleFileConverterCommand(const QString &source, ConverterCommand command,
                                           PictureScan scan);
