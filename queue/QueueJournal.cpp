/*
 * Keeps a queue on disk as JSON, so that one cut short can be taken up again. Saving goes from the
 * file class through toJson to one object per entry, and loading goes the same way back, refusing
 * the whole journal if one entry is bad. An interrupted queue's journal is first locked, then
 * read, then reduced to the entries with work left. A journal that cannot be read is set aside,
 * and one with nothing left to do is removed with its copies.
 */
#include "QueueJournal.h"

#include "TitleCopy.h"

#include "FileLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <unistd.h>

namespace {

// Both the names given to new journals and the search for interrupted ones use this prefix, so
// changing it hides the journals already on disk.
const QString kPrefix = QStringLiteral("queue-");

// Only the two end states are kept. An entry being read, converted, paused or stopped is written
// as waiting, since no work is under way when the journal is read again.
QString stateName(QueueState state)
{
    switch (state) {
    case QueueState::Done:
        return QStringLiteral("done");
    case QueueState::Failed:
        return QStringLiteral("failed");
    default:
        break;
    }
    return QStringLiteral("waiting");
}

QJsonObject entryToJson(const QueueEntry &entry)
{
    // JSON keys are text, so title 3 is stored under "3" and entryFromJson turns it back into a
    // number.
    QJsonObject copies;
    for (auto it = entry.copies.begin(); it != entry.copies.end(); ++it)
        copies.insert(QString::number(it.key()), it.value());
    QJsonObject existing;
    for (auto it = entry.existingOutputs.begin(); it != entry.existingOutputs.end(); ++it)
        existing.insert(it.key(), it.value());
    // The run comes as JSON text of its own; it is parsed so that it nests as an object rather
    // than as one long string.
    return {
        {QStringLiteral("run"), QJsonDocument::fromJson(entry.run.toJson()).object()},
        {QStringLiteral("copyFirst"), entry.copyFirst},
        {QStringLiteral("state"), stateName(entry.state)},
        {QStringLiteral("cause"), entry.cause},
        {QStringLiteral("copies"), copies},
        {QStringLiteral("existingOutputs"), existing},
    };
}

bool entryFromJson(const QJsonObject &object, QueueEntry *entry)
{
    QString cause;
    if (!RunJournal::fromJson(
            QJsonDocument(object.value(QStringLiteral("run")).toObject()).toJson(), &entry->run,
            &cause))
        return false;
    // A missing flag reads as false, and below an unknown state reads as waiting; neither makes
    // the entry bad.
    entry->copyFirst = object.value(QStringLiteral("copyFirst")).toBool();
    const QString state = object.value(QStringLiteral("state")).toString();
    entry->state = state == QLatin1String("done")     ? QueueState::Done
                   : state == QLatin1String("failed") ? QueueState::Failed
                                                      : QueueState::Waiting;
    entry->cause = object.value(QStringLiteral("cause")).toString();
    const QJsonObject copies = object.value(QStringLiteral("copies")).toObject();
    for (auto it = copies.begin(); it != copies.end(); ++it) {
        bool isNumber = false;
        const int title = it.key().toInt(&isNumber);
        // A missing copies object simply gives no copies, but a key that is no number or a path
        // that is no text fails the entry, and with it the journal.
        if (!isNumber || !it.value().isString())
            return false;
        entry->copies.insert(title, it.value().toString());
    }
    const QJsonObject existing = object.value(QStringLiteral("existingOutputs")).toObject();
    for (auto it = existing.begin(); it != existing.end(); ++it) {
        if (!it.value().isBool())
            return false;
        entry->existingOutputs.insert(it.key(), it.value().toBool());
    }
    return true;
}

} // namespace

QByteArray QueueJournal::toJson(const QList<QueueEntry> &entries)
{
    QJsonArray items;
    for (const QueueEntry &entry : entries)
        items.append(entryToJson(entry));
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), kVersion},
                                     {QStringLiteral("entries"), items}})
        .toJson();
}

bool QueueJournal::fromJson(const QByteArray &json, QList<QueueEntry> *entries, QString *error)
{
    const std::optional<QJsonObject> top = journalObject(json, kVersion, error);
    if (!top)
        return false;
    const QJsonObject &object = *top;
    const int version = object.value(QStringLiteral("version")).toInt();
    QList<QueueEntry> read;
    // Version 1 had the same entries.
    bool whole = version == 1 || version == kVersion;
    const QJsonArray items = object.value(QStringLiteral("entries")).toArray();
    // Stops at the first bad entry. The half-read one is appended too, but the list reaches the
    // caller only if all were whole.
    for (qsizetype i = 0; whole && i < items.size(); ++i) {
        QueueEntry entry;
        // Ids are not stored: entries are numbered by their place from 1, as the queue's runner
        // uses 0 for no entry.
        entry.id = int(i + 1);
        whole = items.at(i).isObject() && entryFromJson(items.at(i).toObject(), &entry);
        read << entry;
    }
    // A journal without entries counts as damaged too.
    if (!whole || read.isEmpty()) {
        *error = QCoreApplication::translate("QueueJournal", "is damaged");
        return false;
    }
    *entries = read;
    return true;
}

