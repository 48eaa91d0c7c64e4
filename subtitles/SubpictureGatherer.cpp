#include "SubpictureGatherer.h"

#include "PackFields.h"

#include <algorithm>

namespace {

bool isVideoOrMpegAudio(int streamId)
{
    return (streamId & 0xf0) == 0xe0 || (streamId & 0xe0) == 0xc0;
}

} // namespace

QList<SubpictureUnit> SubpictureGatherer::gather(const QByteArray &packs)
{
    QList<SubpictureUnit> units;
    const auto *bytes = reinterpret_cast<const unsigned char *>(packs.constData());
    for (qsizetype at = 0; at + kPackSize <= packs.size(); at += kPackSize) {
        const unsigned char *pack = bytes + at;
        forEachPesPacket(pack,
                         [&](int packet, int end) { readPacket(pack + packet, end - packet, units); });
    }
    return units;
}

void SubpictureGatherer::readPacket(const unsigned char *packet, int size,
                                    QList<SubpictureUnit> &units)
{
    const int streamId = packet[3];
    if (!isMpeg2Packet(packet))
        return;
    const int payload = packetPayload(packet);
    const bool hasPts = packetHasPts(packet, size);
    if (payload >= size)
        return;
    int stream = streamId;
    if (streamId == 0xbd)
        stream = 0x100 | packet[payload]; // private stream 1: its substream number
    if (hasPts && (isVideoOrMpegAudio(streamId) || (stream >= 0x180 && stream <= 0x1af)))
        m_firstPts.try_emplace(stream, readTimestamp(packet + 9));
    if (std::optional<SubpictureUnit> unit = m_units.add(packet, size))
        units.append(std::move(*unit));
}

int64_t SubpictureGatherer::streamStart() const
{
    if (m_firstPts.empty())
        return -1;
    return std::min_element(m_firstPts.begin(), m_firstPts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->second;
}
