#pragma once

#include <QByteArray>

#include <cstdint>

// Reading and writing the fields of a DVD's MPEG-2 program stream packs: one pack per sector.

constexpr int kPackSize = 2048;
constexpr int kPackHeaderSize = 14; // without its stuffing bytes

inline uint32_t bigEndian(const unsigned char *at, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | at[i];
    return value;
}

// Whether the bytes start an MPEG-2 pack header.
inline bool isPackHeader(const unsigned char *at)
{
    return bigEndian(at, 4) == 0x000001ba && (at[4] >> 6) == 1;
}

// Calls visit(at, end) for each PES packet of a pack in order: at is its start code's offset in
// the pack, end just past it. A sector that is no pack has none; the walk ends at a packet that
// would run past the pack.
template <typename Visit>
void forEachPesPacket(const unsigned char *pack, Visit &&visit)
{
    if (!isPackHeader(pack))
        return;
    int at = kPackHeaderSize + (pack[13] & 0x07);
    while (at + 9 <= kPackSize && bigEndian(pack + at, 3) == 0x000001) {
        const int end = at + 6 + int(bigEndian(pack + at + 4, 2));
        if (end > kPackSize)
            return;
        visit(at, end);
        at = end;
    }
}

// The fields of a PES packet's header, from its start code; size is the whole packet's.
inline bool isMpeg2Packet(const unsigned char *packet)
{
    return (packet[6] >> 6) == 2;
}

// Where the packet's payload starts, past its header and stuffing.
inline int packetPayload(const unsigned char *packet)
{
    return 9 + packet[8];
}

inline bool packetHasPts(const unsigned char *packet, int size)
{
    return isMpeg2Packet(packet) && (packet[7] & 0x80) && 14 <= size;
}

// A PTS or DTS: four bits of prefix, then 33 bits in parts of 3, 15 and 15 with markers.
inline int64_t readTimestamp(const unsigned char *at)
{
    return int64_t((at[0] >> 1) & 0x07) << 30 | int64_t(at[1]) << 22 | int64_t(at[2] >> 1) << 15 |
           int64_t(at[3]) << 7 | int64_t(at[4] >> 1);
}

// Keeps the prefix; ticks wrap at 33 bits.
void writeTimestamp(unsigned char *at, int64_t ticks);

// The SCR base of a pack header (from its fifth byte): 33 bits in parts of 3, 15 and 15.
inline int64_t readClockReference(const unsigned char *at)
{
    return int64_t((at[0] >> 3) & 0x07) << 30 | int64_t(at[0] & 0x03) << 28 | int64_t(at[1]) << 20 |
           int64_t(at[2] >> 3) << 15 | int64_t(at[2] & 0x03) << 13 | int64_t(at[3]) << 5 |
           int64_t(at[4] >> 3);
}

// Keeps the markers and the 9-bit extension.
void writeClockReference(unsigned char *at, int64_t ticks);

// The earliest PTS of the packs' packets; -1 where none has one.
int64_t earliestTimestamp(const QByteArray &packs);

// A pack at the SCR that holds one PES packet of the stream, its payload at the PTS, padded.
QByteArray makePack(int64_t scr, int pesStreamId, int64_t pts, const QByteArray &payload);

// A subpicture (without its substream number) that shows nothing: its only command ends the
// display.
QByteArray emptySubpicture();
