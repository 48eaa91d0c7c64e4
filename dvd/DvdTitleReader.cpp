#include "DvdTitleReader.h"

#include <dvdread/nav_read.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr uint16_t kInterleavedUnit = 0x4000; // in the seamless playback category

// The pack header, the presentation control packet and the search information packet at the
// places where a DVD's navigation pack has them.
bool isNavigationPack(const unsigned char *sector)
{
    static const unsigned char packStart[] = {0x00, 0x00, 0x01, 0xba};
    static const unsigned char privateStream2[] = {0x00, 0x00, 0x01, 0xbf};
    return std::memcmp(sector, packStart, 4) == 0 &&
           std::memcmp(sector + 38, privateStream2, 4) == 0 && sector[44] == 0x00 &&
           std::memcmp(sector + 1024, privateStream2, 4) == 0 && sector[1030] == 0x01;
}

} // namespace

DvdTitleReader::DvdTitleReader(SectorSource &source, const DvdTitle &title, int angle)
    : m_source(source)
{
    // A damaged table or a cut-short copy can place cells past the end of the title files,
    // where nothing can be read: such a cell ends with them, and what it misses is counted.
    const qint64 available = source.sectorCount();
    for (const DvdCell &cell : title.cells) {
        if ((cell.angle != 0 && cell.angle != angle) || cell.lastSector < cell.firstSector)
            continue;
        if (available >= 0 && cell.firstSector >= available) {
            m_missing += qint64(cell.lastSector) - cell.firstSector + 1;
            continue;
        }
        const uint32_t last = available >= 0
                                  ? uint32_t(std::min<qint64>(cell.lastSector, available - 1))
                                  : cell.lastSector;
        m_missing += qint64(cell.lastSector) - last;
        m_spans.append({cell.firstSector, last, cell.interleaved, cell.vobId, cell.cellId});
        m_total += qint64(last) - cell.firstSector + 1;
    }
    if (!m_spans.isEmpty())
        m_next = m_spans.first().first;
}

void DvdTitleReader::startAt(qint64 offset)
{
    m_inUnit = false;
    for (m_span = 0; m_span < m_spans.size(); ++m_span) {
        const Span &span = m_spans.at(m_span);
        const qint64 length = qint64(span.last) - span.first + 1;
        if (offset < length) {
            m_next = span.first + uint32_t(std::max<qint64>(offset, 0));
            return;
        }
        offset -= length;
    }
}

QByteArray DvdTitleReader::next()
{
    while (m_span < m_spans.size() && !stopped()) {
        const Span &span = m_spans.at(m_span);
        if (m_next > span.last) {
            m_inUnit = false;
            if (++m_span < m_spans.size())
                m_next = m_spans.at(m_span).first;
            continue;
        }
        if (span.interleaved && !m_inUnit && !enterUnit(span))
            continue;
        const int count = int(std::min<qint64>(kChunkSectors, qint64(readLimit()) - m_next + 1));
        QByteArray chunk(qsizetype(count) * kDvdSectorSize, Qt::Uninitialized);
        auto *buffer = reinterpret_cast<unsigned char *>(chunk.data());
        if (readWithTries(m_next, count, buffer)) {
            advance(uint32_t(count));
            m_read += count;
            m_skip = 1;
            return chunk;
        }
        // Sector by sector, to keep what can still be read of a damaged chunk.
        int good = 0;
        while (good < count && !stopped() &&
               readWithTries(m_next + uint32_t(good), 1, buffer + qsizetype(good) * kDvdSectorSize))
            ++good;
        if (good > 0) {
            advance(uint32_t(good));
            m_read += good;
            m_skip = 1;
            chunk.truncate(qsizetype(good) * kDvdSectorSize);
            return chunk;
        }
        if (!stopped())
            skipDamage();
    }
    return QByteArray();
}

bool DvdTitleReader::readWithTries(uint32_t sector, int count, unsigned char *buffer)
{
    for (int i = 0; i < kTries && !stopped(); ++i) {
        if (m_source.read(sector, count, buffer))
            return true;
    }
    return false;
}

uint32_t DvdTitleReader::readLimit() const
{
    return m_inUnit ? m_unitLast : m_spans.at(m_span).last;
}

void DvdTitleReader::advance(uint32_t count)
{
    m_next += count;
    if (m_inUnit && m_next > m_unitLast) {
        m_inUnit = false;
        m_next = uint32_t(std::min<qint64>(m_nextUnit, qint64(m_spans.at(m_span).last) + 1));
    }
}

void DvdTitleReader::skipDamage()
{
    const qint64 left = qint64(readLimit()) - m_next + 1;
    const int skip = int(std::min<qint64>(m_skip, left));
    m_skipped += skip;
    m_skip = std::min(m_skip * 2, kLongestSkip);
    advance(uint32_t(skip));
}

bool DvdTitleReader::enterUnit(const Span &span)
{
    unsigned char sector[kDvdSectorSize];
    if (!readWithTries(m_next, 1, sector)) {
        if (!stopped())
            skipDamage();
        return false;
    }
    dsi_t dsi{}; // VOB number 0, which no cell has, unless a navigation pack says otherwise
    if (isNavigationPack(sector))
        navRead_DSI(&dsi, sector + DSI_START_BYTE);
    if (dsi.dsi_gi.vobu_vob_idn != span.vobId || dsi.dsi_gi.vobu_c_idn != span.cellId) {
        ++m_next; // data of a unit whose navigation pack was lost, or another cell's
        return false;
    }
    // Addresses count from this pack; a unit's packs after its first give the same unit end.
    const bool unit = dsi.sml_pbi.category & kInterleavedUnit;
    const qint64 unitLast = qint64(m_next) + (unit ? dsi.sml_pbi.ilvu_ea : dsi.dsi_gi.vobu_ea);
    m_unitLast = uint32_t(std::min<qint64>(unitLast, span.last));
    m_nextUnit = unitLast + 1;
    if (unit && dsi.sml_pbi.ilvu_sa != 0 && qint64(m_next) + dsi.sml_pbi.ilvu_sa > unitLast)
        m_nextUnit = qint64(m_next) + dsi.sml_pbi.ilvu_sa;
    m_inUnit = true;
    return true;
}
