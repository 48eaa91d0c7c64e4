#include "PackFields.h"

#include <cstring>

namespace {

uint64_t wrapped(int64_t ticks)
{
    constexpr int64_t kWrap = int64_t(1) << 33;
    return uint64_t(((ticks % kWrap) + kWrap) % kWrap);
}

} // namespace

void writeTimestamp(unsigned char *at, int64_t ticks)
{
    const uint64_t value = wrapped(ticks);
    at[0] = uint8_t((at[0] & 0xf0) | ((value >> 29) & 0x0e) | 1);
    at[1] = uint8_t(value >> 22);
    at[2] = uint8_t(((value >> 14) & 0xfe) | 1);
    at[3] = uint8_t(value >> 7);
    at[4] = uint8_t(((value << 1) & 0xfe) | 1);
}

void writeClockReference(unsigned char *at, int64_t ticks)
{
    const uint64_t value = wrapped(ticks);
    at[0] = uint8_t((at[0] & 0xc4) | ((value >> 27) & 0x38) | ((value >> 28) & 0x03));
    at[1] = uint8_t(value >> 20);
    at[2] = uint8_t((at[2] & 0x04) | ((value >> 12) & 0xf8) | ((value >> 13) & 0x03));
    at[3] = uint8_t(value >> 5);
    at[4] = uint8_t((at[4] & 0x07) | ((value << 3) & 0xf8));
}

QByteArray makePack(int64_t scr, int pesStreamId, int64_t pts, const QByteArray &payload)
{
    QByteArray pack(kPackSize, '\0');
    auto *p = reinterpret_cast<unsigned char *>(pack.data());
    static const unsigned char kHeader[kPackHeaderSize] = {
        0x00, 0x00, 0x01, 0xba, 0x44, 0x00, 0x04,
        0x00, 0x04, 0x01, 0x01, 0x89, 0xc3, 0xf8}; // 10.08 Mbit/s, a DVD's rate; no stuffing
    std::memcpy(p, kHeader, kPackHeaderSize);
    writeClockReference(p + 4, scr);
    int at = kPackHeaderSize;
    const int length = 3 + 5 + int(payload.size());
    p[at + 2] = 1;
    p[at + 3] = uint8_t(pesStreamId);
    p[at + 4] = uint8_t(length >> 8);
    p[at + 5] = uint8_t(length);
    p[at + 6] = 0x81; // MPEG-2, original
    p[at + 7] = 0x80; // a PTS
    p[at + 8] = 5;
    p[at + 9] = 0x20;
    writeTimestamp(p + at + 9, pts);
    std::memcpy(p + at + 14, payload.constData(), size_t(payload.size()));
    at += 6 + length;
    const int padding = kPackSize - at - 6;
    p[at + 2] = 1;
    p[at + 3] = 0xbe;
    p[at + 4] = uint8_t(padding >> 8);
    p[at + 5] = uint8_t(padding);
    std::memset(p + at + 6, 0xff, size_t(padding));
    return pack;
}

QByteArray emptySubpicture()
{
    // Size 10, control sequence at 4: no delay, itself the last, stop display, end.
    return QByteArray::fromHex("000a00040000000402ff");
}

int64_t earliestTimestamp(const QByteArray &packs)
{
    int64_t earliest = -1;
    const auto *bytes = reinterpret_cast<const unsigned char *>(packs.constData());
    for (qsizetype start = 0; start + kPackSize <= packs.size(); start += kPackSize) {
        const unsigned char *pack = bytes + start;
        forEachPesPacket(pack, [&](int at, int end) {
            if (!packetHasPts(pack + at, end - at))
                return;
            const int64_t pts = readTimestamp(pack + at + 9);
            if (earliest < 0 || pts < earliest)
                earliest = pts;
        });
    }
    return earliest;
}
