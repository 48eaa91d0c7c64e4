#pragma once

#include "CommandLine.h"
#include "SideBySideTitles.h"

#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

// A source's titles converted side by side on the console, as ConsoleRun shows one engine: each
// title named as it starts, the titles under way with their percentages and the run's total on
// err (a line redrawn on a terminal, a line per tenth of the run otherwise), the question before
// an output is replaced asked one at a time, every title stopped as Stop stops one on SIGINT,
// SIGTERM or SIGHUP, and how each title ended printed on out.
class ConsoleTitles
{
public:
    ConsoleTitles(SideBySideTitles &titles, Console &console);

    // Runs the titles to their end; names and seconds as ConsoleRun::exec takes them. Returns the
    // exit status as ConsoleRun::exec does.
    int exec(const QStringList &names, const QList<int> &seconds);
    int stopSignal() const { return m_stopSignal; }
    // As ConsoleRun::askToReplace; runs on an engine's runner thread.
    bool askToReplace(const QString &path);

private:
    void poll();
    void stopOnSignal(int signal);
    void showProgress(const QList<ConvertJob> &current);
    void endBarLine();

    SideBySideTitles &m_titles;
    Console &m_console;
    bool m_bar;
    bool m_canAsk;
    std::mutex m_say; // the runners' questions and the progress share err
    QStringList m_names;
    QList<int> m_seconds;
    QElapsedTimer m_runTime;
    QSet<int> m_shown; // the jobs named as they started
    int m_shownTenth = 0;
    bool m_barOpen = false;
    QString m_barLine;
    bool m_asking = false;
    std::atomic<int> m_stopSignal{0};
};
