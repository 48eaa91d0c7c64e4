#include "RunSummary.h"

QString describeOutcome(const ConvertJob &job)
{
    switch (job.outcome) {
    case JobOutcome::Succeeded:
        return QStringLiteral("converted");
    case JobOutcome::Stopped:
        return QStringLiteral("stopped at %1% (partial file kept)").arg(job.reachedPercent);
    case JobOutcome::StoppedWithoutOutput:
        return QStringLiteral("stopped without output");
    case JobOutcome::Failed:
        return job.error.isEmpty() ? QStringLiteral("failed")
                                   : QStringLiteral("failed: ") + job.error;
    case JobOutcome::Skipped:
        return QStringLiteral("skipped (kept the existing file)");
    case JobOutcome::Pending:
        break;
    }
    return QStringLiteral("not converted");
}

QString runSummary(const QList<ConvertJob> &jobs)
{
    QStringList lines;
    for (const ConvertJob &job : jobs)
        lines << job.sourcePath + QStringLiteral(": ") + describeOutcome(job);
    return lines.join(QLatin1Char('\n'));
}
