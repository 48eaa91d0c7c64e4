#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>

// A picture of grey levels, one byte per pixel, rows one after another.
struct GreyImage
{
    int width = 0;
    int height = 0;
    QByteArray pixels;

    bool isEmpty() const { return width <= 0 || height <= 0; }
};

// What one subpicture unit shows: its text as black on white (the text's fill colour dark, all
// else white), cropped to the text with a margin; when it shows, counted from the unit's time
// in 90 kHz ticks; and whether it is forced (shown even with subtitles off).
struct Subpicture
{
    bool shown = false;
    int64_t startDelay = 0;
    int64_t stopDelay = -1; // -1: it shows until the stream's next unit
    bool forced = false;
    GreyImage image;
};

// Decodes a subpicture unit (its control sequences and run-length coded fields) with the
// title's palette (16 entries of 0x00YYCrCb; an empty palette takes the colour numbers as grey).
Subpicture decodeSubpicture(const QByteArray &unit, const QList<uint32_t> &palette);

// The image made factor times as wide and high, each pixel the mean of its neighbours.
GreyImage scaledUp(const GreyImage &image, int factor);
