#pragma once

#include "SubpictureUnits.h"

#include <QByteArray>

#include <cstdint>

// A subpicture says itself when it stops showing, but its packets in a program stream have no
// duration, and the MP4 muxer gives a subtitle sample its length only from the next sample: the
// last subpicture of a track would be lost. After each pack that completes a subpicture with a
// stop time, a pack with an empty subpicture of the same stream at that time follows.
class SubtitleEnds
{
public:
    QByteArray addEnds(const QByteArray &packs);

private:
    // Whether the pack completes a subpicture, and the time it stops showing.
    bool completes(const unsigned char *pack, int *subStream, int64_t *stop);

    SubpictureAssembler m_units;
};
