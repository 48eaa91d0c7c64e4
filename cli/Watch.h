#pragma once

#include "CommandLine.h"
#include "ConvertOptions.h"
#include "QueueJournal.h"
#include "QueueRun.h"
#include "WatchMemory.h"
#include "WatchedFolders.h"

#include <QList>
#include <QStringList>

class RunFollower;
class SignalWatcher;

// What a watch converts and how: the folders it watches, convert's options with the entry each
// title starts from, and whether a second copy of a disc is converted again.
struct WatchSetup
{
    QStringList folders;
    ConvertOptions convert;
    JournalEntry common;
    bool again = false;
};

// Runs until a signal ends it: takes up what an earlier watch left in its journal, then converts
// each DVD that appears in the watched folders once it has stopped growing, one at a time, each
// as convert would with the answer for existing files fixed up front. What it took in is
// remembered (WatchMemory), so that nothing is converted twice and a second copy of a disc is
// skipped with a line saying so.
class Watch
{
public:
    Watch(const WatchSetup &setup, Console &console, const QList<RunFollower *> &followers);

    // The exit status: 130 once a signal ended the watch.
    int run();

private:
    // Converts what the journal holds; false when a signal stopped it.
    bool takeUpJournal();
    // Waits for sources that have stopped growing; false when a signal came first.
    bool waitForSources(QStringList *arrived);
    // False when a signal stopped its conversion.
    bool convertSource(const QString &path);
    // Converts the queue's entries as convert does; false when a signal came meanwhile.
    bool convertOnWatch(ConversionQueue &queue, const ConsoleJournal &journal);
    void remember(const QString &path, const RunJournal &plan);
    // A signal came since the watch began: SIGTERM, SIGINT or SIGHUP each end it.
    bool stopRequested() const;

    WatchSetup m_setup;
    Console &m_console;
    QList<RunFollower *> m_followers;
    WatchedFolders m_folders;
    WatchMemory m_memory;
    QueueJournalFile m_journal;
    SignalWatcher *m_signals = nullptr; // the watch's own, while it runs
    int m_signalsAtStart = 0;
};
