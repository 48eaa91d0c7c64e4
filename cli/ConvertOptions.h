#pragma once

#include "ChapterRange.h"
#include "CommandLine.h"
#include "NamingOptions.h"
#include "RunJournal.h"

#include <QList>
#include <QString>
#include <QStringList>

// What convert's options ask for, as convert and the watch take them.
struct ConvertOptions
{
    QStringList sources;
    QList<int> titles;
    bool main = false;
    bool allTitles = false;
    bool files = false;
    int angle = 1;
    ChapterRange chapters; // of each title; whole by default
    QString preset;
    QString audio; // a language, "all", or empty for the first track
    SubtitleMode subtitles = SubtitleMode::None;
    QString burnLanguage;
    bool forcedOnly = false;
    bool srt = false;
    QString deinterlace;
    QString crop; // "auto", "off", or empty for the preset's own choice
    QString outputFolder = QStringLiteral(".");
    bool overwrite = false;
    bool noOverwrite = false;
    bool copyFirst = false;
    bool eject = false;
    bool json = false; // the run's events as JSON lines on standard output
    int titlesAtOnce = 1;
    NamingOptions naming;
};

// Fills options from the arguments; returns the reason they are wrong, "" when they are fine.
// Without sourcesWanted (the watch finds its own), none is asked for.
QString parseConvertArguments(const QStringList &arguments, ConvertOptions &options,
                              bool sourcesWanted = true);

// The entry every title of the run starts from: the preset (the first Recommended one unless
// named), the deinterlacing and the black bar crop. Returns the exit status of a failure (a
// preset that does not exist, said on err), kExitOk otherwise.
int commonEntry(const ConvertOptions &options, Console &console, JournalEntry *common);

// The run that the options make of one source: its titles (or title files) with their choices,
// the preset and the output folder, each entry made from entry. Returns the exit status of a
// failure, kExitOk otherwise.
int planSource(const QString &source, const ConvertOptions &options, JournalEntry entry,
               Console &console, RunJournal *planned);
