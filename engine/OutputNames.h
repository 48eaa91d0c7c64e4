#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Why a name the user typed cannot name an output file, e.g. "A file name cannot contain /";
// empty when it can. The name is taken as it is (the caller trims it); the extension is added to
// it before its length is checked. Besides what Linux refuses ("/" and NUL, here every control
// character), the characters that media formatted for Windows (FAT, exFAT and NTFS on USB sticks
// and memory cards) cannot hold are refused, so that a file can be copied to them.
QString outputNameProblem(const QString &name, const QString &extension);
// Whether the character may stand in an output's file name by those rules.
bool canStandInFileName(QChar c);

// The name with ".<extension>" added, unless it ends with it already (in any case).
QString withExtension(const QString &name, const QString &extension);
// The name without its ".<extension>" (in any case), when it ends with it and is more than it.
QString withoutExtension(const QString &name, const QString &extension);

// One output of a run: what makes it ("Title 03") and its file name.
struct NamedOutput
{
    QString maker;
    QString name;
};

// For each output, in run order, what it has in common with the others: "Same name as Title 05:
// the later one is numbered (2)", "Same name as Title 03: this one is numbered (2)"; empty for a
// name of its own. Names count as the same when they are equal character for character, as for
// the run, which numbers the later ones.
QStringList outputNameClashes(const QList<NamedOutput> &outputs);

// The longest output name the engine makes, in bytes of UTF-8: the file systems' 255, less room
// for what its partial file, a number and a side file's ending add (" (partial).en.forced.srt").
constexpr qsizetype kOutputNameBytes = 255 - 32;
// The name, where it is longer than bytes, shortened at a character boundary in its free text,
// keeping what tells titles apart (" - Title 03", "S01E02", "(1999)"), what follows it and the
// extension.
QString fittedFileName(const QString &name, qsizetype bytes = kOutputNameBytes);
