/*
 * Works out which black bars a film has and builds the filter that cuts them off. sampledFeed
 * picks the parts of a source to look at, barCheckArguments builds the run that looks, and
 * parseBarSamples reads the edges of each picture from that run's log. decideArea then reduces the
 * samples to one rectangle, which addCrop turns into a filter and cropDecisionWords into text.
 * cropSuits is a separate question about the preset: neither decideArea nor addCrop asks it, so
 * the caller has to.
 */
#include "BlackBars.h"

#include "ConverterCommand.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace {

// Fewer keyframes than this tell too little to crop by.
constexpr int kMinimumSamples = 3;

// Rounds down, so a bar of 73 pixels is cut by 72 and no picture row is lost; a negative bar
// counts as 0.
int evenBelow(int pixels)
{
    return std::max(0, pixels - pixels % 2);
}

// The bar that at least kBarShare of the samples show.
int commonBar(QList<int> bars)
{
    // In ascending order, about a tenth of the samples may lie below the one picked. With 12
    // samples the index is int(1.2) = 1: one bright scene with bar 0 is passed over, two of them
    // give 0 and no crop. The list must not be empty, which decideArea's minimum ensures.
    std::sort(bars.begin(), bars.end());
    return bars.at(qsizetype((1 - kBarShare) * double(bars.size())));
}

} // namespace

QStringList barCheckArguments(const QString &input)
{
    // Options ahead of -i act on the input, so -skip_frame makes the decoder pass over all but
    // keyframes. reset_count=1 makes cropdetect judge each picture afresh instead of widening one
    // area over time, and skip=0 keeps it from ignoring the first pictures.
    return {QStringLiteral("-hide_banner"),
            QStringLiteral("-nostdin"),
            QStringLiteral("-nostats"),
            QStringLiteral("-skip_frame"),
            QStringLiteral("nokey"),
            QStringLiteral("-f"),
            QStringLiteral("mpeg"),
            QStringLiteral("-i"),
            input,
            QStringLiteral("-an"),
            QStringLiteral("-sn"),
            QStringLiteral("-vf"),
            QStringLiteral("cropdetect=round=2:reset_count=1:skip=0"),
            QStringLiteral("-f"),
            QStringLiteral("null"),
            QStringLiteral("-")};
}

QList<BarSample> parseBarSamples(const QByteArray &log, int *frameWidth, int *frameHeight)
{
    // The match stays within one line and takes the first video stream the log names.
    static const QRegularExpression size(QStringLiteral("Video: mpeg[^\\n]*?, (\\d+)x(\\d+)"));
    static const QRegularExpression found(
        QStringLiteral("x1:(-?\\d+) x2:(-?\\d+) y1:(-?\\d+) y2:(-?\\d+) "));
    const QString text = QString::fromUtf8(log);
    const QRegularExpressionMatch sizeMatch = size.match(text);
    *frameWidth = sizeMatch.hasMatch() ? sizeMatch.captured(1).toInt() : 0;
    *frameHeight = sizeMatch.hasMatch() ? sizeMatch.captured(2).toInt() : 0;
    QList<BarSample> samples;
    for (const QRegularExpressionMatch &match : found.globalMatch(text)) {
        const BarSample sample{match.captured(1).toInt(), match.captured(2).toInt(),
                               match.captured(3).toInt(), match.captured(4).toInt()};
        // A black picture leaves the first column past the last one.
        if (sample.left <= sample.right && sample.top <= sample.bottom)
            samples << sample;
    }
    return samples;
}

PictureArea decideArea(const QList<BarSample> &samples, int frameWidth, int frameHeight)
{
    PictureArea whole{frameWidth, frameHeight, 0, 0, frameWidth, frameHeight};
    // Also keeps commonBar from being given an empty list.
    if (samples.size() < kMinimumSamples || frameWidth <= 0 || frameHeight <= 0)
        return whole;
    QList<int> left, right, top, bottom;
    for (const BarSample &sample : samples) {
        left << sample.left;
        // Columns count from 0, so the last one is frameWidth - 1. In a 576-row frame with y2 at
        // 503, the bottom bar is 576 - 1 - 503 = 72 rows.
        right << frameWidth - 1 - sample.right;
        top << sample.top;
        bottom << frameHeight - 1 - sample.bottom;
    }
    PictureArea area = whole;
    area.x = evenBelow(commonBar(left));
    area.y = evenBelow(commonBar(top));
    area.width = frameWidth - area.x - evenBelow(commonBar(right));
    area.height = frameHeight - area.y - evenBelow(commonBar(bottom));
    // The four bars are chosen independently and may together exceed the frame; the negative size
    // that results is caught here too. At 720x576, a width under 360 or a height under 192 gives
    // the whole frame.
    if (area.width * 2 < frameWidth || area.height * 3 < frameHeight)
        return whole;
    return area;
}

bool cropSuits(const QStringList &presetWords)
{
    // Only two plain numbers count as fixed: "scale=640:480" matches, while "scale=-2:480" follows
    // the picture's shape and does not.
    static const QRegularExpression fixedSize(QStringLiteral("(^|,)scale=\\d+:\\d+"));
    const qsizetype chain = presetWords.indexOf(QLatin1String("-vf"));
    if (chain >= 0 && chain + 1 < presetWords.size() &&
        fixedSize.match(presetWords.at(chain + 1)).hasMatch())
        return false;
    return !presetWords.contains(QLatin1String("-aspect")) &&
           !presetWords.contains(QLatin1String("-target")) &&
           !presetWords.contains(QLatin1String("-s"));
}

void addCrop(ConverterCommand &command, const PictureArea &area)
{
    // The numbers are in pixels of the uncropped frame, so the crop has to come before any filter
    // that resizes.
    if (area.crops())
        command.videoFilters.prepend(QStringLiteral("crop=%1:%2:%3:%4")
                                         .arg(area.width)
                                         .arg(area.height)
                                         .arg(area.x)
                                         .arg(area.y));
}

ShownText cropDecisionWords(const PictureArea &area)
{
    if (!area.crops())
        return ShownText("BlackBars", QT_TRANSLATE_NOOP("BlackBars", "no black bars"));
    return ShownText("BlackBars", QT_TRANSLATE_NOOP("BlackBars", "cropped %1x%2 → %3x%4"))
        .arg(area.frameWidth)
        .arg(area.frameHeight)
        .arg(area.width)
        .arg(area.height);
}

QString cropDecisionText(const PictureArea &area)
{
    return cropDecisionWords(area).shown();
}

std::function<QByteArray()> sampledFeed(std::function<void(double share)> seekTo,
                                        std::function<QByteArray()> next)
{
    struct Position
    {
        int sample = 0;
        int chunks = 0;
    };
    // Held by shared pointer because a std::function may be copied: copies then go on from the
    // same place instead of each starting over.
    auto position = std::make_shared<Position>();
    seekTo(0.05);
    return [position, seekTo = std::move(seekTo), next = std::move(next)]() -> QByteArray {
        while (position->sample < kBarSamples) {
            if (position->chunks < kBarSampleChunks) {
                ++position->chunks;
                const QByteArray part = next();
                if (!part.isEmpty())
                    return part;
            }
            // Reached after the full number of parts or as soon as next gives an empty one, so a
            // short place does not end the feed. The places run 0.05, 0.13 and so on to 0.05 + 0.9
            // * 11 / 11 = 0.95. Past the last, sample stays at kBarSamples and each further call
            // returns empty.
            if (++position->sample < kBarSamples) {
                position->chunks = 0;
                seekTo(0.05 + 0.9 * position->sample / (kBarSamples - 1));
            }
        }
        return {};
    };
}
