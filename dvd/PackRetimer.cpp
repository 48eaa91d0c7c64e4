#include "PackRetimer.h"

#include "PackFields.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The presentation control and search information packets of a navigation pack, and the fields
// read from them.
constexpr int kPciStart = 45;
constexpr int kDsiStart = 1031;
constexpr int kUnitStartPtm = kPciStart + 12;
constexpr int kUnitEndPtm = kPciStart + 16;
constexpr int kVobId = kDsiStart + 24;
constexpr int kCellId = kDsiStart + 27;

bool isNavigationPack(const unsigned char *pack)
{
    static const unsigned char privateStream2[] = {0x00, 0x00, 0x01, 0xbf};
    return std::memcmp(pack + 38, privateStream2, 4) == 0 && pack[44] == 0x00 &&
           std::memcmp(pack + 1024, privateStream2, 4) == 0 && pack[1030] == 0x01;
}

bool hasTimestamps(unsigned char streamId)
{
    return streamId == 0xbd || (streamId >= 0xc0 && streamId <= 0xef);
}

constexpr qsizetype kMostHeld = 4 << 20; // bytes: over three seconds at a DVD's top rate

// 90 kHz ticks per picture of an MPEG-2 frame rate code.
int64_t framePeriod(int code)
{
    static const int64_t kPeriods[] = {0, 3754, 3750, 3600, 3003, 3000, 1800, 1502, 1500};
    return code > 0 && code < 9 ? kPeriods[code] : 0;
}

} // namespace

QByteArray PackRetimer::retime(QByteArray packs)
{
    QByteArray out;
    auto *bytes = reinterpret_cast<unsigned char *>(packs.data());
    qsizetype unitStart = 0;
    qsizetype at = 0;
    for (; at + kPackSize <= packs.size(); at += kPackSize) {
        unsigned char *pack = bytes + at;
        if (!isPackHeader(pack) || !isNavigationPack(pack)) {
            retimePack(pack);
            continue;
        }
        m_held.append(packs.constData() + unitStart, at - unitStart);
        unitStart = at;
        if (m_started)
            trimLead();
        if (followNavigationPack(pack))
            m_overhang.cutAt(m_held, m_runStart);
        m_overhang.passOn(m_held);
        out += m_held;
        m_held.clear();
        retimePack(pack);
    }
    m_held.append(packs.constData() + unitStart, at - unitStart);
    // Before any unit there is nothing to cut; after part of a pack no later pack can follow. A
    // unit holds a second at most; more held means navigation packs were lost, and it goes on.
    if (!m_started || at < packs.size() || m_held.size() > kMostHeld)
        out += flush() + packs.mid(at);
    return out;
}

QByteArray PackRetimer::flush()
{
    if (m_started)
        trimLead();
    m_overhang.passOn(m_held);
    return std::exchange(m_held, QByteArray());
}

void PackRetimer::trimLead()
{
    if (!m_leadTrimmed)
        m_overhang.trimLead(m_held, m_firstPicture);
    m_leadTrimmed = true;
}

void PackRetimer::retimePack(unsigned char *pack)
{
    // An MPEG-2 pack header: start code, '01' and the SCR, mux rate, stuffing length.
    if (!isPackHeader(pack))
        return;
    writeClockReference(pack + 4, readClockReference(pack + 4) + m_offset);

    forEachPesPacket(pack, [&](int at, int end) {
        const unsigned char streamId = pack[at + 3];
        if (!hasTimestamps(streamId) || !isMpeg2Packet(pack + at))
            return;
        const int flags = pack[at + 7] >> 6;
        const int payload = at + packetPayload(pack + at);
        if (packetHasPts(pack + at, end - at)) {
            const int64_t pts = readTimestamp(pack + at + 9) + m_offset;
            writeTimestamp(pack + at + 9, pts);
            if (streamId == 0xe0)
                m_lastPicture = std::max(m_lastPicture, pts);
        }
        if (flags == 3 && at + 19 <= end)
            writeTimestamp(pack + at + 14, readTimestamp(pack + at + 14) + m_offset);
        if (streamId == 0xe0 && payload <= end)
            readVideo(pack + payload, end - payload);
    });
}

bool PackRetimer::followNavigationPack(const unsigned char *pack)
{
    const int64_t start = bigEndian(pack + kUnitStartPtm, 4);
    const uint32_t cell = bigEndian(pack + kVobId, 2) << 8 | pack[kCellId];
    const bool joined = !m_started || (start != m_unitEnd && (cell != m_cell || start < m_unitEnd));
    if (m_started && joined) {
        const int64_t end = videoEnd();
        m_offset = (end >= 0 ? end : m_unitEnd + m_offset) - start;
    }
    if (!m_started)
        m_firstPicture = start;
    if (joined) {
        m_runStart = start + m_offset;
        m_pictures = 0;
        m_joinRepeats = m_flags.counts().repeatedFields;
        m_lastPicture = -1;
    }
    const bool joinedAfterUnit = m_started && joined;
    m_started = true;
    m_unitEnd = bigEndian(pack + kUnitEndPtm, 4);
    m_cell = cell;
    return joinedAfterUnit;
}

void PackRetimer::readVideo(const unsigned char *payload, int size)
{
    m_flags.feedVideo(payload, size);
    for (int i = 0; i < size; ++i) {
        m_startCode = m_startCode << 8 | payload[i];
        if (m_frameRateIn > 0 && --m_frameRateIn == 0)
            m_framePeriod = framePeriod(payload[i] & 0x0f);
        if (m_startCode == 0x00000100 && m_started)
            ++m_pictures;
        else if (m_startCode == 0x000001b3)
            m_frameRateIn = 4;
    }
}

int64_t PackRetimer::videoEnd() const
{
    // Pictures without a PTS of their own may end a run, so they are counted, each for two
    // fields and those of soft telecine for three. Whichever reaches further is right.
    if (m_framePeriod == 0 || (m_pictures == 0 && m_lastPicture < 0))
        return -1;
    const int64_t fields = 2 * m_pictures + m_flags.counts().repeatedFields - m_joinRepeats;
    const int64_t counted = m_runStart + fields * m_framePeriod / 2;
    return std::max(counted, m_lastPicture >= 0 ? m_lastPicture + m_framePeriod : counted);
}
