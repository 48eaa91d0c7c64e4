#include "TitleConversion.h"

#include "AudioTimestamps.h"
#include "CellPictureTimes.h"
#include "ChapterClip.h"
#include "ConverterInputFile.h"
#include "EngineConverter.h"
#include "EngineLog.h"
#include "JobBarCheck.h"
#include "JobConversion.h"
#include "JobCover.h"
#include "JobScanCheck.h"
#include "JobTextTracks.h"
#include "LibDvdSectorSource.h"
#include "PictureFit.h"
#include "PresetCatalogue.h"
#include "ScrambleCheck.h"
#include "SubtitleRecognizer.h"
#include "SubtitleTrackLook.h"
#include "TitleOutput.h"
#include "TitleStream.h"

#include <QElapsedTimer>

#include <cmath>
#include <utility>

namespace {

// The converter reads the title on descriptor 3; its standard input stays free for "q". Named as
// a file: FFmpeg stops reading its keyboard when any input is a "pipe:".
const QString kTitleInput = QStringLiteral("/dev/fd/3");

ShownText encryptedDiscCause()
{
    if (libdvdcssInstalled())
        return ShownText("TitleConversion",
                         QT_TRANSLATE_NOOP("TitleConversion", "This DVD is encrypted (CSS) and "
                                                              "libdvdcss could not decrypt it."));
    return ShownText(
        "TitleConversion",
        QT_TRANSLATE_NOOP("TitleConversion",
                          "This DVD is encrypted (CSS). Reading it needs libdvdcss, which is not "
                          "installed: on Debian, install the package libdvd-pkg (from the contrib "
                          "section), run \"sudo dpkg-reconfigure libdvd-pkg\" and convert again."));
}

// What the converted title still needs once its conversion ended: chapters clipped where it was
// stopped, its subtitle tracks' looks, its text tracks.
JobOutcome finishTitle(JobContext &job, const TitleJob &title, const QString &output,
                       const DvdTitle &timed, const PictureArea &area,
                       SubtitleRecognizer *recognizer, JobOutcome outcome)
{
    if (outcome == JobOutcome::Stopped)
        clipChapters(job, output, timed.chapterStarts);
    const bool made = outcome == JobOutcome::Succeeded || outcome == JobOutcome::Stopped;
    if (outcome == JobOutcome::Succeeded)
        addCover(job, title, output);
    if (title.choices.subtitles == SubtitleMode::Keep && !title.title.subtitles.isEmpty() && made) {
        const QString cause =
            writeSubtitleLook(job.made->path(), subtitleTrackLook(title.title, area));
        if (!cause.isEmpty())
            job.logActivity(QStringLiteral("The subtitle tracks of title %1 keep no colours: %2")
                                .arg(title.title.number)
                                .arg(cause));
    }
    if (recognizer && made && !addTextTracks(job, *recognizer, output, title.choices) &&
        outcome == JobOutcome::Succeeded) {
        // Stopped while the OCR caught up with the converted pictures: it reached as far as that.
        outcome = JobOutcome::Stopped;
        job.record.change([](ConvertJob &record) { record.reachedPercent = record.percent; });
    }
    return outcome;
}

// How much of the title the reader read: a stop before any sector came in leaves nothing to
// keep, whatever the converter made of it, and a title none of whose sectors read fails.
JobOutcome judgeReading(JobContext &job, const DvdTitleReader &reader, int titleNumber,
                        JobOutcome outcome)
{
    if (job.stopRequested && reader.sectorsRead() == 0) {
        const bool made = outcome == JobOutcome::Succeeded || outcome == JobOutcome::Stopped;
        job.discardMade();
        return made || outcome == JobOutcome::Failed ? JobOutcome::StoppedWithoutOutput : outcome;
    }
    const bool nothingRead = reader.sectorsRead() == 0 && reader.sectorsSkipped() > 0;
    const qint64 skipped = reader.sectorsSkipped() + reader.sectorsMissing();
    job.record.change([&](ConvertJob &record) { record.skippedSectors = skipped; });
    if (nothingRead)
        job.record.setError(
            ShownText("TitleConversion",
                      QT_TRANSLATE_NOOP("TitleConversion", "No part of title %1 could be read "
                                                           "from the disc"))
                .arg(titleNumber));
    if (skipped > 0)
        job.logActivity(QStringLiteral("Skipped blocks: %1 blocks of title %2 could not be read "
                                       "and were left out")
                            .arg(skipped)
                            .arg(titleNumber));
    if (nothingRead && outcome == JobOutcome::Succeeded) {
        job.discardMade();
        outcome = JobOutcome::Failed;
    }
    return outcome;
}

} // namespace

