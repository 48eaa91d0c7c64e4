#include "PresetFigures.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSize>
#include <QStringList>

#include <cmath>
#include <utility>

namespace {

// A DVD's picture (PAL; NTSC has 480 lines), the size the quality figures below are for.
constexpr double kDvdPixels = 720.0 * 576.0;
// Rough video rates of quality-based presets on DVD film at the DVD's size: x264 medium CRF 18
// makes about 2500 kb/s of typical film (grainy film up to twice that, see README.md's
// Recommended presets); the Recommended x265 CRF 19 and SVT-AV1 CRF 20 made about 0.8 of
// x264's file on real footage (docs/presets.md); each 6 steps up halve the rate. A hardware
// encoder's quality (-qp, -cq, -global_quality) is read on its codec's scale.
struct QualityFigure
{
    const char *codec;
    double quality;
    double kbps;
    double encoderDefault; // the encoder's own quality where a preset gives neither it nor a rate
};
constexpr QualityFigure kQualityFigures[] = {
    {"H.264", 18, 2500, 23},
    {"H.265", 19, 2000, 28},
    {"AV1", 20, 2000, 0},
};
// The words that set a quality, and how the line names each (the encoders' own abbreviations stay
// as they are in every language).
constexpr std::pair<const char *, const char *> kQualityWords[] = {
    {"-crf", "CRF"},
    {"-qp", "QP"},
    {"-cq", "CQ"},
    {"-global_quality", QT_TRANSLATE_NOOP("PresetFigures", "quality")}};

const QualityFigure *qualityFigureOf(const QString &codec)
{
    for (const QualityFigure &figure : kQualityFigures) {
        if (codec == QLatin1String(figure.codec))
            return &figure;
    }
    return nullptr;
}

// FFmpeg's rate for other encoders given none.
constexpr int kEncoderDefaultKbps = 200;
constexpr int kEncoderDefaultAudioKbps = 128;
// A DVD's sound track copied as it is: AC-3 5.1 as most discs carry it.
constexpr int kCopiedAudioKbps = 448;
// Below this video rate (x264 CRF 18's figure), a coarser quality than the figures' or a smaller
// picture, a preset does not keep the DVD's look.
constexpr int kDvdLookKbps = 2500;
constexpr int kDvdLookWidth = 704;
constexpr int kDvdLookHeight = 480;

// What a -target sets: codec, picture, video and sound rates.
struct Target
{
    const char *name;
    const char *codec;
    int width;
    int height;
    int videoKbps;
    int audioKbps;
};
constexpr Target kTargets[] = {
    {"ntsc-dvd", "MPEG-2", 720, 480, 6000, 448}, {"pal-dvd", "MPEG-2", 720, 576, 6000, 448},
    {"ntsc-vcd", "MPEG-1", 352, 240, 1150, 224}, {"pal-vcd", "MPEG-1", 352, 288, 1150, 224},
    {"ntsc-dv", "DV", 720, 480, 25000, 1536},    {"pal-dv", "DV", 720, 576, 25000, 1536},
};

QString codecName(const QString &encoder)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("libx264"), QStringLiteral("H.264")},
        {QStringLiteral("libx265"), QStringLiteral("H.265")},
        {QStringLiteral("mpeg4"), QStringLiteral("MPEG-4 Part 2")},
        {QStringLiteral("libxvid"), QStringLiteral("Xvid")},
        {QStringLiteral("msmpeg4"), QStringLiteral("MS MPEG-4")},
        {QStringLiteral("mpeg2video"), QStringLiteral("MPEG-2")},
        {QStringLiteral("mpeg1video"), QStringLiteral("MPEG-1")},
        {QStringLiteral("wmv2"), QStringLiteral("WMV 8")},
        {QStringLiteral("h263"), QStringLiteral("H.263")},
        {QStringLiteral("libvpx"), QStringLiteral("VP8")},
        {QStringLiteral("dvvideo"), QStringLiteral("DV")},
    };
    if (names.contains(encoder))
        return names.value(encoder);
    // The hardware encoders and the other AV1 ones, by their family.
    if (encoder.startsWith(QLatin1String("h264_")))
        return QStringLiteral("H.264");
    if (encoder.startsWith(QLatin1String("hevc_")))
        return QStringLiteral("H.265");
    if (encoder.contains(QLatin1String("av1")))
        return QStringLiteral("AV1");
    return encoder;
}

