#pragma once

#include <QByteArray>
#include <QString>

// A file on its way into the output folder. It is made new under a hidden temporary name beside
// its final path (never through a link, never over anything), listed in the run's record while it
// is under way, written or filled by the converter, then synced and moved onto its name in one
// step. A file that is never placed is removed with the object. Where the file system cannot
// rename without replacing (some network shares), a new link or an exclusive create of the name
// keeps the same promise.
class OutputFile
{
public:
    // The longest file name the common file systems take, in bytes.
    static constexpr qsizetype kNameBytes = 255;

    enum class Placed
    {
        Moved,
        Taken, // something is at the name and replacing was not agreed; nothing moved
        Failed,
    };

    // Makes the temporary beside finalPath; isOpen() tells whether it could be made.
    explicit OutputFile(const QString &finalPath);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Why the temporary could not be made or written (the system's words).
    QString error() const { return m_error; }
    QString path() const { return m_temporary; }
    bool write(const QByteArray &bytes);
    // Takes what other holds as its own content (a changed copy of this file); other is emptied.
    bool takeContentOf(OutputFile &other);
    // Moves the file onto target, a path in the same file system: over what is there only with
    // replace, and then with the replaced file's permissions.
    Placed place(const QString &target, bool replace);
    // Removes the temporary now.
    void remove();

private:
    bool stillOurs() const;
    void forget();

    int m_fd = -1;
    QString m_temporary;
    QString m_error;
};