std::unique_ptr<SectorSource> openDiscSectors(const QString &source, int titleSet, QString *error)
{
    auto sectors = std::make_unique<LibDvdSectorSource>(source, titleSet);
    if (!sectors->error().isEmpty()) {
        *error = sectors->error();
        return nullptr;
    }
    return sectors;
}

JobOutcome convertTitle(JobContext &job, const TitleJob &titleJob, const QString &output)
{
    const DvdTitle &title = titleJob.title;
    const TitleChoices &choices = titleJob.choices;
    job.record.change([&](ConvertJob &record) {
        record.duration = int(std::lround(title.seconds));
        record.skippedSectors = 0;
    });
    job.expected = {title.seconds, !choices.audioTracks.isEmpty()};
    QString error;
    const std::unique_ptr<SectorSource> sectors =
        job.settings.sectorSources(titleJob.source, title.titleSet, &error);
    if (!sectors) {
        job.record.setError(ShownText::verbatim(error));
        return JobOutcome::Failed;
    }

    // Scrambled packs would convert into garbage that looks like a result; a drive may refuse to
    // read them at all.
    QElapsedTimer scrambleCheck;
    scrambleCheck.start();
    const bool encrypted = titleIsScrambled(*sectors, title, choices.angle) ||
                           (discSaysCss(titleJob.source) && !libdvdcssInstalled());
    qCDebug(lcEngine, "scrambling check: %.3f ms", scrambleCheck.nsecsElapsed() / 1e6);
    if (encrypted) {
        job.record.setError(encryptedDiscCause());
        return JobOutcome::Failed;
    }

    PictureScan scan = PictureScan::Progressive;
    if (job.settings.autoDeinterlace) {
        const std::optional<PictureScan> found = checkTitleScan(job, *sectors, titleJob);
        if (!job.running())
            return JobOutcome::StoppedWithoutOutput;
        if (found)
            setScanDecision(job, scan = *found);
    }
    PictureArea area;
    if (looksForBars(job.settings, &choices)) {
        const std::optional<PictureArea> found = checkTitleBars(job, *sectors, titleJob);
        if (!job.running())
            return JobOutcome::StoppedWithoutOutput;
        if (found)
            setCropDecision(job, area = *found);
    }

    // The chapter marks on the pictures their cells start with, not on the IFO's rounded times.
    const DvdTitle timed = withPictureTimes(title, *sectors, choices.angle);
    QString chaptersError;
    const std::unique_ptr<QTemporaryFile> chapters =
        converterInputFile(chapterMetadata(timed.chapterStarts, timed.seconds), &chaptersError);
    if (!chapters) {
        job.record.setError(
            ShownText(
                "TitleConversion",
                QT_TRANSLATE_NOOP("TitleConversion", "The chapter list could not be written: %1"))
                .arg(chaptersError));
        return JobOutcome::Failed;
    }
    if (!makeOutputFile(job, output))
        return JobOutcome::Failed;
    const QString &presetArgs = job.settings.converterArgs;
    ConverterCommand preset = ConverterCommand::fromPreset(job.converter.program(), presetArgs);
    preset.shareThreads(job.settings.encoderThreads);
    setFrameRateChange(job, presetFrameRateChange(preset.codecWords, title, scan));
    addPictureFit(preset, title);
    addCrop(preset, area);
    TitleStream stream(*sectors, title, choices.angle);
    stream.setStopFlag(&job.stopRequested);
    // The stream's head tells where its pictures start, which the converter's clock starts at.
    QByteArray head = stream.next();
    ConverterCommand command =
        titleConverterCommand(timed, choices, kTitleInput, chapters->fileName(), preset, scan,
                              IsRecommendedArguments(presetArgs));
    startAtFirstPicture(command, stream.lead());
    const QStringList words = command.arguments();
    const std::unique_ptr<SubtitleRecognizer> recognizer =
        makeRecognizer(job, titleJob, stream.reader().totalSectors());
    job.record.setProgressCap(recognizer.get());
    JobOutcome outcome = finishConversion(
        job, titleRunArguments(words, job.made->path()), [&stream, &recognizer, &head] {
            const QByteArray packs = head.isEmpty() ? stream.next() : std::exchange(head, {});
            if (recognizer)
                recognizer->feed(packs);
            return packs;
        });
    job.record.setProgressCap(nullptr);
    outcome = finishTitle(job, titleJob, output, timed, area, recognizer.get(), outcome);
    return judgeReading(job, stream.reader(), title.number, outcome);
}
