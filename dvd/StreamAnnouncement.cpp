#include "StreamAnnouncement.h"

#include "PackFields.h"

#include <QSet>

namespace {

class BitWriter
{
public:
    explicit BitWriter(QByteArray &bytes) : m_bytes(bytes) {}
    void put(uint32_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i, ++m_bit) {
            if (value >> i & 1)
                m_bytes[m_bit / 8] = char(m_bytes.at(m_bit / 8) | (0x80 >> (m_bit % 8)));
        }
    }

private:
    QByteArray &m_bytes;
    qsizetype m_bit = 0;
};

// CRC-16 with the polynomial x^16 + x^15 + x^2 + 1, most significant bit first, from 0.
uint16_t crc16(const QByteArray &bytes, qsizetype from, qsizetype to)
{
    uint32_t crc = 0;
    for (qsizetype i = from; i < to; ++i) {
        crc ^= uint32_t(uint8_t(bytes.at(i))) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x8000 ? (crc << 1) ^ 0x18005 : crc << 1;
    }
    return uint16_t(crc);
}

struct StreamTimes
{
    QSet<int> streams; // as DvdAudioTrack::streamId and DvdSubtitleTrack::streamId number them
    int64_t firstScr = -1;
    int64_t firstPicture = -1;
};

StreamTimes readHead(const QByteArray &head)
{
    StreamTimes times;
    const auto *bytes = reinterpret_cast<const unsigned char *>(head.constData());
    for (qsizetype pack = 0; pack + kPackSize <= head.size(); pack += kPackSize) {
        const unsigned char *p = bytes + pack;
        if (!isPackHeader(p))
            continue;
        if (times.firstScr < 0)
            times.firstScr = readClockReference(p + 4);
        int at = kPackHeaderSize + (p[13] & 0x07);
        while (at + 9 <= kPackSize && p[at] == 0 && p[at + 1] == 0 && p[at + 2] == 1) {
            const int streamId = p[at + 3];
            const int end = at + 6 + (p[at + 4] << 8 | p[at + 5]);
            const int payload = at + 9 + p[at + 8];
            if (end > kPackSize)
                break;
            if (streamId == 0xbd && payload < end)
                times.streams.insert(p[payload]);
            else if (streamId >= 0xc0 && streamId <= 0xdf)
                times.streams.insert(0x100 | streamId);
            else if (streamId == 0xe0 && times.firstPicture < 0 && (p[at + 7] & 0x80) &&
                     at + 14 <= end)
                times.firstPicture = readTimestamp(p + at + 9);
            at = end;
        }
    }
    return times;
}

// An MPEG-1 layer II frame at 48 kHz and 192 kbit/s in which no subband is allocated any bits.
QByteArray silentMp2Frame(int channels)
{
    QByteArray frame(576, '\0');
    frame[0] = char(0xff);
    frame[1] = char(0xfd);
    frame[2] = char(0xa4);
    frame[3] = char(channels == 1 ? 0xc0 : 0x00);
    return frame;
}

} // namespace