QueueJournalFile QueueJournalFile::forNewQueue()
{
    const QString stem =
        RunJournalFile::folder() + QLatin1Char('/') + kPrefix +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
        QStringLiteral("-%1").arg(::getpid());
    // The number rises until neither a journal nor a lock file has the name, so a lock without its
    // journal also rules a name out.
    for (int n = 1;; ++n) {
        const QString path = stem + QStringLiteral("-%1.json").arg(n);
        if (!QFileInfo::exists(path) &&
            !QFileInfo::exists(QFileInfo(path).path() + QLatin1Char('/') +
                               QFileInfo(path).completeBaseName() + QStringLiteral(".lock")))
            return QueueJournalFile(path);
    }
}

// The names hold the time from year to milliseconds in fixed widths, so sorting by name sorts by
// age.
QStringList QueueJournalFile::interruptedPaths()
{
    const QDir runs(RunJournalFile::folder());
    QStringList interrupted;
    for (const QString &name :
         runs.entryList({kPrefix + QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QFileInfo info(runs.filePath(name));
        FileLock lock;
        // A lock that can be had means no live queue holds the journal. The file is looked for
        // only after locking, because its queue may have finished and removed it since the folder
        // was listed.
        if (lock.tryLock(runs.filePath(info.completeBaseName() + QStringLiteral(".lock"))) &&
            info.exists())
            interrupted << info.filePath();
    }
    return interrupted;
}

bool QueueJournalFile::save(const QList<QueueEntry> &entries, QString *error) const
{
    QDir().mkpath(QFileInfo(path()).absolutePath());
    QSaveFile file(path());
    const QByteArray json = QueueJournal::toJson(entries);
    // QSaveFile writes to a temporary file and replaces the journal only on commit, so a failed or
    // interrupted save leaves the previous journal whole. A folder that could not be made shows up
    // here as a failed open.
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.commit())
        return true;
    *error =
        QCoreApplication::translate("QueueJournal", "The journal \"%1\" cannot be written: %2.")
            .arg(QDir::toNativeSeparators(path()), file.errorString());
    return false;
}

bool QueueJournalFile::load(QList<QueueEntry> *entries, QString *error) const
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        *error =
            QCoreApplication::translate("QueueJournal", "The journal \"%1\" cannot be read: %2.")
                .arg(QDir::toNativeSeparators(path()), file.errorString());
        return false;
    }
    QString cause;
    // The cause is the end of a sentence, such as "is damaged", which the message below completes
    // with the path.
    if (QueueJournal::fromJson(file.readAll(), entries, &cause))
        return true;
    *error = QCoreApplication::translate("QueueJournal", "The journal \"%1\" %2.")
                 .arg(QDir::toNativeSeparators(path()), cause);
    return false;
}

bool takeInterruptedQueue(const QString &path, InterruptedQueue *queue, QString *error)
{
    queue->file = QueueJournalFile(path);
    // error is left as it was here, so a journal held elsewhere gives no message.
    if (!queue->file.take())
        return false;
    QList<QueueEntry> entries;
    if (!queue->file.load(&entries, error)) {
        const QString aside = queue->file.setAside();
        if (!aside.isEmpty())
            *error += QCoreApplication::translate("QueueJournal", "\nIt was set aside as \"%1\".")
                          .arg(QDir::toNativeSeparators(aside));
        return false;
    }
    // Counted before the filter below: of five entries with three done, total is 5 and two are
    // offered.
    queue->total = entries.size();
    queue->entries.clear();
    for (const QueueEntry &entry : std::as_const(entries)) {
        // A failed entry is offered again as long as it has titles pending.
        if (entry.state != QueueState::Done && entry.pendingCount() > 0)
            queue->entries << entry;
    }
    if (queue->entries.isEmpty()) {
        // Given the full list, as queue->entries is empty here and the copies still to be removed
        // would not be found through it.
        dropInterruptedQueue({queue->file, entries, queue->total});
        return false;
    }
    return true;
}

void dropInterruptedQueue(const InterruptedQueue &queue)
{
    // The copies go before the journal, which is what names them; if this is cut short, the
    // journal is still there to find the rest.
    for (const QueueEntry &entry : queue.entries) {
        for (const QString &copy : entry.copies)
            removeCopy(copy);
    }
    queue.file.remove();
}
