#pragma once

#include <QByteArray>

#include <cstdint>
#include <map>
#include <optional>

// One whole subpicture unit of a subtitle stream, as its packets carried it.
struct SubpictureUnit
{
    int streamId = 0; // 0x20 for the first subpicture stream
    int64_t pts = 0;  // 90 kHz ticks
    QByteArray bytes;
};

// Whether a substream number of private stream 1 is a subpicture stream's.
inline bool isSubpictureStream(int subStream)
{
    return subStream >= 0x20 && subStream <= 0x3f;
}

// Puts the subpicture units of a program stream together from the PES packets that carry them:
// a unit starts at a packet with a timestamp and is whole once the size it gives has come.
class SubpictureAssembler
{
public:
    // The unit that the packet (from its start code; size is the whole packet's) completes;
    // packets of other streams complete none.
    std::optional<SubpictureUnit> add(const unsigned char *packet, int size);

private:
    std::map<int, SubpictureUnit> m_gathering; // by stream number
};