QByteArray silentAc3Frame(int channels)
{
    static const int kChannelModes[] = {1, 1, 2, 3, 6, 7, 7};
    static const int kFullBandChannels[] = {2, 1, 2, 3, 3, 4, 4, 5};
    const int mode = kChannelModes[qBound(1, channels, 6)];
    const int fullBand = kFullBandChannels[mode];
    const bool lfe = channels >= 6;
    constexpr int kFrameBytes = 256; // 64 kbit/s at 48 kHz
    QByteArray frame(kFrameBytes, '\0');
    BitWriter bits(frame);
    bits.put(0x0b77, 16);
    bits.put(0, 16);         // CRC1, below
    bits.put(0b00001000, 8); // 48 kHz, 64 kbit/s
    bits.put(8, 5);          // bsid
    bits.put(0, 3);          // complete main service
    bits.put(uint32_t(mode), 3);
    if ((mode & 1) && mode != 1)
        bits.put(0, 2); // centre mix level
    if (mode & 4)
        bits.put(0, 2); // surround mix level
    if (mode == 2)
        bits.put(0, 2); // surround mode
    bits.put(lfe, 1);
    bits.put(31, 5);   // dialogue normalisation
    bits.put(0, 3);    // no compression, language or production information
    bits.put(0b01, 2); // no copyright, original
    bits.put(0, 3);    // no time codes or extra information
    for (int block = 0; block < 6; ++block) {
        const bool first = block == 0;
        bits.put(0, 2 * fullBand); // long blocks, no dither
        bits.put(0, 1);            // no dynamic range
        bits.put(first, 1);        // coupling strategy: none
        if (first)
            bits.put(0, 1);
        if (mode == 2) {
            bits.put(first, 1); // rematrixing off in every band
            if (first)
                bits.put(0, 4);
        }
        for (int c = 0; c < fullBand; ++c)
            bits.put(first ? 3 : 0, 2); // exponents in groups of four, then reused
        if (lfe)
            bits.put(first, 1);
        if (first) {
            for (int c = 0; c < fullBand; ++c)
                bits.put(0, 6); // the narrowest bandwidth
            for (int c = 0; c < fullBand; ++c) {
                bits.put(15, 4);
                for (int group = 0; group < 6; ++group)
                    bits.put(62, 7); // no change between exponents
                bits.put(0, 2);
            }
            if (lfe) {
                bits.put(15, 4);
                bits.put(62, 7);
                bits.put(62, 7);
            }
        }
        bits.put(first, 1); // bit allocation parameters
        if (first)
            bits.put(0b10011001111, 11);
        bits.put(first, 1); // offsets all 0: no bits for any mantissa
        if (first) {
            bits.put(0, 6);
            for (int c = 0; c < fullBand + int(lfe); ++c)
                bits.put(0b0000100, 7);
        }
        bits.put(0, 2); // no delta bit allocation, no skipped field
    }
    // CRC1 makes the CRC of the frame's first five eighths, after the sync word, come out 0;
    // CRC2 that of the rest.
    const int fiveEighths = (kFrameBytes / 2 / 2 + kFrameBytes / 2 / 8) * 2;
    uint32_t crc1 = crc16(frame, 4, fiveEighths);
    for (int i = 0; i < 8 * (fiveEighths - 4) + 16; ++i)
        crc1 = crc1 & 1 ? (crc1 ^ 0x18005) >> 1 : crc1 >> 1;
    frame[2] = char(crc1 >> 8);
    frame[3] = char(crc1);
    const uint16_t crc2 = crc16(frame, fiveEighths, kFrameBytes - 2);
    frame[kFrameBytes - 2] = char(crc2 >> 8);
    frame[kFrameBytes - 1] = char(crc2);
    return frame;
}

bool isAnnounced(const DvdAudioTrack &track)
{
    return track.codec == QLatin1String("ac3") || track.codec == QLatin1String("mp2");
}

QByteArray streamAnnouncement(const DvdTitle &title, const QByteArray &head)
{
    const StreamTimes times = readHead(head);
    if (times.firstScr < 0 || times.firstPicture < 0)
        return QByteArray();
    QByteArray packs;
    for (const DvdAudioTrack &track : title.audio) {
        if (times.streams.contains(track.streamId))
            continue;
        const char subStream = char(track.streamId);
        if (track.codec == QLatin1String("ac3"))
            packs += makePack(times.firstScr, 0xbd, times.firstPicture,
                              QByteArray(1, subStream) + QByteArray::fromHex("010001") +
                                  silentAc3Frame(track.channels));
        else if (track.codec == QLatin1String("mp2"))
            packs += makePack(times.firstScr, track.streamId & 0xff, times.firstPicture,
                              silentMp2Frame(track.channels));
    }
    for (const DvdSubtitleTrack &track : title.subtitles) {
        if (!times.streams.contains(track.streamId))
            packs += makePack(times.firstScr, 0xbd, times.firstPicture,
                              char(track.streamId) + emptySubpicture());
    }
    return packs;
}
