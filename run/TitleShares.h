#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// How a run's titles share the machine when several convert side by side.

// The titles converted at once where the user leaves it to the machine: one per four cores (an
// encode at DVD size keeps about four busy), at least one, so that a small machine converts one
// after another.
int automaticTitlesAtOnce(int cores);
// The same for this machine's cores.
int automaticTitlesAtOnce();

// The encoder threads each of atOnce converters gets of the cores; 0 (the converter's own choice)
// for one at a time.
int encoderThreadShare(int atOnce, int cores);

// The outputs as a run names them, made distinct: one that an earlier output of the run has is
// numbered beside it ("Title 01 (2).mp4") with the first number that nothing holds but the run's
// own part-converted outputs, as a run one after another numbers it once the earlier one is made.
QStringList distinctOutputs(const QStringList &outputs, const QSet<QString> &own);
