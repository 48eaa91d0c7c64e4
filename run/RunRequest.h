#pragma once

#include "RunJournal.h"

#include <QList>
#include <QMap>
#include <QString>

// One source of a run: its titles or title files with their choices, names and presets, the
// output folder and the answer for existing outputs (all of which its run's journal holds),
// whether its titles are read into copies first, and the copies read so far.
struct RunSource
{
    RunJournal run;
    // Read each title into a copy beside the output before converting it, so that the source
    // (a disc) is free again early.
    bool copyFirst = false;
    // Copies read from the source by title number; each goes once its title is converted.
    QMap<int, QString> copies;
    // The outputs that stood in the output folder when the user was asked (as a queue's entry
    // was added), each with the answer: true to replace it. With none, the run asks as it
    // reaches each title.
    QMap<QString, bool> existingOutputs;
};

// What a run converts: its sources one after another. With eject, a disc whose titles were read
// into copies is ejected once read, so that the next one can go in.
struct RunRequest
{
    QList<RunSource> sources;
    bool eject = false;
};
