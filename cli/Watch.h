#pragma once

#include "CommandLine.h"
#include "ConvertOptions.h"
#include "QueueJournal.h"
#include "QueueRun.h"
#include "WatchMemory.h"
#include "WatchedFolders.h"

#include <QList>
#include <QObject>
#include <QStringList>

class DiscArrivals;
class DiscEjector;
class RunFollower;
class SignalWatcher;

// What a watch converts and how: the folders and drives it watches, convert's options with the
// entry each title starts from, and whether a second copy of a disc is converted again.
struct WatchSetup
{
    QStringList folders;
    QStringList drives; // device nodes
    ConvertOptions convert;
    JournalEntry common;
    bool again = false;
};

// Runs until a signal ends it: takes up what an earlier watch left in its journal, then converts
// each DVD that appears, one at a time, each as convert would with the answer for existing files
// fixed up front: a disc inserted into a watched drive is read into copies, ejected and
// converted (a disc that cannot be read is ejected and said); an image or DVD folder in a
// watched folder once it has stopped growing. What it took in is remembered (WatchMemory), so
// that nothing is converted twice and a second copy of a disc is skipped with a line saying so.
class Watch
{
public:
    // arrivals tell of the discs inserted into drives (those of the setup are taken), ejector
    // ejects them; both may be null without drives.
    Watch(const WatchSetup &setup, Console &console, const QList<RunFollower *> &followers,
          DiscArrivals *arrivals = nullptr, DiscEjector *ejector = nullptr);

    // The exit status: 130 once a signal ended the watch.
    int run();

private:
    // Converts what the journal holds; false when a signal stopped it.
    bool takeUpJournal();
    // Waits for sources that have stopped growing; false when a signal came first.
    bool waitForSources(QStringList *arrived);
    // False when a signal stopped its conversion.
    bool convertSource(const QString &path);
    bool convertDisc(const QString &device);
    // Converts the queue's entries as convert does (a disc's read into copies first, then
    // ejected with the ejector); false when a signal came meanwhile.
    bool convertOnWatch(ConversionQueue &queue, const ConsoleJournal &journal, DiscEjector *ejector,
                        const QList<RunFollower *> &followers);
    void eject(const QString &device, const QString &why);
    void remember(const QString &path, const RunJournal &plan);
    // A signal came since the watch began: SIGTERM, SIGINT or SIGHUP each end it.
    bool stopRequested() const;

    WatchSetup m_setup;
    Console &m_console;
    QList<RunFollower *> m_followers;
    WatchedFolders m_folders;
    WatchMemory m_memory;
    QueueJournalFile m_journal;
    DiscArrivals *m_arrivals;
    DiscEjector *m_ejector;
    QStringList m_inserted;             // discs told and not yet taken
    QObject m_context;                  // ends the connection to the arrivals with the watch
    SignalWatcher *m_signals = nullptr; // the watch's own, while it runs
    int m_signalsAtStart = 0;
};
