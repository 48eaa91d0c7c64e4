/*
 * Measures a converted file and compares it with what the job expected of it. convertedFileFacts
 * tries the direct MP4 reading first and falls back to a converter run, whose log is parsed;
 * checkOutput judges those facts and leaves the measured length in job.checkedSeconds, which
 * placeMade reads afterwards.
 */
#include "JobOutputCheck.h"

#include "EngineConverter.h"
#include "EngineLog.h"
#include "Mp4Facts.h"

MediaFacts convertedFileFacts(EngineConverter &converter, const QString &path)
{
    if (const std::optional<MediaFacts> facts = readMp4Facts(path))
        return *facts;
    qCDebug(lcEngine, "the output is checked by the converter");
    const QByteArray description = converter.unstopped([&] {
        QByteArray log;
        converter.run(outputCheckArguments(converterFileArgument(path)), &log);
        return log;
    });
    return probedFacts(description);
}

JobOutcome checkOutput(JobContext &job, const QString &output, JobOutcome outcome)
{
    double expected = job.expected.seconds;
    // A stopped file is measured against the position reached, not the full title; -1 stands in
    // when no position was recorded.
    if (outcome == JobOutcome::Stopped) {
        const double position = job.record.copy().position;
        expected = position > 0 ? position : -1;
    }
    const MediaFacts facts = convertedFileFacts(job.converter, output);
    job.checkedSeconds = facts.seconds;
    // Here the expected length is only a lower bound: with 100 expected, a file of 130 is compared
    // with 130, while one of 90 is still compared with 100.
    if (job.expected.secondsAtLeast && facts.seconds > expected)
        expected = facts.seconds;
    const ShownText problem = outputFault(facts, expected, job.expected.audio);
    job.record.setError(problem);
    job.logActivity(
        QStringLiteral("Output check of %1: %2 s, %3")
            .arg(output)
            .arg(facts.seconds, 0, 'f', 1)
            .arg(problem.isEmpty() ? QStringLiteral("as expected") : problem.english()));
    return problem.isEmpty() || outcome == JobOutcome::Stopped ? outcome : JobOutcome::CheckFailed;
}
