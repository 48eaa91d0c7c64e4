#pragma once

#include "ConvertEng.h"

#include <QList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class SourceRun;

// A source's titles converted several at a time, each on an engine of its own that converts it
// alone: they start in the run's order as engines come free, under the distinct names planned for
// them, and end as they would one after another. Front ends watch it as they watch one engine.
class SideBySideTitles
{
public:
    // source is set up (SourceRun::setUp) with its titles; atOnce of them convert at a time, each
    // encoder with threads of the processor (0: the converter's own choice). ask is the front
    // end's question for existing outputs, asked one at a time; without one, the source's answers
    // hold.
    SideBySideTitles(SourceRun &source, int atOnce, int threads, ConvertEng::OverwriteQuestion ask);
    // Stops what is under way and waits for it to end.
    ~SideBySideTitles();
    SideBySideTitles(const SideBySideTitles &) = delete;
    SideBySideTitles &operator=(const SideBySideTitles &) = delete;

    // Told on the run's own thread once it has ended (hasEnded() holds).
    void setRunEnded(std::function<void()> runEnded) { m_runEnded = std::move(runEnded); }

    void start();
    // No title starts after it; those under way stop as Stop stops one, each keeping what was
    // converted of it. False when the run was not going.
    bool requestStop();
    bool stopRequested() const { return m_stop; }
    bool hasEnded() const { return m_ended; }

    // Copies of the source's jobs as they stand; each job's index is its place in the source's run.
    QList<ConvertJob> jobs() const;
    // The jobs under way, in the run's order.
    QList<ConvertJob> currentJobs() const;
    // The share of the run done (0 to 1), each title weighted by its length.
    double fraction() const;

private:
    struct Running
    {
        int job;
        std::unique_ptr<ConvertEng> engine;
    };

    void run();
    // Sets the job's title up on an engine of its own and starts it; null when it could not
    // start. Not under the lock.
    std::unique_ptr<ConvertEng> startTitle(int job);
    // Keeps the final state of the ended engines' jobs and hands their engines back; under the
    // lock.
    std::vector<std::unique_ptr<ConvertEng>> takeEnded();

    SourceRun &m_source;
    const int m_atOnce;
    const int m_threads;
    ConvertEng::OverwriteQuestion m_ask;
    std::mutex m_askLock;   // one question at a time
    std::mutex m_driveLock; // one read at a time from an optical drive
    const bool m_serialReads;
    QList<int> m_seconds;
    std::function<void()> m_runEnded;

    mutable std::mutex m_lock; // guards what follows up to the thread
    std::condition_variable m_changed;
    QList<ConvertJob> m_jobs;
    std::vector<Running> m_running;
    int m_next = 0;

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ended{false};
    std::thread m_thread;
};
