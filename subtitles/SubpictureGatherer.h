#pragma once

#include "SubpictureUnits.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <map>

// Gathers the subpicture units of a DVD program stream from its packs, as they come, and notes
// where the stream's clock starts: the earliest first timestamp of its audio and video streams,
// from which the converter counts the output's time.
class SubpictureGatherer
{
public:
    // The units that the packs complete, in stream order.
    QList<SubpictureUnit> gather(const QByteArray &packs);

    // The stream's start in 90 kHz ticks; -1 before any audio or video timestamp.
    int64_t streamStart() const;

private:
    void readPacket(const unsigned char *packet, int size, QList<SubpictureUnit> &units);

    SubpictureAssembler m_units;
    std::map<int, int64_t> m_firstPts;         // of each audio and video stream
};
