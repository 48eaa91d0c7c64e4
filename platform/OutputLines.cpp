/*
 * Uses each chunk twice: for the bounded head and tail that text() joins, and for a line splitter
 * whose unfinished rest waits in m_partial for the next chunk.
 */
#include "OutputLines.h"

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

void OutputLines::append(const QByteArray &chunk,
                         const std::function<void(const QByteArray &line)> &onLine)
{
    qsizetype start = 0;
    if (m_head.size() < kKeptBytes) {
        start = std::min(chunk.size(), kKeptBytes - m_head.size());
        m_head += chunk.first(start);
    }
    if (start < chunk.size()) {
        m_tail += QByteArrayView(chunk).sliced(start);
        // Cutting only beyond 131072 bytes, then down to 65536, spares moving the buffer for every
        // small chunk.
        if (m_tail.size() > 2 * kKeptBytes) {
            m_tail.remove(0, m_tail.size() - kKeptBytes);
            m_gap = true;
        }
    }

    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < chunk.size(); ++i) {
        if (!isLineEnd(chunk.at(i)))
            continue;
        // CR and LF each end a line, so "a\r\nb" passes "a", then an empty line, and keeps "b".
        m_partial += QByteArrayView(chunk).sliced(lineStart, i - lineStart);
        if (onLine)
            onLine(m_partial);
        m_partial.clear();
        lineStart = i + 1;
    }
    m_partial += QByteArrayView(chunk).sliced(lineStart);
    if (m_partial.size() > kKeptBytes)
        m_partial.remove(0, m_partial.size() - kKeptBytes);
}

QByteArray OutputLines::text() const
{
    if (!m_gap)
        return m_head + m_tail;
    return m_head + '\n' + m_tail.right(kKeptBytes);
}

void OutputLines::clear()
{
    m_partial.clear();
    m_head.clear();
    m_tail.clear();
    m_gap = false;
}
