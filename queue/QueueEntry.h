#pragma once

#include "RunRequest.h"

#include <QMap>
#include <QString>

enum class QueueState
{
    Waiting,
    Reading,    // the titles are being copied from the source
    Converting, // title k of n
    Paused,     // held before title k of n until the queue goes on
    Stopped,    // the user stopped it under way; Convert takes it up again
    Done,
    Failed, // cause says why
};

// One source of a queue (its titles with their choices, as a run's source has them) and how far
// the queue got with it. The answers for the outputs that existed as it was added hold for them;
// any other file in an output's way is kept, and the output numbered beside it.
struct QueueEntry : RunSource
{
    int id = 0; // given by the queue; stays while entries move
    QueueState state = QueueState::Waiting;
    QString cause;
    int current = 0; // the title being read or converted, 1-based among the entry's titles

    // Entries of the run not yet converted.
    int pendingCount() const { return int(run.entries.size()) - run.doneCount(); }
    // Reading, converting or paused: the queue's runner holds it.
    bool isUnderWay() const;
    // Done or failed: nothing more comes of it.
    bool isFinished() const;
    // "Waiting", "Reading title 1 of 2", "Converting title 2 of 2", "Paused before title 2 of 2",
    // "Stopped", "Done", "Failed: <cause>".
    QString stateText() const;
    // The entry's titles ("1, 3") or title files ("VTS_01_1.VOB, VTS_02_1.VOB").
    QString titlesText() const;
    // The preset of its titles; several apart by ", " where they differ.
    QString presetText() const;
};
