#pragma once

#include <QByteArray>

#include <functional>

// A child's output read as lines ended by CR or LF. Keeps no more than a caller can need: the
// unfinished last line, the first bytes (where a program describes its input) and the last bytes
// (where it says why it ended), each at most kKeptBytes.
class OutputLines
{
public:
    static constexpr qsizetype kKeptBytes = 64 * 1024;

    // Passes each line that the chunk completes, without its end, to onLine.
    void append(const QByteArray &chunk,
                const std::function<void(const QByteArray &line)> &onLine = {});
    // The first and the last bytes read; a line break stands for what was left out between them.
    QByteArray text() const;
    void clear();

private:
    QByteArray m_partial;
    QByteArray m_head;
    QByteArray m_tail;
    bool m_gap = false;
};
