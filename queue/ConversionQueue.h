#pragma once

#include "QueueEntry.h"
#include "QueueJournal.h"

#include <QList>

#include <functional>
#include <mutex>
#include <optional>

// The sources waiting to be converted one after another, with their states. Entries are added at
// the end; they can be moved while they wait and removed while the runner does not hold them. Safe
// to use from several threads: the window reads it while the queue's runner updates it. With a
// journal, every change is written to it at once, so that an interrupted queue can be taken up
// again.
class ConversionQueue
{
public:
    // Adds the entry at the end as waiting; returns its id.
    int add(QueueEntry entry);
    // An entry under way cannot be removed; false then.
    bool remove(int id);
    // Removes the done and failed entries; returns them.
    QList<QueueEntry> removeFinished();
    // The stopped entries wait again; false when none was stopped.
    bool restartStopped();
    // Moves a waiting entry to the place of another waiting one; false otherwise.
    bool move(int id, int toIndex);

    QList<QueueEntry> entries() const;
    std::optional<QueueEntry> entry(int id) const;
    qsizetype size() const;
    // The first waiting entry's id; 0 when none waits.
    int nextWaiting() const;
    // Whether an entry waits, is under way or was stopped.
    bool hasWork() const;

    void setState(int id, QueueState state, const QString &cause = QString());
    void setCurrent(int id, int title);
    // How the run's entry (a title or title file) of the queue's entry ended.
    void setOutcome(int id, int runEntry, JobOutcome outcome, const QString &partialOutput = {});
    void setCopy(int id, int title, const QString &copy);
    void dropCopy(int id, int title);

    // Told after each change of the entries (not of the title under way), on the changing thread,
    // outside the queue's lock.
    void setChanged(std::function<void()> changed);

    // Keeps the queue's journal in file from now on; false with the cause when it cannot be
    // taken or written, and the queue then goes without it.
    bool keepJournal(const QueueJournalFile &file, QString *error);
    // Removes the journal: the queue has ended or was stopped by the user.
    void dropJournal();

private:
    qsizetype indexOf(int id) const; // under the lock
    // Applies change under the lock; when it changed something, the journal is written and the
    // listener told outside the lock. Returns what change returned.
    bool change(const std::function<bool()> &change);

    mutable std::mutex m_lock; // guards the entries
    QList<QueueEntry> m_entries;
    int m_lastId = 0;
    quint64 m_version = 0;

    // The journal is written outside m_lock, so that the window's refresh never waits on a write;
    // the newest version of the entries wins.
    std::mutex m_journalLock; // guards what follows
    std::optional<QueueJournalFile> m_journal;
    quint64 m_written = 0;
    std::function<void()> m_changed;
};
