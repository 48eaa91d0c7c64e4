// Finding a title's black bars: cropdetect on keyframes from places spread over it, fed to the
// converter as a conversion is fed.

#include "ConvertEng.h"

#include "ConverterDialect.h"
#include "TitleStream.h"

#include <QFile>

namespace {

const QString kCheckInput = QStringLiteral("/dev/fd/3");

constexpr qint64 kSectorBytes = 2048;

} // namespace

bool ConvertEng::looksForBars(const TitleChoices *choices) const
{
    // Subtitles burned into the picture often sit in its bars.
    if (choices && choices->subtitles == SubtitleMode::Burn)
        return false;
    return m_cropBars && cropSuits(splitArgumentWords(m_converterArgs));
}

std::optional<PictureArea> ConvertEng::checkTitleBars(SectorSource &sectors, const TitleJob &job)
{
    TitleStream stream(sectors, job.title, job.choices.angle);
    stream.setStopFlag(&m_stopRequested);
    const qint64 total = stream.reader().totalSectors();
    return runBarCheck(sampledFeed(
        [&stream, total](double share) { stream.startAt(qint64(double(total) * share)); },
        [&stream] { return stream.next(); }));
}

std::optional<PictureArea> ConvertEng::checkFileBars(const QString &source)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A title file is a run of whole sectors, each starting with a pack.
    const qint64 sectors = file.size() / kSectorBytes;
    return runBarCheck(sampledFeed(
        [&file, sectors](double share) {
            file.seek(qint64(double(sectors) * share) * kSectorBytes);
        },
        [&file] { return file.read(DvdTitleReader::kChunkSectors * kSectorBytes); }));
}

std::optional<PictureArea> ConvertEng::runBarCheck(const std::function<QByteArray()> &feed)
{
    QByteArray log;
    runProcess(barCheckArguments(kCheckInput), &log, nullptr, QString(), feed);
    int width = 0;
    int height = 0;
    const QList<BarSample> samples = parseBarSamples(log, &width, &height);
    if (samples.isEmpty())
        return std::nullopt;
    return decideArea(samples, width, height);
}

void ConvertEng::setCropDecision(const PictureArea &area)
{
    logActivity(QStringLiteral("Black bar check: ") + cropDecisionText(area));
    std::lock_guard lock(m_hLock);
    if (m_current >= 0)
        m_jobs.at(m_current)->cropDecision = area;
}
