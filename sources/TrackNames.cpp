#include "TrackNames.h"

#include "TrackTitles.h"

namespace {

QString codecName(const QString &codec)
{
    if (codec == QLatin1String("ac3"))
        return QStringLiteral("AC-3");
    if (codec == QLatin1String("mp2"))
        return QStringLiteral("MPEG audio");
    if (codec == QLatin1String("lpcm"))
        return QStringLiteral("LPCM");
    if (codec == QLatin1String("dts"))
        return QStringLiteral("DTS");
    return QStringLiteral("unknown codec");
}

} // namespace

QString languageName(const QString &code)
{
    return englishLanguageName(code);
}

QString audioTrackName(const DvdAudioTrack &track)
{
    QString details = codecName(track.codec);
    if (track.channels > 0)
        details += u' ' + channelsName(track.channels);
    return QStringLiteral("%1 (%2)").arg(languageName(track.language), details);
}
