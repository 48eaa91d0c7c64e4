#pragma once

#include "CommandLine.h"
#include "RunJournal.h"

#include <QString>
#include <QStringList>

class RunFollower;

// The title files (.VOB, menus left out) of a DVD folder, in the order the title-file view lists
// them; none, with the reason, when source is not a folder or holds none.
QStringList findTitleFiles(const QString &source, QString *error);

// Converts the entries of plan not yet done on the console, with plan's answer for existing
// outputs: its DVD titles, or the title files the entries name. The run keeps its journal in
// journal; a resumed run leaves it for later when its source cannot go. Returns the exit status.
int convertPlan(const RunJournal &plan, const RunJournalFile &journal, Console &console,
                bool resumed = false, const QList<RunFollower *> &followers = {});
