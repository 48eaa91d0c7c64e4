#pragma once

#include "DvdDisc.h"
#include "PictureScan.h"
#include "ShownText.h"

#include <QString>
#include <QStringList>

#include <optional>

struct ConverterCommand;

// Presets written for devices force a picture size and shape ("-vf scale=640:480 -aspect 4:3")
// and a frame rate. Their words stay as stored; the engine fits the title's picture into that
// size keeping its own shape, and says where the frame rate is the preset's.

// The preset's words with a scale-and-pad filter that letterboxes (or pillarboxes) the title's
// picture into the size and shape the preset forces, with black bars, ahead of the preset's own
// scale filter. Unchanged where the preset forces no size or shape (a lone "scale=W:H" filter,
// "-s WxH" or "-aspect") or one of the title's shape; filter chains of other filters shape the
// picture in their own way and are left alone.
QStringList withPictureFit(const QStringList &presetWords, const DvdTitle &title);

// The same on a command made from the preset alone, before other filters join its own chain.
void addPictureFit(ConverterCommand &command, const DvdTitle &title);

// A frame rate the preset imposes on a title of another rate.
struct FrameRateChange
{
    double from = 0;
    double to = 0;
};

// The change where the preset sets a frame rate ("-r", or a target's) other than the title's
// pictures have once the scan filter made them progressive (telecined film: 23.976 fps).
std::optional<FrameRateChange> presetFrameRateChange(const QStringList &presetWords,
                                                     const DvdTitle &title, PictureScan scan);

// "frame rate 25 → 29.97 (preset)", for showing the change; in both forms for the log.
ShownText frameRateChangeWords(const FrameRateChange &change);
QString frameRateChangeText(const FrameRateChange &change);
