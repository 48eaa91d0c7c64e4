#pragma once

#include "CoverPicture.h"
#include "DvdDisc.h"
#include "OutputTags.h"
#include "RunJournal.h"

#include <QList>
#include <QString>

// What the run's naming gives one of its entries.
struct NamedEntry
{
    // The output's name or path inside the output folder; empty: the usual name.
    QString outputName;
    OutputTags tags;
    CoverChoice cover;
};

// For each of the run's entries, in order: the name its naming gives it, with its tags. A name
// the user gave an entry wins, in the folder the naming gives the title; title files and a plain
// naming keep the entries' names. A part of a title (a chapter range) that the user did not name
// has its chapters in its name.
QList<NamedEntry> namedEntries(const RunJournal &run, const DvdDisc &disc,
                               const QString &extension);
