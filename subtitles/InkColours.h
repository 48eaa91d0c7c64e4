#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>

// A subpicture's four colours: the palette entry and the opacity (0 transparent .. 15) of each.
struct SubpictureColours
{
    std::array<int, 4> entry = {0, 1, 2, 3};
    std::array<int, 4> alpha = {0, 15, 15, 15};
};

// Which of the four colours are the text's fill, from the colour numbers (0..3) of its pixels,
// row after row. Where some shown colours lie inside the others (letters in an outline, on a box,
// or both), the innermost of them are the text, whatever their brightness: dark letters in a
// light outline as much as light ones in a dark outline. Otherwise the shown colours, less the
// darker ones where they differ (a shadow under bright letters); the palette (16 entries of
// 0x00YYCrCb, or none: the entry numbers taken as grey) gives their brightness.
std::array<bool, 4> inkColours(const SubpictureColours &colours, const QList<uint32_t> &palette,
                               const QByteArray &pixels, int width, int height);
