#include "TitleArguments.h"

#include "LanguageCodes.h"
#include "SourceAudio.h"
#include "StreamAnnouncement.h"
#include "AudioTimestamps.h"

#include <cmath>

namespace {

QString streamById(int streamId)
{
    return QStringLiteral("0:i:0x%1").arg(streamId, 0, 16);
}

// The stream of an audio track: one that the title's stream announces is always there; any other
// is left out when it never shows up.
QString audioStream(const DvdAudioTrack &track)
{
    return streamById(track.streamId) + (isAnnounced(track) ? QString() : QStringLiteral("?"));
}

// A keyframe at each chapter's first picture, so that a player's chapter skip lands on one. The
// times are cut to the millisecond below: the encoder forces the first picture at or after each.
QStringList chapterKeyframes(const QList<double> &chapterStarts)
{
    QStringList times;
    for (double start : chapterStarts) {
        if (start > 0)
            times << QString::number(std::floor(start * 1000) / 1000, 'f', 3);
    }
    if (times.isEmpty())
        return {};
    return {QStringLiteral("-force_key_frames"), times.join(QLatin1Char(','))};
}

// The preset's words without its -vf option, and that option's filter chain.
QStringList takeFilterChain(QStringList words, QString *chain)
{
    const qsizetype at = words.indexOf(QLatin1String("-vf"));
    if (at >= 0 && at + 1 < words.size()) {
        *chain = words.at(at + 1);
        words.remove(at, 2);
    }
    return words;
}

} // namespace

QList<int> defaultAudioTracks(const DvdTitle &title, const QString &language)
{
    if (title.audio.isEmpty())
        return {};
    for (qsizetype i = 0; i < title.audio.size(); ++i) {
        if (!language.isEmpty() && isLanguage(title.audio.at(i).language, language))
            return {int(i)};
    }
    return {0};
}

int subtitleTrackIn(const DvdTitle &title, const QString &language)
{
    for (qsizetype i = 0; i < title.subtitles.size(); ++i) {
        if (isLanguage(title.subtitles.at(i).language, language))
            return int(i);
    }
    return -1;
}

int burnInStreamId(const DvdTitle &title, const TitleChoices &choices)
{
    const bool burn = choices.subtitles == SubtitleMode::Burn && choices.burnTrack >= 0 &&
                      choices.burnTrack < title.subtitles.size();
    return burn ? title.subtitles.at(choices.burnTrack).streamId : 0;
}

QStringList titleConverterWords(const DvdTitle &title, const TitleChoices &choices,
                                const QString &input, const QString &chapterFile,
                                const QStringList &presetWords, PictureScan scan)
{
    const int burnStream = burnInStreamId(title, choices);
    const bool burn = burnStream != 0;
    QStringList words;
    if (burn && choices.forcedOnly)
        words << QStringLiteral("-forced_subs_only") << QStringLiteral("1");
    words << QStringLiteral("-f") << QStringLiteral("mpeg") << QStringLiteral("-i") << input
          << QStringLiteral("-f") << QStringLiteral("ffmetadata") << QStringLiteral("-i")
          << chapterFile;

    QStringList preset = withScanFilter(presetWords, scan);
    if (burn) {
        // The subtitle is drawn onto the picture before the preset's filters scale it.
        QString chain;
        preset = takeFilterChain(preset, &chain);
        QString graph = QStringLiteral("[0:v:0][%1]overlay").arg(streamById(burnStream));
        if (!chain.isEmpty())
            graph += QLatin1Char(',') + chain;
        words << QStringLiteral("-filter_complex") << graph + QStringLiteral("[video]")
              << QStringLiteral("-map") << QStringLiteral("[video]");
    } else {
        words << QStringLiteral("-map") << QStringLiteral("0:v:0");
    }

    int audio = 0;
    for (int index : choices.audioTracks) {
        if (index < 0 || index >= title.audio.size())
            continue;
        const DvdAudioTrack &track = title.audio.at(index);
        // The first track once more, as it is, where the preset keeps the source's sound.
        const int copies =
            audio == 0 && keepsSourceAudio(presetWords) && copiesIntoMp4(track) ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy)
            words << QStringLiteral("-map") << audioStream(track)
                  << QStringLiteral("-metadata:s:a:%1").arg(audio++)
                  << QStringLiteral("language=") + mp4LanguageCode(track.language);
    }
    if (choices.subtitles == SubtitleMode::Keep) {
        int subtitle = 0;
        for (const DvdSubtitleTrack &track : title.subtitles) {
            words << QStringLiteral("-map") << streamById(track.streamId)
                  << QStringLiteral("-metadata:s:s:%1").arg(subtitle++)
                  << QStringLiteral("language=") + mp4LanguageCode(track.language);
        }
        if (subtitle > 0)
            words << QStringLiteral("-c:s") << QStringLiteral("copy");
    }
    words << QStringLiteral("-map_chapters") << QStringLiteral("1");
    return words + audioTimestampFilters(presetWords, audio) + preset +
           chapterKeyframes(title.chapterStarts);
}
