#include "AudioOverhang.h"

#include "PackFields.h"

#include <cstring>
#include <functional>

namespace {

// A DVD's AC-3 packet: private stream 1, its payload led by the substream number (0x80 to 0x87),
// the number of frames that start in it and a pointer to the first of them.
struct Ac3Packet
{
    unsigned char *pack;
    int at;      // the packet's start code
    int end;     // just past the packet
    int payload; // the substream number
    int stream;
    bool hasPts;
    int64_t pts; // of the packet's first frame

    int frames() const { return pack[payload + 1]; }
    // The first frame's offset from the payload; the pointer counts from its own last byte.
    int firstFrame() const { return 3 + int(bigEndian(pack + payload + 2, 2)); }
};

void forEachAc3Packet(unsigned char *bytes, qsizetype size,
                      const std::function<void(Ac3Packet &)> &visit)
{
    for (qsizetype start = 0; start + kPackSize <= size; start += kPackSize) {
        unsigned char *pack = bytes + start;
        forEachPesPacket(pack, [&](int at, int end) {
            const int payload = at + packetPayload(pack + at);
            if (pack[at + 3] != 0xbd || !isMpeg2Packet(pack + at) || payload + 4 > end ||
                (pack[payload] & 0xf8) != 0x80)
                return;
            const bool hasPts = packetHasPts(pack + at, end - at);
            Ac3Packet packet{pack,
                             at,
                             end,
                             payload,
                             pack[payload],
                             hasPts,
                             hasPts ? readTimestamp(pack + at + 9) : 0};
            visit(packet);
        });
    }
}

// Bytes of an AC-3 frame at 48 kHz from its header; 0 when the header is not there or is of
// another sample rate.
int frameBytes(const unsigned char *frame, int available)
{
    static const int kKbps[] = {32,  40,  48,  56,  64,  80,  96,  112, 128, 160,
                                192, 224, 256, 320, 384, 448, 512, 576, 640};
    if (available < 5 || frame[0] != 0x0b || frame[1] != 0x77 || (frame[4] >> 6) != 0)
        return 0;
    const int code = (frame[4] & 0x3f) >> 1;
    return code < 19 ? kKbps[code] * 4 : 0;
}

void makePadding(const Ac3Packet &packet)
{
    packet.pack[packet.at + 3] = 0xbe;
    std::memset(packet.pack + packet.at + 6, 0xff, size_t(packet.end - packet.at - 6));
}

// Ends the packet's payload at offset, leaving a padding packet (or, where the rest is too short
// for one, stuffing bytes in the packet's header) in the bytes given up.
void truncate(const Ac3Packet &packet, int offset)
{
    unsigned char *pack = packet.pack;
    const int newEnd = packet.payload + offset;
    const int rest = packet.end - newEnd;
    if (rest >= 6) {
        const int length = newEnd - packet.at - 6;
        pack[packet.at + 4] = uint8_t(length >> 8);
        pack[packet.at + 5] = uint8_t(length);
        const unsigned char padding[] = {
            0x00, 0x00, 0x01, 0xbe, uint8_t((rest - 6) >> 8), uint8_t(rest - 6)};
        std::memcpy(pack + newEnd, padding, sizeof padding);
        std::memset(pack + newEnd + 6, 0xff, size_t(rest - 6));
    } else if (rest > 0) {
        std::memmove(pack + packet.payload + rest, pack + packet.payload, size_t(offset));
        std::memset(pack + packet.payload, 0xff, size_t(rest));
        pack[packet.at + 8] = uint8_t(pack[packet.at + 8] + rest);
    }
}

// Keeps the packet's payload up to its frame number kept (0: only the end of an earlier frame).
void cutPacket(const Ac3Packet &packet, int kept, int frameSize)
{
    const int offset = packet.firstFrame() + kept * frameSize;
    if (offset <= 4) {
        makePadding(packet);
        return;
    }
    unsigned char *pack = packet.pack;
    pack[packet.payload + 1] = uint8_t(kept);
    if (kept == 0) {
        // The time was the first frame's, which is gone.
        pack[packet.payload + 2] = pack[packet.payload + 3] = 0;
        if (packet.hasPts) {
            const int fields = (pack[packet.at + 7] >> 6) == 3 ? 10 : 5;
            pack[packet.at + 7] &= 0x3f;
            std::memset(pack + packet.at + 9, 0xff, size_t(fields));
        }
    }
    truncate(packet, offset);
}

// Keeps the packet's payload from its frame number first on, which starts at pts.
void keepFrom(const Ac3Packet &packet, int first, int frameSize, int64_t pts)
{
    unsigned char *pack = packet.pack;
    const int from = packet.firstFrame() + first * frameSize;
    const int removed = from - 4;
    const int length = packet.end - packet.payload;
    if (from > length) {
        // The frames it counts do not start in it: nothing in it can be kept at a known time.
        makePadding(packet);
        return;
    }
    pack[packet.payload + 1] = uint8_t(packet.frames() - first);
    pack[packet.payload + 2] = 0;
    pack[packet.payload + 3] = 1;
    if (packet.hasPts)
        writeTimestamp(pack + packet.at + 9, pts);
    if (removed <= 0)
        return;
    std::memmove(pack + packet.payload + 4, pack + packet.payload + from, size_t(length - from));
    truncate(packet, length - removed);
}

} // namespace

