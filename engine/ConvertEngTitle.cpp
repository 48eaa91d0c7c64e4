// Converting a DVD title: its cells read through libdvdread and piped into the converter.

#include "ConvertEng.h"

#include "AudioTimestamps.h"
#include "CellPictureTimes.h"
#include "ConverterInputFile.h"
#include "ConverterProcess.h"
#include "EngineLog.h"
#include "LibDvdSectorSource.h"
#include "PictureFit.h"
#include "PresetCatalogue.h"
#include "ScrambleCheck.h"
#include "SectionPictureFlags.h"
#include "SoftTelecine.h"
#include "SubtitleRecognizer.h"
#include "SubtitleTrackLook.h"
#include "TitleOutput.h"
#include "TitleStream.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <utility>

namespace {

// The converter reads the title on descriptor 3; its standard input stays free for "q". Named as
// a file: FFmpeg stops reading its keyboard when any input is a "pipe:".
const QString kTitleInput = QStringLiteral("/dev/fd/3");

QString encryptedDiscCause()
{
    if (libdvdcssInstalled())
        return QStringLiteral("This DVD is encrypted (CSS) and libdvdcss could not decrypt it.");
    return QStringLiteral(
        "This DVD is encrypted (CSS). Reading it needs libdvdcss, which is not installed: on "
        "Debian, install the package libdvd-pkg (from the contrib section), run \"sudo "
        "dpkg-reconfigure libdvd-pkg\" and convert again.");
}

} // namespace

std::unique_ptr<SectorSource> ConvertEng::openDiscSectors(const QString &source, int titleSet,
                                                          QString *error)
{
    auto sectors = std::make_unique<LibDvdSectorSource>(source, titleSet);
    if (!sectors->error().isEmpty()) {
        *error = sectors->error();
        return nullptr;
    }
    return sectors;
}

void ConvertEng::setCurrentError(const QString &error)
{
    std::lock_guard lock(m_hLock);
    if (m_current >= 0)
        m_jobs.at(m_current)->error = error;
}

