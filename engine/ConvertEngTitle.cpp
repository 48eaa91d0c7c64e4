// Converting a DVD title: its cells read through libdvdread and piped into the converter.

#include "ConvertEng.h"

#include "CellPictureTimes.h"
#include "ConverterDialect.h"
#include "ConverterProcess.h"
#include "EngineLog.h"
#include "LibDvdSectorSource.h"
#include "ScrambleCheck.h"
#include "SubtitleRecognizer.h"
#include "TitleOutput.h"
#include "TitleStream.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// The converter reads the title on descriptor 3; its standard input stays free for "q". Named as
// a file: FFmpeg stops reading its keyboard when any input is a "pipe:".
const QString kTitleInput = QStringLiteral("/dev/fd/3");

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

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
        scan = checkScan(*sectors, job);
        if (m_state != EngineState::Running)
            return JobOutcome::StoppedWithoutOutput;
        setScanDecision(scan);
    }
    PictureArea area;
    if (looksForBars(&job.choices)) {
        area = checkTitleBars(*sectors, job);
        if (m_state != EngineState::Running)
            return JobOutcome::StoppedWithoutOutput;
        setCropDecision(area);
    }

    // The chapter marks on the pictures their cells start with, not on the IFO's rounded times.
    const DvdTitle timed = withPictureTimes(title, *sectors, job.choices.angle);
    const QString base = makeBatchPath();
    const QString chapters = base + QStringLiteral(".chapters");
    if (!writeFile(chapters, chapterMetadata(timed.chapterStarts, timed.seconds))) {
        QFile::remove(chapters);
        setCurrentError(QStringLiteral("The chapter list could not be written"));
        return JobOutcome::Failed;
    }
    const QString temporary = ConverterProcess::temporaryOutputPath(output, makeUniqueName());
    const QStringList words = titleConverterWords(
        timed, job.choices, kTitleInput, chapters,
        withCrop(converterArgumentWords(m_converterPath, m_converterArgs), area), scan);
    TitleStream stream(*sectors, title, job.choices.angle);
    stream.setStopFlag(&m_stopRequested);
    const std::unique_ptr<SubtitleRecognizer> recognizer =
        makeRecognizer(job, stream.reader().totalSectors());
    m_recognizer = recognizer.get();
    JobOutcome outcome =
        finishConversion(writeTitleBatchFile(base + QStringLiteral(".sh"), words, temporary),
                         temporary, output, [&stream, &recognizer] {
                             const QByteArray packs = stream.next();
                             if (recognizer)
                                 recognizer->feed(packs);
                             return packs;
                         });
    m_recognizer = nullptr;
    const DvdTitleReader &reader = stream.reader();
    QFile::remove(chapters);
    if (outcome == JobOutcome::Stopped)
        clipChapters(output, timed.chapterStarts);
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
        const bool replaced = outcome == JobOutcome::Succeeded || outcome == JobOutcome::Stopped;
        if (replaced)
            QFile::remove(output);
        return replaced || outcome == JobOutcome::Failed ? JobOutcome::StoppedWithoutOutput
                                                         : outcome;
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
        QFile::remove(output);
        outcome = JobOutcome::Failed;
    }
    return outcome;
}

// The chapter marks of a title were written before its run, up to its end; those of a stopped
// title are copied over once more, clipped to where its pictures and sound end. Should that fail,
// the file keeps them as they were.
void ConvertEng::clipChapters(const QString &output, const QList<double> &chapterStarts)
{
    const double seconds = outputFacts(output).seconds;
    if (seconds <= 0)
        return;
    const QString base = makeBatchPath();
    const QString chapters = base + QStringLiteral(".chapters");
    const QString temporary = ConverterProcess::temporaryOutputPath(output, makeUniqueName());
    const QStringList words = {QStringLiteral("-i"),
                               QFileInfo(output).absoluteFilePath(),
                               QStringLiteral("-f"),
                               QStringLiteral("ffmetadata"),
                               QStringLiteral("-i"),
                               chapters,
                               QStringLiteral("-map"),
                               QStringLiteral("0"),
                               QStringLiteral("-map"),
                               QStringLiteral("-0:d?"), // the old chapter track
                               QStringLiteral("-map_chapters"),
                               QStringLiteral("1"),
                               QStringLiteral("-c"),
                               QStringLiteral("copy")};
    const QString script = writeTitleBatchFile(base + QStringLiteral(".sh"), words, temporary);
    ProcessEnd end;
    if (writeFile(chapters, chapterMetadata(chapterStarts, seconds)) && !script.isEmpty()) {
        m_checking = true; // the stop that ended the title must not end this run
        runProcess(script, nullptr, &end, temporary);
        m_checking = false;
    }
    QFile::remove(script);
    QFile::remove(chapters);
    if (end.exitCode != 0 || !replaceFile(temporary, output))
        QFile::remove(temporary);
}

// Looks at a sample from the middle of the title, fed to the check as the conversion is fed.
PictureScan ConvertEng::checkScan(SectorSource &sectors, const TitleJob &job)
{
    TitleStream stream(sectors, job.title, job.choices.angle);
    stream.setStopFlag(&m_stopRequested);
    stream.startAt(stream.reader().totalSectors() / 2);
    QStringList words = scanCheckArguments(kTitleInput, 0);
    const qsizetype input = words.indexOf(QLatin1String("-i"));
    words.insert(input, QStringLiteral("mpeg"));
    words.insert(input, QStringLiteral("-f"));
    return runScan(words, [&stream] { return stream.next(); });
}

PictureScan ConvertEng::runScan(const QStringList &words, const std::function<QByteArray()> &feed)
{
    const QString script = makeBatchPath() + QStringLiteral(".sh");
    if (!ConverterProcess::writeScript(script, m_converterPath, words))
        return PictureScan::Progressive;
    QByteArray log;
    runProcess(script, &log, nullptr, QString(), feed);
    QFile::remove(script);
    return classifyScan(parseFieldCounts(log));
}

void ConvertEng::setScanDecision(PictureScan scan)
{
    logActivity(QStringLiteral("Picture check: ") + scanName(scan));
    std::lock_guard lock(m_hLock);
    if (m_current >= 0)
        m_jobs.at(m_current)->scanDecision = scan;
}
