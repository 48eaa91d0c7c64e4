#pragma once

#include "CommandLine.h"
#include "ConversionQueue.h"
#include "QueueJournal.h"

#include <QList>

class DiscEjector;

// Converts the queue's waiting entries one after another on the console: each source checked,
// its titles read into copies first where the entry says so (then the disc ejected, with
// ejector), then converted as convert converts one source. The queue keeps its journal in
// journal until it ends or Ctrl+C stops it. Returns the exit status.
int convertQueue(ConversionQueue &queue, const QueueJournalFile &journal, DiscEjector *ejector,
                 Console &console);

// A queue that was cut short, taken by this process to be resumed.
struct InterruptedQueue
{
    QueueJournalFile file{QString()};
    QList<QueueEntry> entries; // those not done
};

// The interrupted queues, oldest first, taken by this process. A journal that cannot be read is
// set aside and said on err; one with nothing left to do is removed.
QList<InterruptedQueue> takeInterruptedQueues(Console &console, int *unreadable);

// Converts the entries of the interrupted queue not yet done; keep keeps existing files whatever
// the queue was told.
int resumeQueue(const InterruptedQueue &interrupted, bool keep, Console &console);
