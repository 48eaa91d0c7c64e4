#include "TrackNames.h"

#include "TrackTitles.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The languages DVDs commonly carry, by their English names, to be shown in the user's language;
// any other keeps its English name.
constexpr const char *kLanguageNames[] = {
    QT_TRANSLATE_NOOP("TrackNames", "Unknown language"),
    QT_TRANSLATE_NOOP("TrackNames", "Arabic"),
    QT_TRANSLATE_NOOP("TrackNames", "Basque"),
    QT_TRANSLATE_NOOP("TrackNames", "Bulgarian"),
    QT_TRANSLATE_NOOP("TrackNames", "Catalan"),
    QT_TRANSLATE_NOOP("TrackNames", "Chinese"),
    QT_TRANSLATE_NOOP("TrackNames", "Croatian"),
    QT_TRANSLATE_NOOP("TrackNames", "Czech"),
    QT_TRANSLATE_NOOP("TrackNames", "Danish"),
    QT_TRANSLATE_NOOP("TrackNames", "Dutch"),
    QT_TRANSLATE_NOOP("TrackNames", "English"),
    QT_TRANSLATE_NOOP("TrackNames", "Estonian"),
    QT_TRANSLATE_NOOP("TrackNames", "Finnish"),
    QT_TRANSLATE_NOOP("TrackNames", "French"),
    QT_TRANSLATE_NOOP("TrackNames", "Galician"),
    QT_TRANSLATE_NOOP("TrackNames", "German"),
    QT_TRANSLATE_NOOP("TrackNames", "Greek"),
    QT_TRANSLATE_NOOP("TrackNames", "Hebrew"),
    QT_TRANSLATE_NOOP("TrackNames", "Hindi"),
    QT_TRANSLATE_NOOP("TrackNames", "Hungarian"),
    QT_TRANSLATE_NOOP("TrackNames", "Icelandic"),
    QT_TRANSLATE_NOOP("TrackNames", "Indonesian"),
    QT_TRANSLATE_NOOP("TrackNames", "Irish"),
    QT_TRANSLATE_NOOP("TrackNames", "Italian"),
    QT_TRANSLATE_NOOP("TrackNames", "Japanese"),
    QT_TRANSLATE_NOOP("TrackNames", "Korean"),
    QT_TRANSLATE_NOOP("TrackNames", "Latin"),
    QT_TRANSLATE_NOOP("TrackNames", "Latvian"),
    QT_TRANSLATE_NOOP("TrackNames", "Lithuanian"),
    QT_TRANSLATE_NOOP("TrackNames", "Malay"),
    QT_TRANSLATE_NOOP("TrackNames", "Norwegian Bokmal"),
    QT_TRANSLATE_NOOP("TrackNames", "Persian"),
    QT_TRANSLATE_NOOP("TrackNames", "Polish"),
    QT_TRANSLATE_NOOP("TrackNames", "Portuguese"),
    QT_TRANSLATE_NOOP("TrackNames", "Romanian"),
    QT_TRANSLATE_NOOP("TrackNames", "Russian"),
    QT_TRANSLATE_NOOP("TrackNames", "Serbian"),
    QT_TRANSLATE_NOOP("TrackNames", "Slovak"),
    QT_TRANSLATE_NOOP("TrackNames", "Slovenian"),
    QT_TRANSLATE_NOOP("TrackNames", "Spanish"),
    QT_TRANSLATE_NOOP("TrackNames", "Swedish"),
    QT_TRANSLATE_NOOP("TrackNames", "Thai"),
    QT_TRANSLATE_NOOP("TrackNames", "Turkish"),
    QT_TRANSLATE_NOOP("TrackNames", "Ukrainian"),
    QT_TRANSLATE_NOOP("TrackNames", "Vietnamese"),
    QT_TRANSLATE_NOOP("TrackNames", "Welsh"),
};

QString codecName(const QString &codec)
{
    if (codec == QLatin1String("ac3"))
        return QStringLiteral("AC-3");
    if (codec == QLatin1String("mp2"))
        return QCoreApplication::translate("TrackNames", "MPEG audio");
    if (codec == QLatin1String("lpcm"))
        return QStringLiteral("LPCM");
    if (codec == QLatin1String("dts"))
        return QStringLiteral("DTS");
    return QCoreApplication::translate("TrackNames", "unknown codec");
}

// As the engine names the channels in the files' metadata, which stays English; this is shown.
QString channelsText(int channels)
{
    switch (channels) {
    case 1:
        return QCoreApplication::translate("TrackNames", "mono");
    case 2:
        return QCoreApplication::translate("TrackNames", "stereo");
    case 6:
        return QStringLiteral("5.1");
    default:
        return QCoreApplication::translate("TrackNames", "%n channel(s)", nullptr, channels);
    }
}

} // namespace

QString languageName(const QString &code)
{
    const QByteArray english = englishLanguageName(code).toUtf8();
    const auto *known = std::find_if(
        std::begin(kLanguageNames), std::end(kLanguageNames),
        [&english](const char *name) { return std::strcmp(name, english.constData()) == 0; });
    return known == std::end(kLanguageNames) ? QString::fromUtf8(english)
                                             : QCoreApplication::translate("TrackNames", *known);
}

QString audioTrackName(const DvdAudioTrack &track)
{
    QString details = codecName(track.codec);
    if (track.channels > 0)
        details += u' ' + channelsText(track.channels);
    return QStringLiteral("%1 (%2)").arg(languageName(track.language), details);
}
