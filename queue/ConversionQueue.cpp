/*
 * Keeps the entries behind one mutex, and the journal and listener behind another. Edits that
 * belong in the journal run as a lambda inside change(), which numbers the new version and copies
 * the list under the first lock, then saves and notifies after releasing it. Readers hold the
 * entries' lock just long enough to return a copy. keepJournal() takes the journal's lock before
 * the entries' one, while change() holds them one after the other, so the two cannot deadlock.
 */
#include "ConversionQueue.h"

#include "EngineLog.h"

#include <algorithm>

int ConversionQueue::add(QueueEntry entry)
{
    change([&] {
        // Ids start at 1, which leaves 0 free to mean that no entry was found in nextWaiting().
        entry.id = ++m_lastId;
        entry.state = QueueState::Waiting;
        m_entries << entry;
        return true;
    });
    return entry.id;
}

bool ConversionQueue::remove(int id)
{
    return change([&] {
        const qsizetype index = indexOf(id);
        if (index < 0 || m_entries.at(index).isUnderWay())
            return false;
        m_entries.removeAt(index);
        return true;
    });
}

QList<QueueEntry> ConversionQueue::removeFinished()
{
    QList<QueueEntry> removed;
    change([&] {
        // Going backwards keeps the indexes still to be visited valid after takeAt(), and
        // prepend() restores the queue's order: Done, Waiting, Failed gives up index 2, then 0,
        // and returns Done, Failed.
        for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
            if (m_entries.at(i).isFinished())
                removed.prepend(m_entries.takeAt(i));
        }
        return !removed.isEmpty();
    });
    return removed;
}

bool ConversionQueue::restartStopped()
{
    return change([&] {
        bool restarted = false;
        for (QueueEntry &entry : m_entries) {
            if (entry.state == QueueState::Stopped) {
                entry.state = QueueState::Waiting;
                restarted = true;
            }
        }
        return restarted;
    });
}

bool ConversionQueue::move(int id, int toIndex)
{
    return change([&] {
        const qsizetype from = indexOf(id);
        if (from < 0 || toIndex < 0 || toIndex >= m_entries.size() ||
            m_entries.at(from).state != QueueState::Waiting ||
            m_entries.at(toIndex).state != QueueState::Waiting)
            return false;
        // toIndex is the place the entry has afterwards: of four waiting entries, moving index 0
        // to 2 makes it the third.
        m_entries.move(from, toIndex);
        return true;
    });
}

QList<QueueEntry> ConversionQueue::entries() const
{
    std::lock_guard lock(m_lock);
    return m_entries;
}

std::optional<QueueEntry> ConversionQueue::entry(int id) const
{
    std::lock_guard lock(m_lock);
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    return m_entries.at(index);
}

qsizetype ConversionQueue::size() const
{
    std::lock_guard lock(m_lock);
    return m_entries.size();
}

int ConversionQueue::nextWaiting() const
{
    std::lock_guard lock(m_lock);
    for (const QueueEntry &entry : m_entries) {
        if (entry.state == QueueState::Waiting)
            return entry.id;
    }
    return 0;
}

bool ConversionQueue::hasWork() const
{
    std::lock_guard lock(m_lock);
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const QueueEntry &entry) { return !entry.isFinished(); });
}

void ConversionQueue::setState(int id, QueueState state, const QString &cause)
{
    change([&] {
        const qsizetype index = indexOf(id);
        if (index < 0)
            return false;
        // The cause is replaced with the state, so a call without one clears what an earlier
        // failure left.
        m_entries[index].state = state;
        m_entries[index].cause = cause;
        return true;
    });
}

// Does not go through change(), so following the title under way neither writes the journal nor
// calls the listener; the number reaches the journal with the next real change.
void ConversionQueue::setCurrent(int id, int title)
{
    std::lock_guard lock(m_lock);
    const qsizetype index = indexOf(id);
    if (index >= 0)
        m_entries[index].current = title;
}

void ConversionQueue::setOutcome(int id, int runEntry, JobOutcome outcome,
                                 const QString &partialOutput)
{
    change([&] {
        const qsizetype index = indexOf(id);
        if (index < 0 || runEntry < 0 || runEntry >= m_entries.at(index).run.entries.size())
            return false;
        JournalEntry &entry = m_entries[index].run.entries[runEntry];
        entry.outcome = outcome;
        entry.partialOutput = partialOutput;
        return true;
    });
}

void ConversionQueue::setCopy(int id, int title, const QString &copy)
{
    change([&] {
        const qsizetype index = indexOf(id);
        if (index < 0)
            return false;
        m_entries[index].copies.insert(title, copy);
        return true;
    });
}

void ConversionQueue::dropCopy(int id, int title)
{
    change([&] {
        const qsizetype index = indexOf(id);
        if (index < 0)
            return false;
        m_entries[index].copies.remove(title);
        return true;
    });
}

void ConversionQueue::setChanged(std::function<void()> changed)
{
    std::lock_guard lock(m_journalLock);
    m_changed = std::move(changed);
}

bool ConversionQueue::keepJournal(const QueueJournalFile &file, QString *error)
{
    std::lock_guard journalLock(m_journalLock);
    QList<QueueEntry> entries;
    {
        std::lock_guard lock(m_lock);
        entries = m_entries;
        // Marks this snapshot as written, so that a change() already waiting for the journal's
        // lock with an older copy does not overwrite it; later changes have a higher version and
        // follow.
        m_written = m_version;
    }
    QueueJournalFile journal = file;
    if (!journal.take(error) || !journal.save(entries, error))
        return false;
    m_journal = journal;
    return true;
}

void ConversionQueue::dropJournal()
{
    std::lock_guard lock(m_journalLock);
    if (m_journal)
        m_journal->remove();
    m_journal.reset();
}

// Leaves locking to its callers: the mutex is not recursive, so taking it here would hang them.
qsizetype ConversionQueue::indexOf(int id) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).id == id)
            return i;
    }
    return -1;
}

bool ConversionQueue::change(const std::function<bool()> &change)
{
    QList<QueueEntry> entries;
    quint64 version = 0;
    {
        std::lock_guard lock(m_lock);
        // The callback runs with m_lock held and must work on m_entries directly, as calling the
        // queue's locking methods from it would deadlock.
        if (!change())
            return false;
        version = ++m_version;
        entries = m_entries;
    }
    std::function<void()> changed;
    {
        std::lock_guard lock(m_journalLock);
        QString error;
        // Two threads may arrive here in the wrong order: if version 6 was saved first, the thread
        // with version 5 finds 5 > 6 false and skips its older list.
        if (m_journal && version > m_written) {
            m_written = version;
            if (!m_journal->save(entries, &error))
                qCWarning(lcEngine, "%s", qPrintable(error));
        }
        // Copied under the lock and called after it, so that the listener may call back into the
        // queue.
        changed = m_changed;
    }
    if (changed)
        changed();
    return true;
}
