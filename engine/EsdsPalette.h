#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>

// The body of an MP4 "esds" box: its elementary stream descriptor, read and written again.

// Whether the descriptor names DVD subtitles (object type 0xE0, as FFmpeg writes them).
bool describesDvdSubtitles(const QByteArray &esdsBody);

// The body with the palette (16 entries of 0x00YYCrCb) as its decoder's specific information, in
// place of any; none when the body does not read as an elementary stream descriptor.
std::optional<QByteArray> esdsWithPalette(const QByteArray &esdsBody,
                                          const QList<uint32_t> &palette);