JobOutcome ConvertEng::convertTitle(const TitleJob &job, const QString &output)
{
    const DvdTitle &title = job.title;
    {
        std::lock_guard lock(m_hLock);
        if (m_current >= 0) {
            m_jobs.at(m_current)->duration = int(std::lround(title.seconds));
            m_jobs.at(m_current)->skippedSectors = 0;
        }
    }
    m_expected = {title.seconds, !job.choices.audioTracks.isEmpty()};
    QString error;
    const std::unique_ptr<SectorSource> sectors =
        m_sectorSources(job.source, title.titleSet, &error);
    if (!sectors) {
        setCurrentError(error);
        return JobOutcome::Failed;
    }

    // Scrambled packs would convert into garbage that looks like a result; a drive may refuse to
    // read them at all.
    QElapsedTimer scrambleCheck;
    scrambleCheck.start();
    const bool encrypted = titleIsScrambled(*sectors, title, job.choices.angle) ||
                           (discSaysCss(job.source) && !libdvdcssInstalled());
    qCDebug(lcEngine, "scrambling check: %.3f ms", scrambleCheck.nsecsElapsed() / 1e6);
    if (encrypted) {
        setCurrentError(encryptedDiscCause());
        return JobOutcome::Failed;
    }

    PictureScan scan = PictureScan::Progressive;
    if (m_autoDeinterlace) {
        const std::optional<PictureScan> found = checkScan(*sectors, job);
        if (m_state != EngineState::Running)
            return JobOutcome::StoppedWithoutOutput;
        if (found)
            setScanDecision(scan = *found);
    }
    PictureArea area;
    if (looksForBars(&job.choices)) {
        const std::optional<PictureArea> found = checkTitleBars(*sectors, job);
        if (m_state != EngineState::Running)
            return JobOutcome::StoppedWithoutOutput;
        if (found)
            setCropDecision(area = *found);
    }

    // The chapter marks on the pictures their cells start with, not on the IFO's rounded times.
    const DvdTitle timed = withPictureTimes(title, *sectors, job.choices.angle);
    QString chaptersError;
    const std::unique_ptr<QTemporaryFile> chapters =
        converterInputFile(chapterMetadata(timed.chapterStarts, timed.seconds), &chaptersError);
    if (!chapters) {
        setCurrentError(QStringLiteral("The chapter list could not be written: ") + chaptersError);
        return JobOutcome::Failed;
    }
    if (!makeOutputFile(output))
        return JobOutcome::Failed;
    ConverterCommand preset = ConverterCommand::fromPreset(m_converterPath, m_converterArgs);
    setFrameRateChange(presetFrameRateChange(preset.codecWords, title, scan));
    addPictureFit(preset, title);
    addCrop(preset, area);
    TitleStream stream(*sectors, title, job.choices.angle);
    stream.setStopFlag(&m_stopRequested);
    // The stream's head tells where its pictures start, which the converter's clock starts at.
    QByteArray head = stream.next();
    ConverterCommand command =
        titleConverterCommand(timed, job.choices, kTitleInput, chapters->fileName(), preset, scan,
                              IsRecommendedArguments(m_converterArgs));
    startAtFirstPicture(command, stream.lead());
    const QStringList words = command.arguments();
    const std::unique_ptr<SubtitleRecognizer> recognizer =
        makeRecognizer(job, stream.reader().totalSectors());
    m_recognizer = recognizer.get();
    JobOutcome outcome =
        finishConversion(titleRunArguments(words, m_made->path()), [&stream, &recognizer, &head] {
            const QByteArray packs = head.isEmpty() ? stream.next() : std::exchange(head, {});
            if (recognizer)
                recognizer->feed(packs);
            return packs;
        });
    m_recognizer = nullptr;
    const DvdTitleReader &reader = stream.reader();
    if (outcome == JobOutcome::Stopped)
        clipChapters(output, timed.chapterStarts);
    if (outcome == JobOutcome::Succeeded)
        addCover(job, output);
    if (job.choices.subtitles == SubtitleMode::Keep && !title.subtitles.isEmpty() &&
        (outcome == JobOutcome::Succeeded || outcome == JobOutcome::Stopped)) {
        const QString cause = writeSubtitleLook(m_made->path(), subtitleTrackLook(title, area));
        if (!cause.isEmpty())
            logActivity(QStringLiteral("The subtitle tracks of title %1 keep no colours: %2")
                            .arg(title.number)
                            .arg(cause));
    }
    if (recognizer && (outcome == JobOutcome::Succeeded || outcome == JobOutcome::Stopped) &&
        !addTextTracks(*recognizer, output, job.choices) && outcome == JobOutcome::Succeeded) {
        // Stopped while the OCR caught up with the converted pictures: it reached as far as that.
        outcome = JobOutcome::Stopped;
        std::lock_guard lock(m_hLock);
        if (m_current >= 0)
            m_jobs.at(m_current)->reachedPercent = m_jobs.at(m_current)->percent;
    }

    // A stop before any sector came in leaves nothing to keep, whatever the converter made of it.
    if (m_stopRequested && reader.sectorsRead() == 0) {
        const bool made = outcome == JobOutcome::Succeeded || outcome == JobOutcome::Stopped;
        discardMade();
        return made || outcome == JobOutcome::Failed ? JobOutcome::StoppedWithoutOutput : outcome;
    }
    const bool nothingRead = reader.sectorsRead() == 0 && reader.sectorsSkipped() > 0;
    {
        std::lock_guard lock(m_hLock);
        if (m_current >= 0) {
            ConvertJob *current = m_jobs.at(m_current);
            current->skippedSectors = reader.sectorsSkipped() + reader.sectorsMissing();
            if (nothingRead)
                current->error = QStringLiteral("No part of title %1 could be read from the disc")
                                     .arg(title.number);
        }
    }
    if (reader.sectorsSkipped() + reader.sectorsMissing() > 0)
        logActivity(QStringLiteral("Skipped blocks: %1 blocks of title %2 could not be read and "
                                   "were left out")
                        .arg(reader.sectorsSkipped() + reader.sectorsMissing())
                        .arg(title.number));
    if (nothingRead && outcome == JobOutcome::Succeeded) {
        discardMade();
        outcome = JobOutcome::Failed;
    }
    return outcome;
}

