#include "RunRecorder.h"

#include "EngineLog.h"

RunRecorder::RunRecorder(const RunJournalFile &file, const RunJournal &journal)
    : m_file(file), m_journal(journal)
{
}

void RunRecorder::setJobEntries(const QList<int> &jobEntries)
{
    std::lock_guard lock(m_lock);
    m_jobEntries = jobEntries;
}

bool RunRecorder::begin(QString *error)
{
    std::lock_guard lock(m_lock);
    if (!m_file.take(error))
        return false;
    m_kept = m_file.save(m_journal, error);
    return m_kept;
}

void RunRecorder::jobEnded(int job, JobOutcome outcome, const QString &output)
{
    if (outcome == JobOutcome::StoppedWithoutOutput)
        return;
    std::lock_guard lock(m_lock);
    const int entry = m_jobEntries.isEmpty() ? job : m_jobEntries.value(job, -1);
    if (!m_kept || entry < 0 || entry >= m_journal.entries.size())
        return;
    if (outcome == JobOutcome::Stopped)
        m_journal.entries[entry].partialOutput = output;
    else
        m_journal.entries[entry].outcome = outcome;
    QString error;
    if (!m_file.save(m_journal, &error))
        qCWarning(lcEngine, "%s", qPrintable(error));
}

void RunRecorder::finish()
{
    std::lock_guard lock(m_lock);
    if (m_kept)
        m_file.remove();
}

RunJournal RunRecorder::journal() const
{
    std::lock_guard lock(m_lock);
    return m_journal;
}
