#pragma once

#include "QueueEntry.h"
#include "RunJournal.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A queue's journal: each entry's run (source, titles with their choices and outcomes, output
// folder), whether it copies first, whether it is done or failed, the copies read so far and the
// answers for the outputs that existed as it was added.
namespace QueueJournal {
constexpr int kVersion = kJournalFileVersion;

QByteArray toJson(const QList<QueueEntry> &entries);
// The entries in json; false with the cause when it is damaged or from a newer version. Entries
// that were under way or stopped are waiting again.
bool fromJson(const QByteArray &json, QList<QueueEntry> *entries, QString *error);
} // namespace QueueJournal

// A queue's journal file beside the runs' ones (queue-<date>-<time>-<process>-<n>.json), held by
// the queue with a lock as a run's journal is.
class QueueJournalFile
{
public:
    explicit QueueJournalFile(const QString &path) : m_file(path) {}

    static QueueJournalFile forNewQueue();
    // The journals of interrupted queues, oldest first: those no live queue holds.
    static QStringList interruptedPaths();

    QString path() const { return m_file.path(); }
    bool take(QString *error = nullptr) { return m_file.take(error); }
    bool save(const QList<QueueEntry> &entries, QString *error) const;
    bool load(QList<QueueEntry> *entries, QString *error) const;
    bool remove() const { return m_file.remove(); }
    QString setAside() const { return m_file.setAside(); }

private:
    RunJournalFile m_file; // the locking and setting aside are the same as a run's
};

// A queue that was cut short, taken by this process to be offered for resuming.
struct InterruptedQueue
{
    QueueJournalFile file{QString()};
    QList<QueueEntry> entries; // those not done
    qsizetype total = 0;       // the entries the queue had
};

// Takes the queue's journal at path and reads it. False when there is nothing to offer: another
// queue holds it, it has nothing left to do (it goes, with its copies) or it cannot be read (it is
// set aside and error says so).
bool takeInterruptedQueue(const QString &path, InterruptedQueue *queue, QString *error);
// Gives the interrupted queue up: its copies and its journal go.
void dropInterruptedQueue(const InterruptedQueue &queue);