// The chapter marks of a title were written before its run, up to its end; those of a stopped
// title are copied over once more, clipped to where its pictures and sound end. Should that fail,
// the file keeps them as they were.
void ConvertEng::clipChapters(const QString &output, const QList<double> &chapterStarts)
{
    const double seconds = outputFacts(m_made->path()).seconds;
    if (seconds <= 0)
        return;
    QString chaptersError;
    const std::unique_ptr<QTemporaryFile> chapters =
        converterInputFile(chapterMetadata(chapterStarts, seconds), &chaptersError);
    if (!chapters)
        return;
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
    rewriteMade(output, words, &end);
}

bool ConvertEng::rewriteMade(const QString &output, const QStringList &words, ProcessEnd *end)
{
    OutputFile copy(output);
    if (!copy.isOpen())
        return false;
    const QStringList all =
        QStringList{QStringLiteral("-i"), QFileInfo(m_made->path()).absoluteFilePath()} + words;
    m_checking = true; // the stop that ended the title must not end this run
    runProcess(titleRunArguments(all, copy.path()), nullptr, end, copy.path());
    m_checking = false;
    return end->exitCode == 0 && !end->failure.writeFailed && m_made->takeContentOf(copy);
}

// Looks at a sample from the middle of the title, fed to the check as the conversion is fed.
std::optional<PictureScan> ConvertEng::checkScan(SectorSource &sectors, const TitleJob &job)
{
    TitleStream stream(sectors, job.title, job.choices.angle);
    stream.setStopFlag(&m_stopRequested);
    stream.startAt(stream.reader().totalSectors() / 2);
    QStringList words = scanCheckArguments(kTitleInput, 0);
    // The feed starts at the middle itself; a seek in it fails, and then no picture is checked.
    words.remove(words.indexOf(QLatin1String("-ss")), 2);
    const qsizetype input = words.indexOf(QLatin1String("-i"));
    words.insert(input, QStringLiteral("mpeg"));
    words.insert(input, QStringLiteral("-f"));
    const std::optional<PictureScan> scan = runScan(words, [&stream] { return stream.next(); });
    if (!scan)
        return scan;
    return withSoftFilm(
        *scan, SectionPictureFlags::read(sectors, job.title, job.choices.angle, &m_stopRequested));
}

std::optional<PictureScan> ConvertEng::runScan(const QStringList &words,
                                               const std::function<QByteArray()> &feed)
{
    QByteArray log;
    runProcess(words, &log, nullptr, QString(), feed);
    const FieldCounts counts = parseFieldCounts(log);
    if (counts.topFieldFirst == 0 && counts.bottomFieldFirst == 0 && counts.progressive == 0 &&
        counts.undetermined == 0)
        return std::nullopt;
    return classifyScan(counts);
}

void ConvertEng::setScanDecision(PictureScan scan)
{
    logActivity(QStringLiteral("Picture check: ") + scanName(scan));
    std::lock_guard lock(m_hLock);
    if (m_current >= 0)
        m_jobs.at(m_current)->scanDecision = scan;
}

void ConvertEng::setFrameRateChange(const std::optional<FrameRateChange> &change)
{
    if (change)
        logActivity(QStringLiteral("Picture: ") + frameRateChangeText(*change));
    std::lock_guard lock(m_hLock);
    if (m_current >= 0)
        m_jobs.at(m_current)->frameRateChange = change;
}
