#include "TitleStream.h"

#include "StreamAnnouncement.h"

TitleStream::TitleStream(SectorSource &source, const DvdTitle &title, int angle)
    : m_title(title), m_reader(source, title, angle)
{
}

void TitleStream::startAt(qint64 offset)
{
    m_reader.startAt(offset);
}

QByteArray TitleStream::next()
{
    if (m_headDone)
        return m_subtitleEnds.addEnds(m_retimer.retime(m_reader.next()));
    m_headDone = true;
    QByteArray head;
    for (int i = 0; i < kHeadChunks; ++i) {
        const QByteArray chunk = m_subtitleEnds.addEnds(m_retimer.retime(m_reader.next()));
        if (chunk.isEmpty())
            break;
        head += chunk;
    }
    return streamAnnouncement(m_title, head) + head;
}