// The codec FFmpeg picks for a container when the words name none.
QString containerCodec(const QString &format)
{
    if (format == QLatin1String("mp4") || format == QLatin1String("mov"))
        return QStringLiteral("H.264");
    if (format == QLatin1String("avi"))
        return QStringLiteral("MPEG-4 Part 2");
    if (format == QLatin1String("dvd") || format == QLatin1String("vob"))
        return QStringLiteral("MPEG-2");
    if (format == QLatin1String("webm"))
        return QStringLiteral("VP8");
    return QString();
}

class Words
{
public:
    explicit Words(const QString &arguments)
        : m_words(arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
    }

    // The word after the first of options; "" when none is there.
    QString valueOf(std::initializer_list<const char *> options) const
    {
        for (qsizetype i = 0; i + 1 < m_words.size(); ++i) {
            for (const char *option : options) {
                if (m_words.at(i) == QLatin1String(option))
                    return m_words.at(i + 1);
            }
        }
        return QString();
    }

    const QStringList &all() const { return m_words; }

private:
    QStringList m_words;
};

// "1250k", "2M" or "32000" (bits) in kb/s; 0 when it is none of these.
int kbpsOf(const QString &rate)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+(?:\\.\\d+)?)([kKmM]?)$"));
    const QRegularExpressionMatch match = pattern.match(rate);
    if (!match.hasMatch())
        return 0;
    const double number = match.captured(1).toDouble();
    const QString unit = match.captured(2).toLower();
    return qRound(unit == QLatin1String("k")   ? number
                  : unit == QLatin1String("m") ? number * 1000
                                               : number / 1000);
}

// The size the video filters end at, or a -s size; an empty size where the title keeps its own.
QSize pictureSizeOf(const Words &words)
{
    static const QRegularExpression scale(QStringLiteral("(?:^|,)scale=(\\d+):(\\d+)"));
    const QRegularExpressionMatch scaled = scale.match(words.valueOf({"-vf", "-filter:v"}));
    if (scaled.hasMatch())
        return {scaled.captured(1).toInt(), scaled.captured(2).toInt()};
    static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch sized = size.match(words.valueOf({"-s"}));
    if (sized.hasMatch())
        return {sized.captured(1).toInt(), sized.captured(2).toInt()};
    return {};
}

int audioKbpsOf(const Words &words, int targetKbps)
{
    if (words.all().contains(QStringLiteral("-an")))
        return 0;
    int first = kbpsOf(words.valueOf({"-b:a", "-b:a:0", "-ab"}));
    if (words.valueOf({"-c:a", "-acodec", "-c:a:0"}) == QLatin1String("copy"))
        first = kCopiedAudioKbps;
    if (first == 0)
        first = targetKbps > 0 ? targetKbps : kEncoderDefaultAudioKbps;
    // Tracks after the first that are kept as they are ("-c:a:1 copy").
    int copies = 0;
    static const QRegularExpression laterTrack(QStringLiteral("^-c(?:odec)?:a:[1-9]\\d*$"));
    const QStringList &all = words.all();
    for (qsizetype i = 0; i + 1 < all.size(); ++i) {
        if (laterTrack.match(all.at(i)).hasMatch() && all.at(i + 1) == QLatin1String("copy"))
            ++copies;
    }
    return first + copies * kCopiedAudioKbps;
}

// A number in the user's language; without thousands separators, as the English line has none.
QString shownNumber(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

// Two significant figures: a rough figure should not look exact.
int roughly(double value)
{
    if (value < 100)
        return qRound(value);
    const double step = std::pow(10.0, std::floor(std::log10(value)) - 1);
    return int(std::lround(value / step) * step);
}

} // namespace