void AudioOverhang::trimLead(QByteArray &packs, int64_t firstPicture)
{
    std::map<int, int64_t> next;
    std::map<int, bool> started;
    forEachAc3Packet(
        reinterpret_cast<unsigned char *>(packs.data()), packs.size(), [&](Ac3Packet &packet) {
            if (started[packet.stream])
                return;
            if (packet.hasPts)
                next[packet.stream] = packet.pts;
            else if (!next.count(packet.stream)) {
                makePadding(packet); // frames of no known time
                return;
            }
            int64_t &start = next[packet.stream];
            const int first = packet.firstFrame();
            const int frameSize = frameBytes(packet.pack + packet.payload + first,
                                             packet.end - packet.payload - first);
            int dropped = 0;
            while (dropped < packet.frames() &&
                   start + kFrameTicks <= firstPicture + kLeadTolerance) {
                start += kFrameTicks;
                ++dropped;
            }
            if (dropped == packet.frames() || (dropped > 0 && frameSize == 0)) {
                start += (packet.frames() - dropped) * kFrameTicks;
                makePadding(packet);
                return;
            }
            keepFrom(packet, dropped, frameSize, start);
            started[packet.stream] = true;
        });
}

void AudioOverhang::cutAt(QByteArray &packs, int64_t join)
{
    std::map<int, int64_t> next = m_nextFrame;
    std::map<int, bool> cut;
    forEachAc3Packet(reinterpret_cast<unsigned char *>(packs.data()), packs.size(),
                     [&](Ac3Packet &packet) {
                         if (cut[packet.stream]) {
                             makePadding(packet);
                             return;
                         }
                         if (!next.count(packet.stream)) {
                             if (!packet.hasPts)
                                 return;
                             next[packet.stream] = packet.pts;
                         }
                         int64_t &start = next[packet.stream];
                         const int first = packet.firstFrame();
                         const int frameSize = frameBytes(packet.pack + packet.payload + first,
                                                          packet.end - packet.payload - first);
                         for (int k = 0; k < packet.frames(); ++k) {
                             if (start + kFrameTicks / 2 > join) {
                                 cutPacket(packet, frameSize > 0 ? k : 0, frameSize);
                                 cut[packet.stream] = true;
                                 return;
                             }
                             start += kFrameTicks;
                         }
                     });
}

void AudioOverhang::passOn(const QByteArray &packs)
{
    // The visit only reads the bytes.
    auto *bytes =
        const_cast<unsigned char *>(reinterpret_cast<const unsigned char *>(packs.data()));
    forEachAc3Packet(bytes, packs.size(), [this](Ac3Packet &packet) {
        if (!m_nextFrame.count(packet.stream)) {
            if (!packet.hasPts)
                return;
            m_nextFrame[packet.stream] = packet.pts;
        }
        m_nextFrame[packet.stream] += packet.frames() * kFrameTicks;
    });
}
