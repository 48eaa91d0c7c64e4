#pragma once

#include "ConvertJob.h"

#include <QList>
#include <QString>

// The report at the end of a conversion run, one line per title saying how it ended and what was
// damaged on the way, then the title's notes indented below it; plain text that any front end
// can show.
QString describeOutcome(const ConvertJob &job);
QString runSummary(const QList<ConvertJob> &jobs);
// One sentence on the whole run, e.g. for a desktop notification.
QString runHeadline(const QList<ConvertJob> &jobs);
