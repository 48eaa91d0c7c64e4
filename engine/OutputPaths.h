#pragma once

#include "DvdDisc.h"

#include <QSet>
#include <QString>

// Where a run's outputs go, from the jobs' names and the output folder: plain functions, so that
// a run's outputs can be planned before any engine is set up.

// The part of a path after its last "/", or the whole path without one.
QString fileNameOf(const QString &path);
// What a job's output is named after: the name given (a file name, or a library path inside the
// output folder, see keptOutputName), else a DVD title's usual name (title set), else the title
// file at source.
QString jobOutputName(const QString &givenName, const QString &label, const DvdTitle *title,
                      const QString &source, const QString &extension);
// The output of a job named name in folder: the name's file name with the extension in place of
// its own, shortened to fit the file systems; a library path as it is, inside folder.
QString outputPathIn(const QString &folder, const QString &name, const QString &extension);
// "name (2).ext" for number 2.
QString numberedPath(const QString &output, int number);
// The first numbered name beside output ("Title 01 (2).mp4") that nothing holds, neither a file
// nor one of made (an earlier output of the run), or that is one of own (the run's own
// part-converted output).
QString freeNumberedPath(const QString &output, const QSet<QString> &own,
                         const QSet<QString> &made);
// Where a title cut short is kept: "<name> (partial).<ext>" in the output folder itself.
QString partialPath(const QString &folder, const QString &output);
