#include "PictureScan.h"

#include "ConverterCommand.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The numbers of the last match of pattern in log; empty when there is none.
QList<int> lastNumbers(const QByteArray &log, const QRegularExpression &pattern)
{
    QList<int> numbers;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(QString::fromUtf8(log))) {
        numbers.clear();
        for (int i = 1; i <= pattern.captureCount(); ++i)
            numbers.append(match.captured(i).toInt());
    }
    return numbers;
}

} // namespace

QStringList scanCheckArguments(const QString &source, double startSeconds)
{
    return {QStringLiteral("-hide_banner"),
            QStringLiteral("-nostdin"),
            QStringLiteral("-nostats"),
            QStringLiteral("-ss"),
            QString::number(startSeconds, 'f', 3),
            QStringLiteral("-i"),
            source,
            QStringLiteral("-an"),
            QStringLiteral("-sn"),
            QStringLiteral("-vf"),
            QStringLiteral("extractplanes=y,idet"),
            QStringLiteral("-frames:v"),
            QString::number(kScanSampleFrames),
            QStringLiteral("-f"),
            QStringLiteral("null"),
            QStringLiteral("-")};
}

FieldCounts parseFieldCounts(const QByteArray &log)
{
    static const QRegularExpression multiFrame(
        QStringLiteral("Multi frame detection: TFF:\\s*(\\d+)\\s+BFF:\\s*(\\d+)\\s+"
                       "Progressive:\\s*(\\d+)\\s+Undetermined:\\s*(\\d+)"));
    static const QRegularExpression repeated(QStringLiteral(
        "Repeated Fields: Neither:\\s*(\\d+)\\s+Top:\\s*(\\d+)\\s+Bottom:\\s*(\\d+)"));

    FieldCounts counts;
    if (const QList<int> n = lastNumbers(log, multiFrame); n.size() == 4) {
        counts.topFieldFirst = n.at(0);
        counts.bottomFieldFirst = n.at(1);
        counts.progressive = n.at(2);
        counts.undetermined = n.at(3);
    }
    if (const QList<int> n = lastNumbers(log, repeated); n.size() == 3) {
        counts.repeatedNeither = n.at(0);
        counts.repeatedTop = n.at(1);
        counts.repeatedBottom = n.at(2);
    }
    return counts;
}

PictureScan classifyScan(const FieldCounts &counts)
{
    // Counted in 64 bits: the counts are the converter's, up to the largest int each.
    const qint64 repeated = qint64(counts.repeatedTop) + counts.repeatedBottom;
    const qint64 frames = counts.repeatedNeither + repeated;
    // 3:2 pulldown repeats a field in 40% of the frames; half of that still tells it apart from
    // the odd repeated field of video.
    if (frames > 0 && repeated * 5 >= frames)
        return PictureScan::Telecined;
    // Fine moving detail looks combed to idet in either field order; interlaced video has one.
    const qint64 dominant = std::max(counts.topFieldFirst, counts.bottomFieldFirst);
    const qint64 other = std::min(counts.topFieldFirst, counts.bottomFieldFirst);
    if (dominant >= 3 * other && dominant > counts.progressive)
        return PictureScan::Interlaced;
    return PictureScan::Progressive;
}

namespace {

// What each finding means for the conversion: the video filter that gives progressive pictures at
// the source's own frame rate, the finding's name and what the progress window shows of it.
struct ScanTreatment
{
    PictureScan scan;
    const char16_t *filter;
    const char16_t *name;
    const char *shown;
};

constexpr ScanTreatment kScanTreatments[] = {
    {PictureScan::Progressive, u"", u"progressive",
     QT_TRANSLATE_NOOP("PictureScan", "Progressive")},
    {PictureScan::Interlaced, u"yadif", u"interlaced",
     QT_TRANSLATE_NOOP("PictureScan", "Interlaced: deinterlaced")},
    // Matches the fields back into film frames, deinterlaces what could not be matched, and
    // drops the duplicate frame of every five.
    {PictureScan::Telecined, u"fieldmatch,yadif=deint=interlaced,decimate", u"telecined film",
     QT_TRANSLATE_NOOP("PictureScan", "Telecined film: 23.976 fps")},
    // The output's frame rate alone (pictureRateWords) gives each coded picture once.
    {PictureScan::SoftTelecined, u"", u"soft telecined film",
     QT_TRANSLATE_NOOP("PictureScan", "Soft telecined film: 23.976 fps")},
    {PictureScan::FilmAndVideo, u"", u"film and video",
     QT_TRANSLATE_NOOP("PictureScan", "Film and video: variable frame rate")},
};

const ScanTreatment &treatmentOf(PictureScan scan)
{
    for (const ScanTreatment &treatment : kScanTreatments) {
        if (treatment.scan == scan)
            return treatment;
    }
    return kScanTreatments[0];
}

} // namespace

QString scanFilter(PictureScan scan)
{
    return QString::fromUtf16(treatmentOf(scan).filter);
}

void addScanFilter(ConverterCommand &command, PictureScan scan)
{
    const QString filter = scanFilter(scan);
    if (!filter.isEmpty() && !command.deinterlaces())
        command.videoFilters.prepend(filter);
}

QString scanName(PictureScan scan)
{
    return QString::fromUtf16(treatmentOf(scan).name);
}

QString scanDecisionText(PictureScan scan)
{
    return QCoreApplication::translate("PictureScan", treatmentOf(scan).shown);
}