PresetFigures PresetFigures::of(const QString &arguments)
{
    const Words words(arguments);
    PresetFigures figures;
    const QString targetName = words.valueOf({"-target"});
    const Target *target = nullptr;
    for (const Target &known : kTargets) {
        if (targetName == QLatin1String(known.name))
            target = &known;
    }

    const QString encoder = words.valueOf({"-c:v", "-vcodec", "-codec:v"});
    if (!encoder.isEmpty())
        figures.codec = codecName(encoder);
    else if (target)
        figures.codec = QString::fromLatin1(target->codec);
    else
        figures.codec = containerCodec(words.valueOf({"-f"}));

    QSize size = pictureSizeOf(words);
    if (size.isEmpty() && target)
        size = QSize(target->width, target->height);
    if (!size.isEmpty())
        figures.pictureSize = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());

    figures.videoKbps = kbpsOf(words.valueOf({"-b:v", "-vb", "-b"}));
    const QualityFigure *reference = qualityFigureOf(figures.codec);
    const char *qualityName = "CRF";
    for (const auto &[option, name] : kQualityWords) {
        const double quality = words.valueOf({option}).toDouble();
        if (quality > 0 && figures.crf == 0) {
            figures.crf = quality;
            qualityName = name;
        }
    }
    if (figures.videoKbps == 0 && figures.crf == 0 && reference)
        figures.crf = reference->encoderDefault;
    if (figures.videoKbps == 0 && figures.crf > 0) {
        // A codec without a figure of its own is reckoned as x264.
        const QualityFigure &figure = reference ? *reference : kQualityFigures[0];
        const double pixels = size.isEmpty() ? kDvdPixels : double(size.width()) * size.height();
        figures.videoKbps = qRound(figure.kbps * std::exp2((figure.quality - figures.crf) / 6) *
                                   pixels / kDvdPixels);
        figures.quality = QStringLiteral("%1 %2").arg(
            QCoreApplication::translate("PresetFigures", qualityName), shownNumber(figures.crf));
    } else {
        figures.crf = 0;
        if (figures.videoKbps == 0)
            figures.videoKbps = target ? target->videoKbps : kEncoderDefaultKbps;
        figures.quality = QCoreApplication::translate("PresetFigures", "%1 kb/s")
                              .arg(shownNumber(figures.videoKbps));
    }
    figures.audioKbps = audioKbpsOf(words, target ? target->audioKbps : 0);
    // kb/s over an hour, in MB.
    figures.megabytesPerHour = roughly((figures.videoKbps + figures.audioKbps) * 3600.0 / 8 / 1000);
    return figures;
}

bool PresetFigures::belowDvdLook() const
{
    static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch sized = size.match(pictureSize);
    if (sized.hasMatch() &&
        (sized.captured(1).toInt() < kDvdLookWidth || sized.captured(2).toInt() < kDvdLookHeight))
        return true;
    if (crf > 0) {
        const QualityFigure *reference = qualityFigureOf(codec);
        return crf > (reference ? *reference : kQualityFigures[0]).quality;
    }
    return videoKbps < kDvdLookKbps;
}

QString presetGuideLine(const PresetCatalogue &catalogue, const Preset &preset)
{
    if (preset.args.isEmpty())
        return QString();
    const PresetFigures figures = PresetFigures::of(preset.args);
    QStringList parts;
    if (!figures.codec.isEmpty())
        parts << figures.codec;
    parts << (figures.pictureSize.isEmpty()
                  ? QCoreApplication::translate("PresetFigures", "DVD size")
                  : figures.pictureSize)
          << figures.quality;
    const QString summary = parts.join(QStringLiteral(", "));
    const QString megabytes = shownNumber(figures.megabytesPerHour);
    // The category's name stays as it is: it is a settings value.
    const QString recommended = GetCategoryName(catalogue, kRecommendedCategory);
    if (figures.belowDvdLook() && !recommended.isEmpty() &&
        !IsRecommendedPreset(catalogue, preset.name))
        return QCoreApplication::translate("PresetFigures",
                                           "%1: about %2 MB an hour; %3 presets keep the DVD's "
                                           "look")
            .arg(summary, megabytes, recommended);
    return QCoreApplication::translate("PresetFigures", "%1: about %2 MB an hour")
        .arg(summary, megabytes);
}
