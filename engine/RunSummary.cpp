#include "RunSummary.h"

#include "Mp4Facts.h"
#include "PictureFit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

ShownText words(const char *source)
{
    return ShownText("RunSummary", source);
}

ShownText describeEnd(const ConvertJob &job)
{
    const ShownText error = ShownText::kept(job.error, job.shownError);
    switch (job.outcome) {
    case JobOutcome::Succeeded:
        return words(QT_TRANSLATE_NOOP("RunSummary", "converted"));
    case JobOutcome::CheckFailed:
        return words(QT_TRANSLATE_NOOP("RunSummary", "converted, but %1")).arg(error);
    case JobOutcome::Stopped: {
        const ShownText percent = ShownText::number(job.reachedPercent);
        return job.error.isEmpty()
                   ? words(QT_TRANSLATE_NOOP("RunSummary", "stopped at %1%")).arg(percent)
                   : words(QT_TRANSLATE_NOOP("RunSummary", "stopped at %1%, but %2"))
                         .arg(percent)
                         .arg(error);
    }
    case JobOutcome::StoppedWithoutOutput:
        return words(QT_TRANSLATE_NOOP("RunSummary", "stopped without output"));
    case JobOutcome::Failed:
        return job.error.isEmpty()
                   ? words(QT_TRANSLATE_NOOP("RunSummary", "failed"))
                   : words(QT_TRANSLATE_NOOP("RunSummary", "failed: %1")).arg(error);
    case JobOutcome::Skipped:
        return words(QT_TRANSLATE_NOOP("RunSummary", "skipped (kept the existing file)"));
    case JobOutcome::Pending:
        break;
    }
    return words(QT_TRANSLATE_NOOP("RunSummary", "not converted"));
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
    QString facts = QLocale().formattedDataSize(file.size(), 1, QLocale::DataSizeTraditionalFormat);
    const std::optional<MediaFacts> media = readMp4Facts(path);
    if (media && media->seconds >= 0)
        facts += QStringLiteral(", ") + positionText(std::round(media->seconds));
    return QStringLiteral("\"%1\" (%2)").arg(file.fileName(), facts);
}

namespace {

ShownText outcomeWords(const ConvertJob &job)
{
    const ShownText comma = ShownText::verbatim(QStringLiteral(", "));
    ShownText text = describeEnd(job);
    if (!job.keptFile.isEmpty())
        text = text + words(QT_TRANSLATE_NOOP("RunSummary",
                                              ", saved as \"%1\": \"%2\" appeared during the "
                                              "conversion and was kept"))
                          .arg(fileNameOf(job.outputPath), fileNameOf(job.keptFile));
    if (!job.placement.isEmpty())
        text = text + comma + ShownText::kept(job.placement, job.shownPlacement);
    if (job.skippedSectors > 0)
        text = text + ShownText("RunSummary",
                                QT_TRANSLATE_N_NOOP("RunSummary", ", %n damaged blocks skipped"),
                                int(job.skippedSectors));
    if (job.frameRateChange &&
        (job.outcome == JobOutcome::Succeeded || job.outcome == JobOutcome::CheckFailed ||
         job.outcome == JobOutcome::Stopped))
        text = text + comma + frameRateChangeWords(*job.frameRateChange);
    if (job.damagedSeconds > 0) {
        // A single damaged frame still reads as damage, not as "0.0 s".
        const double tenths = std::ceil(job.damagedSeconds * 10) / 10;
        text = text + words(QT_TRANSLATE_NOOP("RunSummary", ", %1 s of damaged pictures at %2"))
                          .arg(ShownText::number(tenths, 1))
                          .arg(positionText(job.damageStart));
    }
    return text;
}

} // namespace

QString describeOutcome(const ConvertJob &job)
{
    return outcomeWords(job).shown();
}

QString describeOutcomeInEnglish(const ConvertJob &job)
{
    return outcomeWords(job).english();
}

QString runHeadline(const QList<ConvertJob> &jobs)
{
    const auto converted = std::count_if(jobs.begin(), jobs.end(), [](const ConvertJob &job) {
        return job.outcome == JobOutcome::Succeeded;
    });
    const int count = int(jobs.size());
    if (converted == count)
        return count == 1 ? QCoreApplication::translate("RunSummary", "The title was converted.")
                          : QCoreApplication::translate(
                                "RunSummary", "All %n titles were converted.", nullptr, count);
    return QCoreApplication::translate("RunSummary", "%1 of %n titles were converted.", nullptr,
                                       count)
        .arg(converted);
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
