#include "RunSummary.h"

#include "Mp4Facts.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>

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
        const QString text = QStringLiteral("stopped at %1%").arg(job.reachedPercent);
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

// A position in a film: "0:59:48".
QString positionText(double seconds)
{
    const int whole = int(std::max(seconds, 0.0));
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// Whether the job's output is the file the title left: a failed or killed run's is not.
bool leftItsFile(const ConvertJob &job)
{
    switch (job.outcome) {
    case JobOutcome::Succeeded:
    case JobOutcome::CheckFailed:
    case JobOutcome::Stopped:
    case JobOutcome::Skipped:
        return !job.outputPath.isEmpty() && QFileInfo(job.outputPath).isFile();
    case JobOutcome::Pending:
    case JobOutcome::Failed:
    case JobOutcome::StoppedWithoutOutput:
        break;
    }
    return false;
}

} // namespace

QString fileFacts(const QString &path)
{
    const QFileInfo file(path);
    QString facts =
        QLocale::c().formattedDataSize(file.size(), 1, QLocale::DataSizeTraditionalFormat);
    const std::optional<MediaFacts> media = readMp4Facts(path);
    if (media && media->seconds >= 0)
        facts += QStringLiteral(", ") + positionText(std::round(media->seconds));
    return QStringLiteral("\"%1\" (%2)").arg(file.fileName(), facts);
}

QString describeOutcome(const ConvertJob &job)
{
    QString text = describeEnd(job);
    if (!job.keptFile.isEmpty())
        text += QStringLiteral(", saved as \"%1\": \"%2\" appeared during the conversion and was "
                               "kept")
                    .arg(fileNameOf(job.outputPath), fileNameOf(job.keptFile));
    if (!job.placement.isEmpty())
        text += QStringLiteral(", ") + job.placement;
    if (job.skippedSectors > 0)
        text += QStringLiteral(", %1 damaged blocks skipped").arg(job.skippedSectors);
    if (job.frameRateChange &&
        (job.outcome == JobOutcome::Succeeded || job.outcome == JobOutcome::CheckFailed ||
         job.outcome == JobOutcome::Stopped))
        text += QStringLiteral(", ") + frameRateChangeText(*job.frameRateChange);
    if (job.damagedSeconds > 0) {
        // A single damaged frame still reads as damage, not as "0.0 s".
        const double tenths = std::ceil(job.damagedSeconds * 10) / 10;
        text += QStringLiteral(", %1 s of damaged pictures at %2")
                    .arg(tenths, 0, 'f', 1)
                    .arg(positionText(job.damageStart));
    }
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
    for (const ConvertJob &job : jobs) {
        QString line = job.sourcePath + QStringLiteral(": ") + describeOutcome(job);
        if (leftItsFile(job))
            line += QStringLiteral(" -> ") + fileFacts(job.outputPath);
        lines << line;
        for (const QString &note : job.notes)
            lines << QStringLiteral("  ") + note;
    }
    return lines.join(QLatin1Char('\n'));
}
