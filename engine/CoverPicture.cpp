/*
 * Chooses a frame of a title as its cover and builds the converter's arguments for each step.
 * Small grey frames are sampled as raw bytes, one is picked by brightness and contrast, and its
 * index then selects the same frame at full size. That works only if both runs get the same
 * sampling and keyframesOnly, since the index counts the frames that these let through. The
 * resulting picture is then embedded by a stream copy.
 */
#include "CoverPicture.h"

#include <algorithm>
#include <cmath>

namespace {

// Mean brightness and contrast (0 to 255) that a picture worth showing has at least; below them
// it is black, a fade, or a flat title card.
constexpr double kLeastBrightness = 32;
constexpr double kLeastContrast = 20;

struct Look
{
    double brightness = 0;
    double contrast = 0;
};

// Contrast is the standard deviation: half the pixels at 0 and half at 200 give a mean of 100 and
// a contrast of 100. The max keeps a rounding error below zero out of the square root. The count
// must not be 0.
Look lookOf(const unsigned char *pixels, qsizetype count)
{
    double sum = 0;
    double squares = 0;
    for (qsizetype i = 0; i < count; ++i) {
        sum += pixels[i];
        squares += double(pixels[i]) * pixels[i];
    }
    const double mean = sum / double(count);
    return {mean, std::sqrt(std::max(0.0, squares / double(count) - mean * mean))};
}

} // namespace

// A title of 6000 s is sampled from 600 s on, every 300 s.
CoverSampling coverSampling(double seconds)
{
    return {seconds / 10, seconds / 20};
}

int coverFrameIndex(const QByteArray &frames)
{
    constexpr qsizetype kFrameBytes = CoverSampling::kWidth * CoverSampling::kHeight;
    // The division drops an incomplete last frame: at 2304 bytes a frame, 5000 bytes count as 2.
    const qsizetype count =
        std::min<qsizetype>(frames.size() / kFrameBytes, CoverSampling::kFrames);
    int best = -1;
    // Starting below 0 lets even a flat frame become the fallback, so -1 is returned only when
    // there is no whole frame.
    double bestContrast = -1;
    for (qsizetype i = 0; i < count; ++i) {
        const Look look =
            lookOf(reinterpret_cast<const unsigned char *>(frames.constData()) + i * kFrameBytes,
                   kFrameBytes);
        if (look.brightness >= kLeastBrightness && look.contrast >= kLeastContrast)
            return int(i);
        if (look.contrast > bestContrast) {
            bestContrast = look.contrast;
            best = int(i);
        }
    }
    return best;
}

namespace {

// The sampling's frames of input through filters, from a tenth of the title on.
QStringList sampledFrameWords(const QString &input, const CoverSampling &sampling,
                              bool keyframesOnly, const QString &filters)
{
    QStringList words = {QStringLiteral("-y")};
    if (keyframesOnly)
        words << QStringLiteral("-skip_frame") << QStringLiteral("nokey");
    // Ahead of "-i", "-ss" seeks in the input. The step is held at 0.04 s or more, so that a
    // length of 0 does not give a rate of 1/0.000.
    return words << QStringLiteral("-ss") << QString::number(sampling.start, 'f', 3)
                 << QStringLiteral("-i") << input << QStringLiteral("-an") << QStringLiteral("-sn")
                 << QStringLiteral("-vf")
                 << QStringLiteral("fps=1/%1,")
                            .arg(QString::number(std::max(sampling.step, 0.04), 'f', 3)) +
                        filters;
}

// The width is scaled by the pixel shape and rounded down to an even number, as 4:2:0 colour
// halves it: 720 at 16:15 becomes 768.
const QString kJpegFilters = QStringLiteral("scale=trunc(iw*sar/2)*2:ih,setsar=1,format=yuvj420p");

QStringList jpegWords(const QString &output)
{
    return {QStringLiteral("-frames:v"), QStringLiteral("1"),     QStringLiteral("-c:v"),
            QStringLiteral("mjpeg"),     QStringLiteral("-q:v"),  QStringLiteral("3"),
            QStringLiteral("-f"),        QStringLiteral("mjpeg"), output};
}

} // namespace

QStringList coverSampleArguments(const QString &input, const CoverSampling &sampling,
                                 const QString &output, bool keyframesOnly)
{
    return sampledFrameWords(input, sampling, keyframesOnly,
                             QStringLiteral("scale=%1:%2,format=gray")
                                 .arg(CoverSampling::kWidth)
                                 .arg(CoverSampling::kHeight))
           << QStringLiteral("-frames:v") << QString::number(CoverSampling::kFrames)
           << QStringLiteral("-f") << QStringLiteral("rawvideo") << output;
}

QStringList coverFrameArguments(const QString &input, const CoverSampling &sampling, int index,
                                const QString &output, bool keyframesOnly)
{
    // The comma inside eq() is escaped, or it would end the select filter.
    return sampledFrameWords(input, sampling, keyframesOnly,
                             QStringLiteral("select=eq(n\\,%1),").arg(index) + kJpegFilters) +
           jpegWords(output);
}

QStringList coverPictureArguments(const QString &input, const QString &output)
{
    return QStringList{QStringLiteral("-y"), QStringLiteral("-i"), input, QStringLiteral("-vf"),
                       kJpegFilters} +
           jpegWords(output);
}

// The picture is input 1, so one file must come before these words. It becomes v:1, the cover, on
// condition that the converted file has a single video stream.
QStringList coverEmbedWords(const QString &picture)
{
    // The chapter marks come back as a data track, which goes; they stay as marks.
    return {QStringLiteral("-i"),
            picture,
            QStringLiteral("-map"),
            QStringLiteral("0"),
            QStringLiteral("-map"),
            QStringLiteral("-0:d?"),
            QStringLiteral("-map"),
            QStringLiteral("1:v:0"),
            QStringLiteral("-c"),
            QStringLiteral("copy"),
            QStringLiteral("-disposition:v:1"),
            QStringLiteral("attached_pic")};
}
