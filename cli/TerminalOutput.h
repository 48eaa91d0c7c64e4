#pragma once

#include <QByteArrayView>
#include <QIODevice>

// Standard output or error as the tool writes to them: the control characters that outside text
// may carry (an escape sequence in a disc label, a line end in a file name) are written escaped,
// as "\x1b", so that a label cannot change the terminal; line ends pass. JSON goes through
// unchanged: its strings hold C0 control characters escaped already, and DEL and the C1 ones are
// written in JSON's own escapes ("\u009b").
class TerminalOutput final : public QIODevice
{
public:
    explicit TerminalOutput(int fd);
    ~TerminalOutput() override;

    // Writes a control sequence of the tool's own (the progress bar's redraw) as it is.
    void writeControl(QByteArrayView sequence);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool writeAll(QByteArrayView bytes);

    int m_fd;
    bool m_heldLead = false; // the last byte was 0xc2, which may start a C1 control character
};
