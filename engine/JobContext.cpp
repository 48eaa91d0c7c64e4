/*
 * Makes the job record's longer changes, each within one change() call, so that its fields change
 * together under the lock.
 */
#include "JobContext.h"

#include "ActivityLog.h"

void JobRecord::addPlacement(const ShownText &text)
{
    change([&](ConvertJob &job) {
        // The English text decides for both strings, as they grow together: "a" and then "b" give
        // "a, b".
        const QString separator = job.placement.isEmpty() ? QString() : QStringLiteral(", ");
        job.placement += separator + text.english();
        job.shownPlacement += separator + text.shown();
    });
}

void JobRecord::setOutputPath(const QString &path, const QString &kept)
{
    change([&](ConvertJob &job) {
        job.outputPath = path;
        job.keptFile = kept;
    });
}

void JobRecord::addNotes(const QStringList &notes)
{
    change([&](ConvertJob &job) { job.notes += notes; });
}

void JobContext::logActivity(const QString &line) const
{
    if (log)
        log->write(line);
}
