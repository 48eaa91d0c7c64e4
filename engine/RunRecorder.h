#pragma once

#include "ConvertJob.h"
#include "RunJournal.h"

#include <QList>
#include <QString>

#include <mutex>

// Keeps the journal of a run on disk while the run goes, holding it for the run: written whole
// when the run begins, again as each job ends, and removed when the run ends normally or the
// user stopped it. A run cut short any other way (a crash, a kill, a signal) leaves the journal
// for a later resume.
class RunRecorder
{
public:
    RunRecorder(const RunJournalFile &file, const RunJournal &journal);

    // Job i of the engine's run is the journal's entry jobEntries[i]; without this call, entry i.
    void setJobEntries(const QList<int> &jobEntries);

    // Takes and writes the journal; false with the cause when it cannot, and the run then goes
    // without it.
    bool begin(QString *error);
    // Records how a job ended and the file it made; called on the engine's runner thread. A
    // stopped job counts as not done: a journal that outlives a stopped run belongs to a run
    // stopped by a signal, and its interrupted job is converted afresh in place of its part.
    void jobEnded(int job, JobOutcome outcome, const QString &output);
    // Removes the journal: the run ended normally or its stop was confirmed.
    void finish();

    RunJournal journal() const;

private:
    RunJournalFile m_file;
    bool m_kept = false;       // the journal is this run's and on disk
    mutable std::mutex m_lock; // guards m_journal and the writes of the file
    RunJournal m_journal;
    QList<int> m_jobEntries;
};
