#include "PictureFit.h"

#include "ConverterCommand.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Shapes closer than this look the same: "704x384 at 16:9" is a 16:9 picture.
constexpr double kSameShape = 0.01;
// Frame rates closer than this are one rate written two ways (29.97 and 30000/1001).
constexpr double kSameRate = 1e-4;

const QStringList kDeinterlacers = {QStringLiteral("yadif"), QStringLiteral("bwdif"),
                                    QStringLiteral("w3fdif"), QStringLiteral("kerndeint")};

// A ratio written "4:3", "30000/1001" or "2.35" as its numerator and denominator; {0, 1} where it
// reads as none.
struct Ratio
{
    double num = 0;
    double den = 1;

    double value() const { return den > 0 ? num / den : 0; }
};

Ratio parseRatio(const QString &text)
{
    static const QRegularExpression fraction(
        QStringLiteral("^(\\d+(?:\\.\\d+)?)[:/](\\d+(?:\\.\\d+)?)$"));
    const QRegularExpressionMatch match = fraction.match(text);
    if (match.hasMatch())
        return {match.captured(1).toDouble(), match.captured(2).toDouble()};
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value > 0 ? Ratio{value, 1} : Ratio{};
}

QString lastValueOf(const QStringList &words, const QString &option)
{
    const qsizetype at = words.lastIndexOf(option);
    return at >= 0 && at + 1 < words.size() ? words.at(at + 1) : QString();
}

int evenBelow(double value)
{
    return int(std::floor(value / 2)) * 2;
}

// Where the fit goes and the frame it fills: before the preset's lone scale filter, or at the end
// of a chain that only deinterlaces when the size comes from "-s" or the shape from "-aspect".
struct FitPlace
{
    int width = 0;
    int height = 0;
    qsizetype filterIndex = 0; // where in the chain's filters
};

std::optional<FitPlace> fitPlace(const QStringList &words, const QStringList &filters,
                                 const DvdTitle &title)
{
    static const QRegularExpression scale(QStringLiteral("^scale=(\\d+):(\\d+)$"));
    static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
    std::optional<FitPlace> place;
    for (qsizetype i = 0; i < filters.size(); ++i) {
        if (kDeinterlacers.contains(filters.at(i).section(QLatin1Char('='), 0, 0)))
            continue;
        const QRegularExpressionMatch match = scale.match(filters.at(i));
        if (!match.hasMatch() || place)
            return std::nullopt; // a chain that shapes the picture in its own way
        place = FitPlace{match.captured(1).toInt(), match.captured(2).toInt(), i};
    }
    if (place)
        return place;
    const QRegularExpressionMatch forced = size.match(lastValueOf(words, QStringLiteral("-s")));
    if (forced.hasMatch())
        return FitPlace{forced.captured(1).toInt(), forced.captured(2).toInt(), filters.size()};
    if (words.contains(QLatin1String("-aspect")) && title.width > 0 && title.height > 0)
        return FitPlace{title.width, title.height, filters.size()};
    return std::nullopt;
}

QString fitFilter(int width, int height, Ratio shape, double displayAspect)
{
    if (width <= 0 || height <= 0 || displayAspect <= 0)
        return {};
    if (shape.value() <= 0)
        shape = {double(width), double(height)};
    if (std::abs(shape.value() / displayAspect - 1) < kSameShape)
        return {};
    // The picture fills the frame's width with bars above and below, or its height with bars
    // beside it; the pixels' shape makes the frame show at the preset's aspect.
    int pictureWidth = width;
    int pictureHeight = height;
    if (displayAspect > shape.value())
        pictureHeight = evenBelow(height * shape.value() / displayAspect);
    else
        pictureWidth = evenBelow(width * displayAspect / shape.value());
    // The pixels' shape, shape x height : width, as whole numbers (a shape may be "2.35").
    const long long sarNum = std::llround(shape.num * 1000 * height);
    const long long sarDen = std::llround(shape.den * 1000 * width);
    const long long common = std::max(1LL, std::gcd(sarNum, sarDen));
    return QStringLiteral("scale=%1:%2,pad=%3:%4:%5:%6:black,setsar=%7/%8")
        .arg(pictureWidth)
        .arg(pictureHeight)
        .arg(width)
        .arg(height)
        .arg(evenBelow((width - pictureWidth) / 2.0))
        .arg(evenBelow((height - pictureHeight) / 2.0))
        .arg(sarNum / common)
        .arg(sarDen / common);
}

double targetRate(const QString &target)
{
    if (target.startsWith(QLatin1String("ntsc-")))
        return 30000.0 / 1001;
    if (target.startsWith(QLatin1String("pal-")))
        return 25;
    if (target.startsWith(QLatin1String("film-")))
        return 24000.0 / 1001;
    return 0;
}

QString rateText(double rate)
{
    QString text = QString::number(rate, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The display aspect of a DVD title's pictures, as its IFO says.
double titleDisplayAspect(const DvdTitle &title)
{
    return title.aspect == QLatin1String("16:9") ? 16.0 / 9 : 4.0 / 3;
}

} // namespace

QStringList withPictureFit(const QStringList &presetWords, const DvdTitle &title)
{
    const qsizetype chainAt = presetWords.indexOf(QLatin1String("-vf"));
    const bool hasChain = chainAt >= 0 && chainAt + 1 < presetWords.size();
    QStringList filters =
        hasChain ? presetWords.at(chainAt + 1).split(QLatin1Char(',')) : QStringList();
    const std::optional<FitPlace> place = fitPlace(presetWords, filters, title);
    if (!place)
        return presetWords;
    const QString fit = fitFilter(place->width, place->height,
                                  parseRatio(lastValueOf(presetWords, QStringLiteral("-aspect"))),
                                  titleDisplayAspect(title));
    if (fit.isEmpty())
        return presetWords;
    filters.insert(place->filterIndex, fit);
    QStringList words = presetWords;
    if (hasChain)
        words[chainAt + 1] = filters.join(QLatin1Char(','));
    else
        words << QStringLiteral("-vf") << fit;
    return words;
}

void addPictureFit(ConverterCommand &command, const DvdTitle &title)
{
    // The preset's own chain is the command's one video filter as yet.
    QStringList words = command.codecWords;
    const bool hasChain = !command.videoFilters.isEmpty();
    if (hasChain)
        words << QStringLiteral("-vf") << command.videoFilters.constLast();
    const QStringList fitted = withPictureFit(words, title);
    if (fitted == words)
        return;
    if (hasChain)
        command.videoFilters.last() = fitted.constLast();
    else
        command.videoFilters << fitted.constLast();
}

std::optional<FrameRateChange> presetFrameRateChange(const QStringList &presetWords,
                                                     const DvdTitle &title, PictureScan scan)
{
    double to = parseRatio(lastValueOf(presetWords, QStringLiteral("-r"))).value();
    if (to <= 0)
        to = targetRate(lastValueOf(presetWords, QStringLiteral("-target")));
    const bool film = scan == PictureScan::Telecined || scan == PictureScan::SoftTelecined;
    const double from = film ? 24000.0 / 1001 : title.fps;
    if (to <= 0 || from <= 0 || std::abs(to / from - 1) < kSameRate)
        return std::nullopt;
    return FrameRateChange{from, to};
}

ShownText frameRateChangeWords(const FrameRateChange &change)
{
    return ShownText("PictureFit", QT_TRANSLATE_NOOP("PictureFit", "frame rate %1 → %2 (preset)"))
        .arg(rateText(change.from), rateText(change.to));
}

QString frameRateChangeText(const FrameRateChange &change)
{
    return frameRateChangeWords(change).shown();
}
