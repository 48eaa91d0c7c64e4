#pragma once

#include "RunJournal.h"

#include <QList>
#include <QString>

// A run that was cut short, taken by this process to be offered for resuming.
struct InterruptedRun
{
    RunJournalFile file{QString()};
    RunJournal journal;
    QList<int> pending; // the entries still to convert
};

// Takes the journal at path and reads it. False when there is nothing to offer: another run
// holds it, it has nothing left to do (it is removed) or it cannot be read (it is set aside and
// error says so).
bool takeInterruptedRun(const QString &path, InterruptedRun *run, QString *error);
