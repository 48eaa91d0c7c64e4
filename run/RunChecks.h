#pragma once

#include "ConversionSession.h"
#include "ConvertEng.h"
#include "RunJournal.h"

#include <QList>
#include <QString>

// The checks and small rules every front end's run shares, so that each exists once.

// What an entry is called while it converts: "Title 2", or the title file's path in the source.
QString entryName(const RunJournal &run, const JournalEntry &entry);

// Why the run's source cannot be converted as the run says (its preset gone, its source
// unreadable, another disc, a title or title file missing), in words that name the run as whose
// ("the interrupted run"); "" when it can.
QString sourceProblemText(const ConversionSession::ResumeCheck &check, const RunJournal &run,
                          const QString &whose);

// Checks the run's source as it is now (see ConversionSession::checkInterrupted) and what the
// run chose of its titles; the problem in words (see sourceProblemText), "" when it can go. disc
// is the disc read, in the titles view.
QString checkSource(const RunJournal &run, const DvdStructureReader &reader, const QString &whose,
                    DvdDisc *disc);

enum class FolderProblem
{
    None,
    Missing,        // it can be made
    Invalid,        // no folder is named, or it is a file
    OnOpticalDrive, // a disc cannot take the outputs
    NotWritable,
    CannotBeMade,
};
// How the output folder stands for a run; with make, a missing folder is made first.
FolderProblem outputFolderProblem(const QString &folder, bool make);

// Bytes the converted titles of that many seconds need at the preset's expected rate, with room
// to spare; presetArgs are the preset's converter words.
qint64 outputBytesNeeded(qint64 seconds, const QString &presetArgs);
// Why folder cannot take the converted titles ("Not enough free space ..."); "" when it can or
// its free space cannot be found out.
QString outputSpaceProblem(const QString &folder, qint64 seconds, const QString &presetArgs);

// The engine's question for an existing output under the run's answer: replace or keep without
// asking, or ask (a keep where there is nobody to ask).
ConvertEng::OverwriteQuestion overwriteAnswer(OverwritePolicy policy,
                                              ConvertEng::OverwriteQuestion ask);

// Why the run's output folder cannot be used, in words; "" for FolderProblem::None.
QString folderProblemText(FolderProblem problem, const QString &folder);
// The first choice of the entry that the title lacks (an audio or subtitle track, an angle, the
// chapters), as "title 2 has no subtitle track 5"; "" when the title has all it asks for.
QString choiceOutOfRange(const DvdTitle &title, const TitleChoices &choices);
