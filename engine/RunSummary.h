#pragma once

#include "ConvertJob.h"

#include <QList>
#include <QString>

// The report at the end of a conversion run, one line per title saying how it ended and what was
// damaged on the way, and the file it left with that file's facts, then the title's notes
// indented below it; plain text that any front end can show.
QString describeOutcome(const ConvertJob &job);
// The same in English, as the activity log keeps it.
QString describeOutcomeInEnglish(const ConvertJob &job);
// A file's name with its size and, for an MP4 that reads as one, its length:
// "\"Film - Title 01.mp4\" (1.2 MB, 0:00:03)".
QString fileFacts(const QString &path);
QString runSummary(const QList<ConvertJob> &jobs);
// One sentence on the whole run, e.g. for a desktop notification.
QString runHeadline(const QList<ConvertJob> &jobs);
