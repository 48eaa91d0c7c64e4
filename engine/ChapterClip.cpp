/*
 * Replaces the chapters of a finished file with ones cut to its measured length, by copying its
 * streams into a new file beside a chapter list.
 */
#include "ChapterClip.h"

#include "ConverterInputFile.h"
#include "JobConversion.h"
#include "JobOutputCheck.h"
#include "TitleOutput.h"

void clipChapters(JobContext &job, const QString &output, const QList<double> &chapterStarts)
{
    // The length is measured on the made file itself; without one there is nothing to clip to.
    const double seconds = convertedFileFacts(job.converter, job.made->path()).seconds;
    if (seconds <= 0)
        return;
    QString chaptersError;
    // Must live until rewriteMade returns, as the converter opens the file by name.
    const std::unique_ptr<QTemporaryFile> chapters =
        converterInputFile(chapterMetadata(chapterStarts, seconds), &chaptersError);
    if (!chapters)
        return;
    // The chapter list is input 1, after the made file as input 0. The "?" lets a file without
    // data streams pass.
    const QStringList words = {QStringLiteral("-f"),
                               QStringLiteral("ffmetadata"),
                               QStringLiteral("-i"),
                               chapters->fileName(),
                               QStringLiteral("-map"),
                               QStringLiteral("0"),
                               QStringLiteral("-map"),
                               QStringLiteral("-0:d?"), // the old chapter track
                               QStringLiteral("-map_chapters"),
                               QStringLiteral("1"),
                               QStringLiteral("-c"),
                               QStringLiteral("copy")};
    ProcessEnd end;
    rewriteMade(job, output, words, &end);
}
