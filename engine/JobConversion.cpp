// Running a job's conversion into a temporary file beside its output, which is put in place only
// once it is checked: a failure leaves an older output untouched.

#include "JobConversion.h"

#include "ConvertEng.h"
#include "ConverterCommand.h"
#include "EngineConverter.h"
#include "EngineLog.h"
#include "FileMoves.h"
#include "JobBarCheck.h"
#include "JobScanCheck.h"
#include "OutputCheck.h"
#include "OutputFolders.h"

#include <QFileInfo>

namespace {

// Why the converter's run failed, as it said, or why it could not run.
ShownText conversionError(bool started, const ProcessEnd &end, const QString &temporary)
{
    if (!started)
        return ShownText("JobConversion",
                         QT_TRANSLATE_NOOP("JobConversion", "The converter could not start"));
    if (end.failure.diskFull)
        return folderFullText(QFileInfo(temporary).absolutePath());
    return ShownText::verbatim(end.failure.cause);
}

} // namespace

bool makeOutputFile(JobContext &job, const QString &output)
{
    QString cause;
    QString shownCause;
    if (!makeFoldersInside(job.settings.outputFolder, output, &cause, &shownCause)) {
        job.record.setError(ShownText::kept(cause, shownCause));
        return false;
    }
    job.made = std::make_unique<OutputFile>(output);
    if (job.made->isOpen())
        return true;
    job.record.setError(ShownText("JobConversion",
                                  QT_TRANSLATE_NOOP("JobConversion",
                                                    "The output file could not be made in %1 (%2)"))
                            .arg(QFileInfo(output).path(), job.made->error()));
    job.made.reset();
    return false;
}

JobOutcome finishConversion(JobContext &job, const QStringList &arguments,
                            const std::function<QByteArray()> &feed)
{
    const QString temporary = job.made->path();
    job.damage = PictureDamage();
    job.converter.setLineReader([&job](const QByteArray &line) {
        job.readStatusLine(line);
        if (job.stopRequested)
            job.damage.stopCounting();
        else
            job.damage.readLine(line);
    });
    ProcessEnd end;
    const bool started = job.converter.run(arguments, nullptr, &end, temporary, feed);
    job.converter.setLineReader({});
    job.damage.finish();
    const ShownText error = conversionError(started, end, temporary);
    job.record.change([&](ConvertJob &record) {
        record.reachedPercent = record.percent;
        record.damagedSeconds = job.damage.seconds();
        record.damageStart = job.damage.startSeconds();
        record.error = error.english();
        record.shownError = error.shown();
    });

    if (started && end.killed) {
        job.discardMade();
        return JobOutcome::StoppedWithoutOutput;
    }
    // A converter ended by SIGTERM after a stop request wrote its file to the end as for "q"; one
    // that could not be waited for is judged by its file.
    const bool hasFile = QFileInfo(temporary).size() > 0;
    const QString folder = QFileInfo(temporary).absolutePath();
    if (started && !QFileInfo(folder).isDir()) {
        job.record.setError(
            ShownText("JobConversion",
                      QT_TRANSLATE_NOOP("JobConversion", "The output folder %1 no longer exists"))
                .arg(folder));
        job.discardMade();
        return JobOutcome::Failed;
    }
    // A file the converter could not write to its end fails, whatever its exit status says.
    const bool endedWell =
        !end.failure.writeFailed &&
        (end.exitCode == 0 || (!end.statusKnown && hasFile) || (end.terminated && hasFile));
    if (started && endedWell)
        return end.stopSent || end.terminated ? JobOutcome::Stopped : JobOutcome::Succeeded;
    job.discardMade();
    // A file cut short by a failed write replaces nothing and is not kept either.
    if (started && hasFile && end.failure.writeFailed)
        job.record.addPlacement(ShownText(
            "JobConversion", QT_TRANSLATE_NOOP("JobConversion", "the file made was removed")));
    return JobOutcome::Failed;
}

bool rewriteMade(JobContext &job, const QString &output, const QStringList &words, ProcessEnd *end)
{
    OutputFile copy(output);
    if (!copy.isOpen())
        return false;
    const QStringList all =
        QStringList{QStringLiteral("-i"), QFileInfo(job.made->path()).absoluteFilePath()} + words;
    // The stop that ended the title must not end this run.
    job.converter.unstopped([&] {
        return job.converter.run(titleRunArguments(all, copy.path()), nullptr, end, copy.path());
    });
    return end->exitCode == 0 && !end->failure.writeFailed && job.made->takeContentOf(copy);
}

QStringList titleRunArguments(const QStringList &words, const QString &output)
{
    // Status lines ten times a second: damaged pictures are placed by the status line that
    // follows them, and a title converts many times faster than it plays.
    return QStringList{QStringLiteral("-y"), QStringLiteral("-stats_period"),
                       QStringLiteral("0.1")} +
           words + QStringList{converterFileArgument(output)};
}

namespace {

JobOutcome convertInto(JobContext &job, const QString &source, const QString &output,
                       PictureScan scan, const PictureArea &area)
{
    if (!makeOutputFile(job, output))
        return JobOutcome::Failed;
    ConverterCommand preset =
        ConverterCommand::fromPreset(job.converter.program(), job.settings.converterArgs);
    preset.shareThreads(job.settings.encoderThreads);
    addCrop(preset, area);
    ConverterCommand command =
        titleFileConverterCommand(converterFileArgument(source), preset, scan);
    command.globalOptions << QStringLiteral("-y");
    command.output = converterFileArgument(job.made->path());
    return finishConversion(job, command.arguments(), {});
}

} // namespace

void convertTitleFile(JobContext &job, const QString &source, const QString &output)
{
    qCDebug(lcEngine, "----- convert -----");
    const QByteArray description = job.converter.probe(source);
    const int duration = ConvertEng::durationFromProbe(description);
    job.expected = {probedSeconds(description), probedAudio(description), true};
    qCDebug(lcEngine, "duration:%ld", long(duration));
    job.record.change([&](ConvertJob &record) { record.duration = duration; });
    qCDebug(lcEngine, "----------");
    PictureScan scan = PictureScan::Progressive;
    if (job.settings.autoDeinterlace) {
        // A stop during the check still reaches the conversion, as one during the probe does.
        if (const std::optional<PictureScan> found =
                checkFileScan(job, source, job.expected.seconds))
            setScanDecision(job, scan = *found);
    }
    PictureArea area;
    if (looksForBars(job.settings, nullptr)) {
        if (const std::optional<PictureArea> found = checkFileBars(job, source))
            setCropDecision(job, area = *found);
    }
    job.record.setOutcome(convertInto(job, source, output, scan, area));
}
