#pragma once

#include "JobContext.h"

#include <QList>

// The chapter marks of a title were written before its run, up to its end; those of a stopped
// title are copied over once more, clipped to where its pictures and sound end. Should that fail,
// the file keeps them as they were.
void clipChapters(JobContext &job, const QString &output, const QList<double> &chapterStarts);
