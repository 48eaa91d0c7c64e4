/*
 * Puts together the English text that names a converted audio or subtitle stream, and the
 * converter arguments that write it. For audio, the codec and channel count the output will hold
 * are worked out first and then joined to the language; a subtitle needs the language and, where
 * it applies, a forced mark. The channel words have one source with two readings, English for the
 * files and the user's language for the window.
 */
#include "TrackTitles.h"

#include "ShownText.h"

#include <QLocale>

#include <algorithm>

namespace {

QString codecName(const QString &codec)
{
    // Keys are matched exactly, case included. They cover both the names of codecs and those of
    // encoders, so a copied track and a converted one read alike: "libfdk_aac" and "aac" both give
    // "AAC".
    static const QList<std::pair<QString, QString>> kNames = {
        {QStringLiteral("aac"), QStringLiteral("AAC")},
        {QStringLiteral("libfdk_aac"), QStringLiteral("AAC")},
        {QStringLiteral("libvo_aacenc"), QStringLiteral("AAC")},
        {QStringLiteral("ac3"), QStringLiteral("AC-3")},
        {QStringLiteral("eac3"), QStringLiteral("E-AC-3")},
        {QStringLiteral("mp2"), QStringLiteral("MPEG audio")},
        {QStringLiteral("libmp3lame"), QStringLiteral("MP3")},
        {QStringLiteral("mp3"), QStringLiteral("MP3")},
        {QStringLiteral("libopus"), QStringLiteral("Opus")},
        {QStringLiteral("opus"), QStringLiteral("Opus")},
        {QStringLiteral("libvorbis"), QStringLiteral("Vorbis")},
        {QStringLiteral("flac"), QStringLiteral("FLAC")},
        {QStringLiteral("lpcm"), QStringLiteral("LPCM")},
        {QStringLiteral("dts"), QStringLiteral("DTS")},
    };
    for (const auto &[known, name] : kNames) {
        if (known == codec)
            return name;
    }
    // A codec missing from the table still gets a readable name, its own in capitals.
    return codec.toUpper();
}

ShownText channelsWords(int channels)
{
    switch (channels) {
    case 1:
        return ShownText("TrackTitles", QT_TRANSLATE_NOOP("TrackTitles", "mono"));
    case 2:
        return ShownText("TrackTitles", QT_TRANSLATE_NOOP("TrackTitles", "stereo"));
    case 6:
        return ShownText::verbatim(QStringLiteral("5.1"));
    default:
        return ShownText("TrackTitles", QT_TRANSLATE_N_NOOP("TrackTitles", "%n channels"),
                         channels);
    }
}

// "en", "aac" and 2 give "English, AAC stereo". Without a codec the comma moves to the channels,
// "English, stereo"; with 0 channels they are left out, "English, AAC".
QString described(const QString &language, const QString &codec, int channels)
{
    QString title = englishLanguageName(language);
    if (!codec.isEmpty())
        title += QStringLiteral(", ") + codecName(codec);
    if (channels > 0)
        title += (codec.isEmpty() ? QStringLiteral(", ") : QStringLiteral(" ")) +
                 channelsWords(channels).english();
    return title;
}

} // namespace

QString channelsName(int channels)
{
    return channelsWords(channels).shown();
}

QString englishLanguageName(const QString &code)
{
    // Codes of another length, the empty one included, skip the lookup and end as "Unknown
    // language".
    const QLocale::Language language = code.size() == 2
                                           ? QLocale::codeToLanguage(code, QLocale::ISO639Part1)
                                           : QLocale::AnyLanguage;
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return QStringLiteral("Unknown language");
    return QLocale::languageToString(language);
}

QString audioStreamTitle(const DvdAudioTrack &track, const AudioOutput &output,
                         const PresetAudio &preset, bool monoStaysMono)
{
    // The preset plays no part here. The count is capped at 6, so an 8-channel track is named
    // "AC-3 5.1", while a stereo one stays "AC-3 stereo".
    if (output.surround)
        return described(track.language, QStringLiteral("ac3"), std::min(track.channels, 6));
    const bool copied = preset.codec == QLatin1String("copy");
    // A preset that names no codec gets the converter's default, which is not named here.
    const QString codec = copied ? track.codec : preset.codec;
    // The condition groups as (empty or copied): a copied track keeps its own count whatever the
    // preset says. Preset text that is no number turns into 0, which drops the channels from the
    // title.
    int channels = preset.channels.isEmpty() || copied ? track.channels : preset.channels.toInt();
    if (monoStaysMono && track.channels == 1)
        channels = 1;
    // The codec "unknown" is passed on as empty, so that the word does not end up in the title.
    return described(track.language, codec == QLatin1String("unknown") ? QString() : codec,
                     channels);
}

QString subtitleStreamTitle(const DvdSubtitleTrack &track, bool forcedOnly)
{
    return englishLanguageName(track.language) +
           (forcedOnly ? QStringLiteral(", forced") : QString());
}

// For "a:0" the four words are "-metadata:s:a:0", "title=...", and the same option again with
// "handler_name=...". Each is an argument of its own, so spaces in the title need no quoting.
QStringList streamTitleWords(const QString &stream, const QString &title)
{
    const QString option = QStringLiteral("-metadata:s:") + stream;
    return {option, QStringLiteral("title=") + title, option,
            QStringLiteral("handler_name=") + title};
}
