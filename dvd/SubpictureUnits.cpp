/*
 * Gathers subpicture data per stream across calls, and hands a unit out and forgets it as soon as
 * enough bytes have come.
 */
#include "SubpictureUnits.h"

#include "PackFields.h"

std::optional<SubpictureUnit> SubpictureAssembler::add(const unsigned char *packet, int size)
{
    if (packet[3] != 0xbd || !isMpeg2Packet(packet))
        return std::nullopt;
    const int payload = packetPayload(packet);
    if (payload >= size || !isSubpictureStream(packet[payload]))
        return std::nullopt;

    const int stream = packet[payload];
    const QByteArray data(reinterpret_cast<const char *>(packet + payload + 1), size - payload - 1);
    // A timestamp replaces whatever the stream had gathered, so an unfinished unit is dropped;
    // data without one is ignored until a unit has started.
    if (packetHasPts(packet, size))
        m_gathering[stream] = {stream, readTimestamp(packet + 9), data};
    else if (const auto found = m_gathering.find(stream); found != m_gathering.end())
        found->second.bytes += data;
    const auto found = m_gathering.find(stream);
    if (found == m_gathering.end() || found->second.bytes.size() < 2)
        return std::nullopt;
    const auto *unit = reinterpret_cast<const unsigned char *>(found->second.bytes.constData());
    // The unit's first two bytes give its size, themselves included.
    if (found->second.bytes.size() < qsizetype(bigEndian(unit, 2)))
        return std::nullopt;
    SubpictureUnit whole = std::move(found->second);
    m_gathering.erase(found);
    return whole;
}
