#include "RunSummary.h"

#include <algorithm>

namespace {

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString describeEnd(const ConvertJob &job)
{
    switch (job.outcome) {
    case JobOutcome::Succeeded:
        return QStringLiteral("converted");
    case JobOutcome::CheckFailed:
        return QStringLiteral("converted, but ") + job.error;
    case JobOutcome::Stopped: {
        const QString text =
            QStringLiteral("stopped at %1% (partial file kept)").arg(job.reachedPercent);
        return job.error.isEmpty() ? text : text + QStringLiteral(", but ") + job.error;
    }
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

} // namespace

QString describeOutcome(const ConvertJob &job)
{
    QString text = describeEnd(job);
    if (!job.keptFile.isEmpty())
        text += QStringLiteral(", saved as \"%1\": \"%2\" appeared during the conversion and was "
                               "kept")
                    .arg(fileNameOf(job.outputPath), fileNameOf(job.keptFile));
    if (job.skippedSectors > 0)
        text += QStringLiteral(", %1 damaged blocks skipped").arg(job.skippedSectors);
    return text;
}

QString runHeadline(const QList<ConvertJob> &jobs)
{
    const auto converted = std::count_if(jobs.begin(), jobs.end(), [](const ConvertJob &job) {
        return job.outcome == JobOutcome::Succeeded;
    });
    if (converted == jobs.size())
        return jobs.size() == 1 ? QStringLiteral("The title was converted.")
                                : QStringLiteral("All %1 titles were converted.").arg(jobs.size());
    return QStringLiteral("%1 of %2 titles were converted.").arg(converted).arg(jobs.size());
}

QString runSummary(const QList<ConvertJob> &jobs)
{
    QStringList lines;
    for (const ConvertJob &job : jobs)
        lines << job.sourcePath + QStringLiteral(": ") + describeOutcome(job);
    return lines.join(QLatin1Char('\n'));
}
