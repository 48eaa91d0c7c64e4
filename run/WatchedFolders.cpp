/*
 * Finds DVD sources in a set of folders by polling and reports those that have stopped changing.
 * Each look() takes a signature of every source present, compares it with the one from the look
 * before, and carries over the time and told mark where they agree. The caller drives it: it calls
 * look(), then waits as long as nextLookMs() says or until the notifier speaks.
 */
#include "WatchedFolders.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

constexpr int kGrowingLookMs = 1000;
constexpr int kIdleLookMs = 5000;

QString fileSignature(const QFileInfo &file)
{
    return QStringLiteral("%1@%2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
}

bool isDvdFolder(const QFileInfo &entry)
{
    const QDir folder(entry.filePath());
    return folder.exists(QStringLiteral("VIDEO_TS")) || folder.exists(QStringLiteral("video_ts"));
}

bool isSource(const QFileInfo &entry)
{
    if (entry.fileName().startsWith(QLatin1Char('.')))
        return false;
    if (entry.isFile())
        return entry.suffix().compare(QLatin1String("iso"), Qt::CaseInsensitive) == 0;
    return entry.isDir() && isDvdFolder(entry);
}

} // namespace

WatchedFolders::WatchedFolders(const QStringList &folders, int stableMs)
    : m_folders(folders), m_stableMs(stableMs)
{
    m_clock.start();
    // The notifier tells of entries added or removed, not of a file growing, so growth is found by
    // repeated looks.
    for (const QString &folder : folders)
        m_notifier.addPath(folder);
}

QString WatchedFolders::signatureOf(const QString &source)
{
    const QFileInfo info(source);
    if (info.isFile())
        return fileSignature(info);
    if (!info.isDir())
        return QString();
    QStringList files;
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << QDir(source).relativeFilePath(it.filePath()) + QLatin1Char(' ') +
                     fileSignature(it.fileInfo());
    }
    // The iterator promises no order; unsorted, an unchanged folder could seem to have changed.
    files.sort();
    return files.join(QLatin1Char('\n'));
}

QStringList WatchedFolders::look()
{
    const qint64 now = m_clock.elapsed();
    QStringList stable;
    QHash<QString, Seen> seen;
    for (const QString &folder : std::as_const(m_folders)) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            if (!isSource(entry))
                continue;
            const QString path = entry.absoluteFilePath();
            Seen now_{signatureOf(path), now, false};
            const auto before = m_seen.constFind(path);
            // The old record keeps its sinceMs. With stableMs at 10000, a source last seen
            // changing at 4000 is not told at 13000 (9000 elapsed) but is at 14000. A changed
            // signature starts again with told false.
            if (before != m_seen.constEnd() && before->signature == now_.signature)
                now_ = *before;
            // A source without a signature, such as a DVD folder that holds no files yet, waits
            // here however long it stays so.
            if (!now_.told && !now_.signature.isEmpty() && now - now_.sinceMs >= m_stableMs) {
                now_.told = true;
                stable << path;
            }
            seen.insert(path, now_);
        }
    }
    m_seen = seen; // a source that went is forgotten, and told again should it come back
    return stable;
}

int WatchedFolders::nextLookMs() const
{
    for (const Seen &seen : m_seen) {
        if (!seen.told)
            return kGrowingLookMs;
    }
    return kIdleLookMs;
}
