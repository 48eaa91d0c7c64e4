#pragma once

#include <QString>

// The titles that --jobs converts at once: a number from 1, or "auto" (one per four cores, see
// automaticTitlesAtOnce). 0, with the reason in wrong, for anything else. command names the
// subcommand in the reason ("convert").
int titlesAtOnceOption(const QString &value, const QString &command, QString *wrong);
