#pragma once

#include <QString>

// The folders of a library name ("My Film (2003)/extras/") made inside the output folder on the
// way to an output. Each one is made or entered from the one above it without following a link,
// so that nothing in the output folder (a link another user left, a name from a disc) can send a
// file outside it. True when the output's folder is there; false with the cause in error, in
// English, and in shownError (where given) in the user's language.
bool makeFoldersInside(const QString &outputFolder, const QString &outputPath, QString *error,
                       QString *shownError = nullptr);

// A job's output name as the engine keeps it: a library path that stands inside the output folder
// as it is (see safeRelativePath), else the name's file name only.
QString keptOutputName(const QString &name);

// Whether a job's name is a library path inside the output folder rather than a file name or a
// source's (absolute) path.
bool isLibraryPath(const QString &name);
