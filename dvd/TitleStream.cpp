#include "TitleStream.h"

#include "PackFields.h"
#include "StreamAnnouncement.h"

#include <algorithm>

TitleStream::TitleStream(SectorSource &source, const DvdTitle &title, int angle)
    : m_title(title), m_reader(source, title, angle)
{
}

void TitleStream::startAt(qint64 offset)
{
    m_reader.startAt(offset);
}

QByteArray TitleStream::nextRetimed()
{
    // The retimer holds a unit back until the next one starts: a chunk may give nothing yet.
    while (!m_ended) {
        const QByteArray chunk = m_reader.next();
        m_ended = chunk.isEmpty();
        const QByteArray retimed = m_ended ? m_retimer.flush() : m_retimer.retime(chunk);
        if (!retimed.isEmpty())
            return m_subtitleEnds.addEnds(retimed);
    }
    return QByteArray();
}

QByteArray TitleStream::next()
{
    if (m_headDone)
        return nextRetimed();
    m_headDone = true;
    constexpr qsizetype kHeadBytes =
        qsizetype(kHeadChunks) * DvdTitleReader::kChunkSectors * kDvdSectorSize;
    QByteArray head;
    while (head.size() < kHeadBytes) {
        const QByteArray chunk = nextRetimed();
        if (chunk.isEmpty())
            break;
        head += chunk;
    }
    // What the retimer held back may reach well past what the converter looks through.
    head.prepend(streamAnnouncement(m_title, head.left(kHeadBytes)));
    const int64_t earliest = earliestTimestamp(head);
    if (m_retimer.firstPicture() >= 0 && earliest >= 0)
        m_lead = std::max<int64_t>(0, m_retimer.firstPicture() - earliest);
    return head;
}
