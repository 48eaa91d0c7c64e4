#pragma once

#include "CommandLine.h"
#include "ConsoleRun.h"
#include "DvdDisc.h"
#include "RunJournal.h"

#include <QString>
#include <QStringList>

// The title files (.VOB, menus left out) of a DVD folder, in the order the title-file view lists
// them; none, with the reason, when source is not a folder or holds none.
QStringList findTitleFiles(const QString &source, QString *error);

// Converts the entries of plan not yet done on the console, with plan's answer for existing
// outputs: the DVD titles of disc, or the title files the entries name. Every entry's preset must
// exist. The run keeps its journal in journal. Returns the exit status.
int convertPlan(const RunJournal &plan, const DvdDisc &disc, const RunJournalFile &journal,
                Console &console);
