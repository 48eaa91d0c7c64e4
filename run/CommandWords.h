#pragma once

#include <QString>
#include <QStringList>

// Splits a command line into words as a POSIX shell splits it, without expanding anything: blanks
// part words; '...' keeps everything literally; "..." keeps everything but a backslash before
// one of $ ` " \ or a line end; a backslash outside quotes keeps the next character. Variables,
// globs, ~ and operators (; | & < >) stay plain characters of a word, since no shell runs the
// words. False with the reason for an unfinished quote or a command with no word.
bool splitCommandWords(const QString &command, QStringList *words, QString *error);
