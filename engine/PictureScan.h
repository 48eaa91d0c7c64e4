#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ConverterCommand;

// How a title's pictures were made, as FFmpeg's idet filter sees a sample of them: progressive
// frames, interlaced fields, or film turned into interlaced video by 3:2 pulldown (telecine).
enum class PictureScan
{
    Progressive,
    Interlaced,
    Telecined,
    // Film coded as progressive pictures that a player shows with repeated fields (see
    // SoftTelecine.h): in every section of the title, or in some beside video.
    SoftTelecined,
    FilmAndVideo
};

// The totals that idet prints at its end.
struct FieldCounts
{
    int topFieldFirst = 0;
    int bottomFieldFirst = 0;
    int progressive = 0;
    int undetermined = 0;
    int repeatedNeither = 0;
    int repeatedTop = 0;
    int repeatedBottom = 0;
};

// Frames that the check looks at, from the middle of a title where the opening logos are past:
// enough for the pattern of telecine to show, few enough that the converter's own start stays
// the larger part of the check's cost.
constexpr int kScanSampleFrames = 200;

// The converter's arguments that run idet over the sample of source starting at startSeconds and
// print the totals; nothing is written. Only the brightness is looked at: the colour of MPEG-2
// coded as fields looks combed to idet even where the picture is not.
QStringList scanCheckArguments(const QString &source, double startSeconds);

// The last totals in the converter's log; all zero when it printed none.
FieldCounts parseFieldCounts(const QByteArray &log);

// Telecine repeats a field in two of every five frames; interlaced video has most of its frames
// combed in one field order (at least three times as many as in the other); anything else,
// including a sample too short to tell, counts as progressive.
PictureScan classifyScan(const FieldCounts &counts);

// The video filter that gives progressive pictures at the source's own frame rate (film back at
// 23.976 fps); empty for progressive pictures.
QString scanFilter(PictureScan scan);

// Puts the scan filter ahead of the command's video filters, unless the command deinterlaces
// already.
void addScanFilter(ConverterCommand &command, PictureScan scan);

// "progressive", "interlaced" or "telecined film", for showing the decision.
QString scanName(PictureScan scan);
// The decision and what the conversion does about it, as the progress window shows it
// ("Interlaced: deinterlaced").
QString scanDecisionText(PictureScan scan);
