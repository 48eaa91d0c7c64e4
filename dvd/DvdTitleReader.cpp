#include "DvdTitleReader.h"

#include <algorithm>

DvdTitleReader::DvdTitleReader(SectorSource &source, const DvdTitle &title, int angle)
    : m_source(source)
{
    for (const DvdCell &cell : title.cells) {
        if ((cell.angle != 0 && cell.angle != angle) || cell.lastSector < cell.firstSector)
            continue;
        m_spans.append({cell.firstSector, cell.lastSector});
        m_total += qint64(cell.lastSector) - cell.firstSector + 1;
    }
    if (!m_spans.isEmpty())
        m_next = m_spans.first().first;
}

void DvdTitleReader::startAt(qint64 offset)
{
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
    while (m_span < m_spans.size()) {
        const Span &span = m_spans.at(m_span);
        if (m_next > span.last) {
            if (++m_span < m_spans.size())
                m_next = m_spans.at(m_span).first;
            continue;
        }
        const int count = int(std::min<qint64>(kChunkSectors, qint64(span.last) - m_next + 1));
        QByteArray chunk(qsizetype(count) * kDvdSectorSize, Qt::Uninitialized);
        auto *buffer = reinterpret_cast<unsigned char *>(chunk.data());
        if (readWithTries(m_next, count, buffer)) {
            m_next += uint32_t(count);
            m_read += count;
            m_skip = 1;
            return chunk;
        }
        // Sector by sector, to keep what can still be read of a damaged chunk.
        int good = 0;
        while (good < count &&
               readWithTries(m_next + uint32_t(good), 1, buffer + qsizetype(good) * kDvdSectorSize))
            ++good;
        if (good > 0) {
            m_next += uint32_t(good);
            m_read += good;
            m_skip = 1;
            chunk.truncate(qsizetype(good) * kDvdSectorSize);
            return chunk;
        }
        skipDamage();
    }
    return QByteArray();
}

bool DvdTitleReader::readWithTries(uint32_t sector, int count, unsigned char *buffer)
{
    for (int i = 0; i < kTries; ++i) {
        if (m_source.read(sector, count, buffer))
            return true;
    }
    return false;
}

void DvdTitleReader::skipDamage()
{
    const Span &span = m_spans.at(m_span);
    const qint64 left = qint64(span.last) - m_next + 1;
    const int skip = int(std::min<qint64>(m_skip, left));
    m_next += uint32_t(skip);
    m_skipped += skip;
    m_skip = std::min(m_skip * 2, kLongestSkip);
}
