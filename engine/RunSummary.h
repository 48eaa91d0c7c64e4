#pragma once

#include "ConvertJob.h"

#include <QList>
#include <QString>

// The report at the end of a conversion run, one line per title saying how it ended; plain text
// that any front end can show.
QString describeOutcome(const ConvertJob &job);
QString runSummary(const QList<ConvertJob> &jobs);
