#pragma once

#include <QString>

// True when anything is at path: a file, a folder, a link (even a broken one), readable or not.
bool pathTaken(const QString &path);

enum class MoveResult
{
    Moved,
    Taken, // something is already at the destination; nothing was moved
    Failed,
};

// Moves a file to a new name in the same folder without replacing anything there, in one step
// where the file system can (a link and an unlink where it cannot).
MoveResult moveWithoutReplacing(const QString &from, const QString &to);

// Moves a file onto its new name, replacing what is there, in one step.
bool moveReplacing(const QString &from, const QString &to);
