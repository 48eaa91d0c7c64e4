#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The DVDs that appear in watched folders: ISO images (".iso") and DVD folders (those that hold
// VIDEO_TS) lying directly in them, each told once it has stopped growing: its signature (a
// file's size and time, a folder's every file with its size and time) the same for stableMs.
// Hidden entries (a copy under way under a dot name) are passed over. The folders are looked at
// when inotify says they changed, every second while something is still growing, and every few
// seconds in any case, as on network shares where inotify says nothing.
class WatchedFolders
{
public:
    WatchedFolders(const QStringList &folders, int stableMs);

    // Looks at the folders; the sources that have just become stable, each once for as long as
    // its signature stays the same.
    QStringList look();
    // How long until the next look: short while something is still growing.
    int nextLookMs() const;
    // Tells (directoryChanged) when inotify sees a folder change, for a look at once.
    QFileSystemWatcher &notifier() { return m_notifier; }

    // What a source is as it stands now: empty when it is gone or unreadable.
    static QString signatureOf(const QString &source);

private:
    struct Seen
    {
        QString signature;
        qint64 sinceMs = 0; // when the signature was first seen so
        bool told = false;
    };

    QStringList m_folders;
    int m_stableMs;
    QElapsedTimer m_clock;
    QHash<QString, Seen> m_seen;
    QFileSystemWatcher m_notifier;
};
