/*
 * Keeps the list of sources a watch has handled in memory and mirrors it to a JSON file. The
 * constructor loads the file once; after that, lookups use the list alone, and remember() changes
 * the list first and then writes it out whole. Disc identity is the pair of fingerprint and label,
 * while file identity is the pair of path and signature.
 */
#include "WatchMemory.h"

#include "RunJournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

constexpr int kVersion = 1;

QString defaultPath()
{
    // absolutePath() drops the last part, so a folder of "/data/runs" gives
    // "/data/watch-memory.json", beside the journals' folder.
    return QFileInfo(RunJournalFile::folder()).absolutePath() +
           QStringLiteral("/watch-memory.json");
}

} // namespace

WatchMemory::WatchMemory() : WatchMemory(defaultPath()) {}

WatchMemory::WatchMemory(const QString &path) : m_path(path)
{
    load();
}

void WatchMemory::load()
{
    QFile file(m_path);
    // A file that cannot be opened, as before the first write, leaves the list empty.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    const QJsonObject root = document.object();
    // Text that is not JSON gives a null document, and a missing version reads as 0, so both end
    // here along with other versions.
    if (!document.isObject() || root.value(QStringLiteral("version")).toInt() != kVersion) {
        // Kept for a look, never read again.
        QFile::rename(m_path, m_path + QStringLiteral(".damaged"));
        return;
    }
    for (const QJsonValue &value : root.value(QStringLiteral("sources")).toArray()) {
        const QJsonObject object = value.toObject();
        m_sources << Source{object.value(QStringLiteral("path")).toString(),
                            object.value(QStringLiteral("signature")).toString(),
                            object.value(QStringLiteral("fingerprint")).toString(),
                            object.value(QStringLiteral("label")).toString()};
    }
}

bool WatchMemory::knows(const QString &path, const QString &signature) const
{
    return std::any_of(m_sources.begin(), m_sources.end(), [&](const Source &source) {
        return source.path == path && source.signature == signature;
    });
}

const WatchMemory::Source *WatchMemory::convertedDisc(const QString &fingerprint,
                                                      const QString &label) const
{
    // Unread discs all have an empty fingerprint; without this check two of them with equal labels
    // would pass for one disc.
    if (fingerprint.isEmpty())
        return nullptr;
    for (const Source &source : m_sources) {
        if (source.fingerprint == fingerprint && source.label == label)
            return &source;
    }
    return nullptr;
}

bool WatchMemory::remember(const Source &source, QString *error)
{
    // A second copy keeps the first one's fingerprint as the disc's own: the new path is
    // remembered without it, so that the first stays the one named.
    Source kept = source;
    // Looked up before the removal below, while the earlier entry is still in the list.
    // Remembering the same path again keeps its fingerprint.
    if (const Source *first = convertedDisc(source.fingerprint, source.label);
        first && first->path != source.path)
        kept.fingerprint.clear();
    // A file replaced at its path is the path's new source; a drive (no signature) holds one disc
    // after another, each remembered.
    m_sources.removeIf([&](const Source &known) {
        // Compared with the kept fingerprint, which may just have been cleared: discs X and Y in
        // one drive leave two entries, and X again replaces only its own.
        return known.path == source.path &&
               (!source.signature.isEmpty() || known.fingerprint == kept.fingerprint);
    });
    m_sources << kept;

    QJsonArray sources;
    for (const Source &known : std::as_const(m_sources))
        sources.append(QJsonObject{{QStringLiteral("path"), known.path},
                                   {QStringLiteral("signature"), known.signature},
                                   {QStringLiteral("fingerprint"), known.fingerprint},
                                   {QStringLiteral("label"), known.label}});
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The save file replaces the old one only at commit, so a failed write leaves the previous
    // memory whole on disk. The list in memory keeps the new source even then.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("version"), kVersion},
                                             {QStringLiteral("sources"), sources}})
                       .toJson()) < 0 ||
        !file.commit()) {
        *error = QCoreApplication::translate("WatchMemory",
                                             "The watch's memory \"%1\" could not be written: %2")
                     .arg(QDir::toNativeSeparators(m_path), file.errorString());
        return false;
    }
    return true;
}
