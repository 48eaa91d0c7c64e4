#pragma once

#include "CommandLine.h"
#include "ConversionQueue.h"
#include "QueueJournal.h"

#include <QList>

#include <optional>

class DiscEjector;
class RunFollower;

// Where a run on the console keeps its journal: a run of one source in its own (runs/), a queue
// of several in the queue's.
struct ConsoleJournal
{
    std::optional<RunJournalFile> run;
    std::optional<QueueJournalFile> queue;
    // The run is taken up again: a source that cannot go leaves the journal for later.
    bool resumed = false;
    // A watch's run: Ctrl+C cuts it short as SIGTERM does, for nobody gave the rest up.
    bool everyStopCutsShort = false;
};

// Converts the queue's waiting entries one after another on the console, through the run driver:
// each source checked, its titles read into copies first where the entry says so (then the disc
// ejected, with ejector), then converted, asking on a terminal about existing outputs where the
// entry's answer is to ask. The journal is kept until the run ends or Ctrl+C stops it. The
// followers (JSON events, hooks) are told the run's events too. Returns the exit status.
int convertOnConsole(ConversionQueue &queue, const ConsoleJournal &journal, DiscEjector *ejector,
                     Console &console, const QList<RunFollower *> &followers = {});

// The interrupted queues, oldest first, taken by this process. A journal that cannot be read is
// set aside and said on err; one with nothing left to do is removed.
QList<InterruptedQueue> takeInterruptedQueues(Console &console, int *unreadable);

// Converts the entries of the interrupted queue not yet done; keep keeps existing files whatever
// the queue was told.
int resumeQueue(const InterruptedQueue &interrupted, bool keep, Console &console,
                const QList<RunFollower *> &followers = {});
