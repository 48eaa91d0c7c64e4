#pragma once

#include <QList>
#include <QString>

// What a watch has taken in, kept on disk across its restarts so that nothing is converted
// twice: each source it looked at (its path and signature as it was then, so that the same file
// is passed over in silence) and each disc it converted (its fingerprint and label, so that a
// second copy of it is known).
class WatchMemory
{
public:
    struct Source
    {
        QString path;
        QString signature;
        QString fingerprint; // empty when the disc could not be read
        QString label;
    };

    // The memory in the data folder ("watch-memory.json"), read at once; a damaged file is set
    // aside and the memory starts empty.
    WatchMemory();
    explicit WatchMemory(const QString &path);

    bool knows(const QString &path, const QString &signature) const;
    // The source a disc of this fingerprint and label was converted from (both, as a run knows
    // its disc again); none when it was not.
    const Source *convertedDisc(const QString &fingerprint, const QString &label) const;
    // Remembers the source (a later look at the same file or folder replaces it; a drive's discs
    // are each kept) and writes the memory; false with the cause when it cannot be written.
    bool remember(const Source &source, QString *error);

    QString path() const { return m_path; }

private:
    void load();

    QString m_path;
    QList<Source> m_sources;
};
