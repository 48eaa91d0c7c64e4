/*
 * Writes bytes to a file descriptor with control characters turned into visible escapes. A 0xc2 at
 * the end of one write is held until the next shows what it begins; writeControl and the
 * destructor write a held byte out first, so it is neither lost nor moved.
 */
#include "TerminalOutput.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr char kC1Lead = char(0xc2); // UTF-8 writes U+0080 to U+009F as 0xc2 0x80..0x9f

bool isControl(uchar byte)
{
    return byte < 0x20 && byte != '\n';
}

QByteArray hex(uint value, int digits)
{
    return QByteArray::number(value, 16).rightJustified(digits, '0');
}

// The bytes as they are shown; heldLead carries a trailing 0xc2 to the next call.
QByteArray escapedControls(QByteArrayView bytes, bool &heldLead)
{
    QByteArray shown;
    shown.reserve(bytes.size() + (heldLead ? 1 : 0));
    for (const char c : bytes) {
        const auto byte = uchar(c);
        if (heldLead) {
            heldLead = false;
            if (byte >= 0x80 && byte <= 0x9f) {
                shown += "\\u00" + hex(byte, 2);
                continue;
            }
            shown += kC1Lead;
        }
        if (c == kC1Lead)
            heldLead = true;
        else if (byte == 0x7f) // as JSON writes it, since JSON leaves it raw in its strings
            shown += "\\u007f";
        else if (isControl(byte))
            shown += "\\x" + hex(byte, 2);
        else
            shown += c;
    }
    return shown;
}

} // namespace

TerminalOutput::TerminalOutput(int fd) : m_fd(fd)
{
    // Unbuffered, so that text written earlier cannot be overtaken by writeControl, which goes
    // straight to the descriptor.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TerminalOutput::~TerminalOutput()
{
    if (m_heldLead)
        writeAll(QByteArrayView(&kC1Lead, 1));
}

void TerminalOutput::writeControl(QByteArrayView sequence)
{
    if (m_heldLead) {
        m_heldLead = false;
        writeAll(QByteArrayView(&kC1Lead, 1));
    }
    writeAll(sequence);
}

qint64 TerminalOutput::writeData(const char *data, qint64 size)
{
    // Returns the size it was given, not the longer escaped one, since QIODevice counts the
    // caller's bytes.
    return writeAll(escapedControls(QByteArrayView(data, size), m_heldLead)) ? size : -1;
}

bool TerminalOutput::writeAll(QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(m_fd, bytes.data() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}
