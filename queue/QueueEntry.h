#pragma once

#include "RunJournal.h"

#include <QMap>
#include <QString>

enum class QueueState
{
    Waiting,
    Reading,    // the titles are being copied from the source
    Converting, // title k of n
    Done,
    Failed, // cause says why
};

// One source of a queue: its ticked titles (or title files) with their choices and presets and
// the output folder, as a run's journal holds them, and how far the queue got with it.
struct QueueEntry
{
    int id = 0; // given by the queue; stays while entries move
    RunJournal run;
    // Read each title into a copy beside the output before converting it, so that the source
    // (a disc) is free again early.
    bool copyFirst = false;
    QueueState state = QueueState::Waiting;
    QString cause;
    int current = 0; // the title being read or converted, 1-based
    // Copies read from the source by title number; each goes once its title is converted.
    QMap<int, QString> copies;
    // The outputs that stood in the output folder as the entry was added, each with the user's
    // answer: true to replace it. Any other file in an output's way is kept, and the output
    // numbered beside it.
    QMap<QString, bool> existingOutputs;

    // Entries of the run not yet converted.
    int pendingCount() const { return int(run.entries.size()) - run.doneCount(); }
    // "Waiting", "Reading title 1 of 2", "Converting title 2 of 2", "Done", "Failed: <cause>".
    QString stateText() const;
};
