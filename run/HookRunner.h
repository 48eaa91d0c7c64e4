#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Runs the user's commands for a run's events one after another on a thread of its own, so that
// a slow or hanging one never holds up the run: each run without a shell from its words, with
// this process's environment plus the hook's facts, the event on its standard input and its
// output caught (it never reaches this program's own). One that runs past the time limit is
// killed. How each one that went wrong ended is told to the report, on the hooks' thread.
class HookRunner
{
public:
    struct Hook
    {
        QString name; // "--on-title-done", for the report
        QStringList words;
        QByteArray input;
        QMap<QString, QString> environment;
    };
    using Report = std::function<void(const QString &line)>;

    // A minute by default: time enough for a mail or a library refresh.
    static constexpr int kDefaultLimitMs = 60000;

    explicit HookRunner(Report report, int limitMs = kDefaultLimitMs);
    // Gives the hook under way a few seconds more, then kills it; those still waiting are
    // reported as not run.
    ~HookRunner();
    HookRunner(const HookRunner &) = delete;
    HookRunner &operator=(const HookRunner &) = delete;

    void run(const Hook &hook);
    // Waits until every hook given so far has ended (for tests and the end of a run).
    void waitForIdle();

private:
    void work();
    void runOne(const Hook &hook);

    Report m_report;
    const int m_limitMs;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<Hook> m_waiting;
    bool m_busy = false;
    bool m_ending = false;
    std::thread m_thread;
};
