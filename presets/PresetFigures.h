#pragma once

#include "PresetCatalogue.h"

#include <QString>

// What a preset's converter arguments make of a DVD title, roughly: the figures the window shows
// above its preset list, read from the argument words alone.
struct PresetFigures
{
    QString codec;       // "H.264"; "" when the words name none the converter would pick
    QString pictureSize; // "640x480", or "" where the title keeps its own size
    QString quality;     // "CRF 18" for a quality-based preset, else the video rate "1250 kb/s"
    double crf = 0;      // the quality of a quality-based preset; 0 for a rate-based one
    int videoKbps = 0;   // the rate given, or for a quality-based one a rough figure
    int audioKbps = 0;   // every sound track together
    int megabytesPerHour = 0;

    static PresetFigures of(const QString &arguments);

    // Smaller or coarser than the DVD's own pictures: below a Recommended preset's look.
    bool belowDvdLook() const;
};

// One line about the preset: "H.264, DVD size, CRF 18: about 1200 MB an hour", and for a
// catalogue preset below the DVD's look a pointer to the Recommended ones.
QString presetGuideLine(const PresetCatalogue &catalogue, const Preset &preset);
