#include "JobPlacement.h"

#include "FileMoves.h"
#include "JobOutputCheck.h"
#include "OutputPaths.h"

#include <QFile>

namespace {

QString stemOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > slash + 1 ? path.left(dot) : path;
}

QString quotedName(const QString &path)
{
    return QLatin1Char('"') + fileNameOf(path) + QLatin1Char('"');
}

// Side files take their MP4's name; where only a side file's name is taken, it is numbered on its
// own and the title's line says so.
void placeSideFiles(JobContext &job, const QString &output, bool replace)
{
    const QString stem = stemOf(output);
    ShownText renamed;
    const auto add = [&renamed](const ShownText &text) {
        renamed =
            renamed.isEmpty() ? text : renamed + ShownText::verbatim(QStringLiteral(", ")) + text;
    };
    for (SideFile &side : job.sideFiles) {
        const QString wanted = stem + side.suffix;
        QString target = wanted;
        OutputFile::Placed placed = side.file->place(target, replace);
        for (int number = 2; placed == OutputFile::Placed::Taken; ++number) {
            target = stem + QStringLiteral(" (%1)").arg(number) + side.suffix;
            placed = side.file->place(target, false);
        }
        if (placed != OutputFile::Placed::Moved)
            add(ShownText("JobPlacement",
                          QT_TRANSLATE_NOOP("JobPlacement", "%1 could not be written"))
                    .arg(quotedName(wanted)));
        else if (target != wanted)
            add(ShownText("JobPlacement",
                          QT_TRANSLATE_NOOP("JobPlacement", "subtitles saved as %1: %2 was kept"))
                    .arg(quotedName(target), quotedName(wanted)));
    }
    job.sideFiles.clear();
    if (!renamed.isEmpty())
        job.record.addPlacement(renamed);
}

// Moves the checked file to the output's path. What is there is replaced only when the user
// agreed; a file that appeared there during the conversion is kept, unless the user agrees now,
// and the output takes a numbered name beside it. Its side files follow it.
bool placeOutput(JobContext &job, const QString &output)
{
    bool replace = job.replaceAgreed;
    OutputFile::Placed placed = job.made->place(output, replace);
    if (placed == OutputFile::Placed::Taken && job.mayReplace(output)) {
        replace = true;
        placed = job.made->place(output, true);
    }
    QString target = output;
    for (int number = 2; placed == OutputFile::Placed::Taken; ++number) {
        target = numberedPath(output, number);
        if (!job.outputsMade.contains(target))
            placed = job.made->place(target, false);
    }
    if (placed != OutputFile::Placed::Moved) {
        job.discardMade();
        return false;
    }
    if (target != output)
        job.record.setOutputPath(target, output);
    placeSideFiles(job, target, replace);
    return true;
}

} // namespace

void addSideFile(JobContext &job, const QString &output, const QString &sidePath,
                 std::unique_ptr<OutputFile> file)
{
    job.sideFiles.push_back({sidePath.mid(stemOf(output).size()), std::move(file)});
}

JobOutcome placeMade(JobContext &job, const QString &output, JobOutcome converted)
{
    const JobOutcome checked = checkOutput(job, job.made->path(), converted);
    const QString partial = partialPath(job.settings.outputFolder, output);
    if (checked == JobOutcome::Succeeded) {
        if (!placeOutput(job, output)) {
            job.record.setError(
                ShownText("JobPlacement",
                          QT_TRANSLATE_NOOP("JobPlacement", "The converted file could not be moved "
                                                            "to %1"))
                    .arg(output));
            job.discardMade();
            return JobOutcome::Failed;
        }
        // What an earlier stop of this title kept is of no use now.
        if (pathTaken(partial))
            QFile::remove(partial);
        return checked;
    }
    // A file cut short or failing its check replaces nothing; it is kept aside when it plays.
    if (converted != JobOutcome::Stopped && job.checkedSeconds <= 0) {
        job.discardMade();
        job.record.addPlacement(ShownText(
            "JobPlacement", QT_TRANSLATE_NOOP("JobPlacement", "the file made was removed")));
        return checked;
    }
    if (job.made->place(partial, true) != OutputFile::Placed::Moved) {
        job.discardMade();
        job.record.addPlacement(ShownText(
            "JobPlacement", QT_TRANSLATE_NOOP("JobPlacement", "the file made could not be kept")));
        return checked;
    }
    job.record.setOutputPath(partial, QString());
    job.record.addPlacement(
        ShownText("JobPlacement", QT_TRANSLATE_NOOP("JobPlacement", "kept as %1"))
            .arg(quotedName(partial)));
    placeSideFiles(job, partial, true);
    return checked;
}
