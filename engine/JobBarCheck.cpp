/*
 * Finds a job's black bars by letting the converter look at samples of its source. checkTitleBars
 * and checkFileBars each make a feed from two functions, one that jumps to a share of the source
 * and one that reads on from there. runBarCheck passes the feed to the converter and turns the log
 * into a picture area, which setCropDecision can log and record.
 */
#include "JobBarCheck.h"

#include "ConverterDialect.h"
#include "EngineConverter.h"
#include "TitleStream.h"

#include <QFile>

namespace {

// The feed reaches the converter on descriptor 3, which it opens by this path like a file.
const QString kCheckInput = QStringLiteral("/dev/fd/3");

constexpr qint64 kSectorBytes = 2048;

std::optional<PictureArea> runBarCheck(JobContext &job, const std::function<QByteArray()> &feed)
{
    QByteArray log;
    // The result of the run is not looked at: the samples in the log alone decide whether there is
    // an answer.
    job.converter.run(barCheckArguments(kCheckInput), &log, nullptr, QString(), feed);
    int width = 0;
    int height = 0;
    const QList<BarSample> samples = parseBarSamples(log, &width, &height);
    if (samples.isEmpty())
        return std::nullopt;
    return decideArea(samples, width, height);
}

} // namespace

bool looksForBars(const RunSettings &settings, const TitleChoices *choices)
{
    // Subtitles burned into the picture often sit in its bars.
    if (choices && choices->subtitles == SubtitleMode::Burn)
        return false;
    return settings.cropBars && cropSuits(splitArgumentWords(settings.converterArgs));
}

std::optional<PictureArea> checkTitleBars(JobContext &job, SectorSource &sectors,
                                          const TitleJob &title)
{
    TitleStream stream(sectors, title.title, title.choices.angle);
    // Lets a stop request end the reading of the disc as well, not just the converter.
    stream.setStopFlag(&job.stopRequested);
    const qint64 total = stream.reader().totalSectors();
    return runBarCheck(
        job, sampledFeed(
                 [&stream, total](double share) { stream.startAt(qint64(double(total) * share)); },
                 [&stream] { return stream.next(); }));
}

std::optional<PictureArea> checkFileBars(JobContext &job, const QString &source)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A title file is a run of whole sectors, each starting with a pack.
    const qint64 sectors = file.size() / kSectorBytes;
    return runBarCheck(
        job, sampledFeed(
                 [&file, sectors](double share) {
                     // The share is cut to a whole sector before it is turned into bytes, so that
                     // reading starts at a pack: a quarter of 1001 sectors is 250.25, so sector
                     // 250, byte 512000.
                     file.seek(qint64(double(sectors) * share) * kSectorBytes);
                 },
                 [&file] { return file.read(DvdTitleReader::kChunkSectors * kSectorBytes); }));
}

void setCropDecision(JobContext &job, const PictureArea &area)
{
    job.logActivity(QStringLiteral("Black bar check: ") + cropDecisionWords(area).english());
    job.record.change([&](ConvertJob &record) { record.cropDecision = area; });
}
