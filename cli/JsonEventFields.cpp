/*
 * Builds the JSON objects for a run's events out of the journal, the job and the file a title
 * left. The objects grow in layers: sourceEvent gives the event's name and source number,
 * titleEvent adds the title or file, and the two "ended" events add their results on top. No state
 * is kept between calls.
 */
#include "JsonEventFields.h"

#include "Mp4Facts.h"

#include <QFileInfo>

#include <cmath>

namespace {

// Seconds to the millisecond, so that 4.0 stays 4 and no float noise shows.
double milliseconds(double seconds)
{
    // 1.23456 becomes 1234.56, rounds to 1235 and comes back as 1.235.
    return std::round(seconds * 1000) / 1000;
}

QString endKeyOf(SourceEnd end)
{
    switch (end) {
    case SourceEnd::Done:
        // Done leaves the switch for the return below it. With no default label, a compiler that
        // checks enum switches can point out an enumerator added later.
        break;
    case SourceEnd::TitlesFailed:
        return QStringLiteral("titles-failed");
    case SourceEnd::Failed:
        return QStringLiteral("failed");
    case SourceEnd::NothingLeft:
        return QStringLiteral("nothing-left");
    case SourceEnd::Stopped:
        return QStringLiteral("stopped");
    }
    return QStringLiteral("done");
}

} // namespace

// Pending shares the return after the switch with values outside the enumerators. Scripts compare
// these words, so they are not translated.
QString outcomeKey(JobOutcome outcome)
{
    switch (outcome) {
    case JobOutcome::Pending:
        break;
    case JobOutcome::Succeeded:
        return QStringLiteral("succeeded");
    case JobOutcome::Failed:
        return QStringLiteral("failed");
    case JobOutcome::Stopped:
        return QStringLiteral("stopped");
    case JobOutcome::StoppedWithoutOutput:
        return QStringLiteral("stopped-without-output");
    case JobOutcome::Skipped:
        return QStringLiteral("skipped");
    case JobOutcome::CheckFailed:
        return QStringLiteral("check-failed");
    }
    return QStringLiteral("pending");
}

QJsonObject sourceEvent(const QString &name, int sourceNumber)
{
    return {{QStringLiteral("event"), name}, {QStringLiteral("source"), sourceNumber}};
}

QJsonObject titleEvent(const QString &name, int sourceNumber, const JournalEntry &entry)
{
    QJsonObject event = sourceEvent(name, sourceNumber);
    // An entry without a file name is known by its title number, so an event carries one of the
    // two keys and not both.
    if (entry.file.isEmpty())
        event.insert(QStringLiteral("title"), entry.title);
    else
        event.insert(QStringLiteral("file"), entry.file);
    return event;
}

QJsonObject titleEndedEvent(int sourceNumber, const RunJournal &run, const JournalEntry &entry,
                            JobOutcome outcome, const QString &output,
                            const std::optional<ConvertJob> &job)
{
    QJsonObject event = titleEvent(QStringLiteral("titleEnded"), sourceNumber, entry);
    event.insert(QStringLiteral("label"), run.label);
    event.insert(QStringLiteral("outcome"), outcomeKey(outcome));
    // The file is looked at during this call, so the output must have its final content and name
    // by then.
    const QFileInfo file(output);
    // Output, size, seconds and pictures stay in the object as null when unknown, so a reader
    // finds the keys either way.
    event.insert(QStringLiteral("output"), output.isEmpty() ? QJsonValue() : QJsonValue(output));
    event.insert(QStringLiteral("size"), file.isFile() ? QJsonValue(file.size()) : QJsonValue());
    const std::optional<MediaFacts> facts =
        file.isFile() ? readMp4Facts(output) : std::optional<MediaFacts>();
    // A negative length counts as unknown, just as an unreadable file does.
    event.insert(QStringLiteral("seconds"), facts && facts->readable && facts->seconds >= 0
                                                ? QJsonValue(milliseconds(facts->seconds))
                                                : QJsonValue());
    QJsonValue pictures;
    if (job && job->scanDecision)
        pictures = scanName(*job->scanDecision);
    event.insert(QStringLiteral("pictures"), pictures);
    // Without a job these keys are missing rather than null.
    if (job) {
        event.insert(QStringLiteral("damagedSeconds"), milliseconds(job->damagedSeconds));
        if (!job->error.isEmpty())
            event.insert(QStringLiteral("error"), job->error);
    }
    return event;
}

QJsonObject sourceEndedEvent(int sourceNumber, const RunJournal &run, SourceEnd end,
                             const QString &cause)
{
    QJsonObject event = sourceEvent(QStringLiteral("sourceEnded"), sourceNumber);
    event.insert(QStringLiteral("path"), run.sourcePath);
    event.insert(QStringLiteral("label"), run.label);
    event.insert(QStringLiteral("outputFolder"), run.outputFolder);
    event.insert(QStringLiteral("end"), endKeyOf(end));
    if (!cause.isEmpty())
        event.insert(QStringLiteral("cause"), cause);
    return event;
}
