#pragma once

#include "CommandLine.h"
#include "ConvertEng.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>

// How each job ended, a line each on out ("Title 2 -> <path>: converted ..."), then the run's
// headline; names says what each job is.
void printTitleSummary(const QList<ConvertJob> &jobs, const QStringList &names, Console &console);
// 1 when a title failed or has damaged pictures, 0 otherwise.
int titlesExitStatus(const QList<ConvertJob> &jobs);
// Asks on err whether the existing file at path is replaced and reads the answer from the
// terminal while waiting holds (a stop or the end of the input means no); without a terminal
// (canAsk false), says that the file is kept. lock, of what shares err, is held on entry and on
// return and let go while the answer is awaited, with asking set meanwhile.
bool askOnTerminal(Console &console, const QString &path, bool canAsk,
                   std::unique_lock<std::mutex> &lock, bool &asking,
                   const std::function<bool()> &waiting);

// The figures after a progress bar: "elapsed 1:05, left 2:10" (left once it can be told).
QString progressFigures(qint64 elapsedMs, double done);
// The bar of a title's progress, "#########---------------------" for 30 %.
QString progressBar(int percent);
// The signal that last asked the tool to end (SIGTERM, SIGINT or SIGHUP) as the console's
// signal watchers noted it, 0 before any: the exit status of a run it stopped tells which.
int lastStopSignal();
void noteStopSignal(int signal);
// Runs the event loop of a run on the console: start begins the run (false: it could not, and
// this returns false), poll runs every few tenths of a second until ended() holds, and the
// signals that ask the tool to end go to onSignal meanwhile.
bool runOnConsole(const std::function<bool()> &start, const std::function<void()> &poll,
                  const std::function<bool()> &ended, const std::function<void(int)> &onSignal);

// A conversion run on the console, as the progress window runs one: starts the engine with its
// jobs, shows their progress on err (a bar on a terminal, a line per tenth otherwise), answers
// the engine's question before an output is replaced, stops as Stop does on SIGINT, SIGTERM or
// SIGHUP, and prints on out how each title ended.
class ConsoleRun
{
public:
    ConsoleRun(ConvertEng &engine, Console &console);

    // Runs the engine to its end; names says what each job is ("title 2") and seconds how long it
    // is (0 when unknown). Returns the exit status: 143 when SIGTERM stopped the run and 130 when
    // another signal did, 1 when a title failed or has damaged pictures, 0 otherwise.
    int exec(const QStringList &names, const QList<int> &seconds);
    // The signal that stopped the run; 0 when none did.
    int stopSignal() const { return m_stopSignal; }
    // The engine's question before an existing output is replaced, asked on the terminal (no
    // without one); runs on the engine's runner thread while the console goes on polling.
    bool askToReplace(const QString &path);

private:
    void poll();
    void stopOnSignal(int signal);
    void finishShownJob();
    void showJobStart(const ConvertJob &job);
    void showProgress(const ConvertJob &job);
    void endBarLine();
    void printSummary();
    int exitStatus() const;

    ConvertEng &m_engine;
    Console &m_console;
    bool m_bar;       // err is a terminal: one line redrawn in place
    bool m_canAsk;    // a terminal to ask on
    std::mutex m_say; // the runner's question and the progress share err
    QStringList m_names;
    QList<int> m_seconds;
    QElapsedTimer m_runTime;
    int m_shownJob = -1;
    int m_shownTenth = 0;
    bool m_barOpen = false;
    QString m_barLine;     // the bar as last drawn
    bool m_asking = false; // a question waits for its answer: the progress keeps quiet
    std::atomic<int> m_stopSignal{0};
};
