#pragma once

#include <QString>
#include <QStringList>

#include <mutex>

// The record of this run's temporary files: one small file per run in the data folder, locked
// while the run lives, naming each temporary the run has under way. A later run removes what a
// dead run left through its record alone, so that files of runs of other users, homes or machines
// in a shared output folder are never taken for leftovers.
class RunRecord
{
public:
    // This run's identity: the host, the process and a random part.
    static QString identity();
    // The record of this process, made on first use.
    static RunRecord &instance();

    // Lists and unlists a temporary (an absolute path); false when the record cannot be written.
    bool add(const QString &temporary);
    void drop(const QString &temporary);

    // Removes the temporaries of runs whose record is no longer locked, then their records.
    static void removeDeadRuns();

    RunRecord(const RunRecord &) = delete;
    RunRecord &operator=(const RunRecord &) = delete;

private:
    RunRecord();
    ~RunRecord();
    bool rewrite();

    std::mutex m_lock;
    int m_fd = -1;
    QStringList m_temporaries;
};
