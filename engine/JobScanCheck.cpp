/*
 * Finds out how a source's pictures are made by running the converter over a sample and
 * classifying the field counts in its log. checkFileScan lets the converter seek in a file, while
 * checkTitleScan feeds it sectors from a TitleStream; both go through runScan and then adjust the
 * result by the picture flags of the source. The two setters log a decision and store it in the
 * job's record.
 */
#include "JobScanCheck.h"

#include "EngineConverter.h"
#include "SectionPictureFlags.h"
#include "SoftTelecine.h"
#include "TitleStream.h"

namespace {

const QString kCheckInput = QStringLiteral("/dev/fd/3");

std::optional<PictureScan> runScan(JobContext &job, const QStringList &words,
                                   const std::function<QByteArray()> &feed)
{
    QByteArray log;
    job.converter.run(words, &log, nullptr, QString(), feed);
    const FieldCounts counts = parseFieldCounts(log);
    // Four zero counts mean that no picture was looked at, which must not pass for a
    // classification.
    if (counts.topFieldFirst == 0 && counts.bottomFieldFirst == 0 && counts.progressive == 0 &&
        counts.undetermined == 0)
        return std::nullopt;
    return classifyScan(counts);
}

} // namespace

std::optional<PictureScan> checkFileScan(JobContext &job, const QString &source, double seconds)
{
    // Half the length is the start of the sample: 5400 seconds gives 2700, and a negative length
    // gives 0.
    const std::optional<PictureScan> scan =
        runScan(job, scanCheckArguments(converterFileArgument(source), qMax(0.0, seconds / 2)), {});
    if (!scan)
        return scan;
    return withSoftFilm(*scan, SectionPictureFlags::readFile(source));
}

std::optional<PictureScan> checkTitleScan(JobContext &job, SectorSource &sectors,
                                          const TitleJob &title)
{
    TitleStream stream(sectors, title.title, title.choices.angle);
    stream.setStopFlag(&job.stopRequested);
    stream.startAt(stream.reader().totalSectors() / 2);
    QStringList words = scanCheckArguments(kCheckInput, 0);
    // The feed starts at the middle itself; a seek in it fails, and then no picture is checked.
    words.remove(words.indexOf(QLatin1String("-ss")), 2);
    // Both words are inserted at the same index, so the later one lands in front and the result
    // reads "-f mpeg -i". The format has to stand before the input it describes.
    const qsizetype input = words.indexOf(QLatin1String("-i"));
    words.insert(input, QStringLiteral("mpeg"));
    words.insert(input, QStringLiteral("-f"));
    const std::optional<PictureScan> scan =
        runScan(job, words, [&stream] { return stream.next(); });
    if (!scan)
        return scan;
    return withSoftFilm(*scan, SectionPictureFlags::read(sectors, title.title, title.choices.angle,
                                                         &job.stopRequested));
}

void setScanDecision(JobContext &job, PictureScan scan)
{
    job.logActivity(QStringLiteral("Picture check: ") + scanName(scan));
    job.record.change([&](ConvertJob &record) { record.scanDecision = scan; });
}

void setFrameRateChange(JobContext &job, const std::optional<FrameRateChange> &change)
{
    // An empty change is not logged, but it is still stored, replacing whatever the record held.
    if (change)
        job.logActivity(QStringLiteral("Picture: ") + frameRateChangeWords(*change).english());
    job.record.change([&](ConvertJob &record) { record.frameRateChange = change; });
}
