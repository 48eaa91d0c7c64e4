#include "TitleArguments.h"

#include "AudioEncoding.h"
#include "AudioTimestamps.h"
#include "LanguageCodes.h"
#include "SoftTelecine.h"
#include "SourceAudio.h"
#include "StreamAnnouncement.h"
#include "TrackTitles.h"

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

ConverterCommand titleConverterCommand(const DvdTitle &title, const TitleChoices &choices,
                                       const QString &input, const QString &chapterFile,
                                       ConverterCommand command, PictureScan scan,
                                       bool monoStaysMono)
{
    using Map = ConverterCommand::Map;
    const int burnStream = burnInStreamId(title, choices);
    QStringList inputOptions;
    if (burnStream != 0 && choices.forcedOnly)
        inputOptions << QStringLiteral("-forced_subs_only") << QStringLiteral("1");
    inputOptions << QStringLiteral("-f") << QStringLiteral("mpeg");
    command.inputs << ConverterCommand::Input{inputOptions, input}
                   << ConverterCommand::Input{{QStringLiteral("-f"), QStringLiteral("ffmetadata")},
                                              chapterFile};

    addScanFilter(command, scan);
    if (burnStream != 0) {
        // The subtitle is drawn onto the picture before the preset's filters scale it.
        command.filterGraph = QStringLiteral("[0:v:0][%1]overlay").arg(streamById(burnStream));
        command.maps << Map{ConverterCommand::kGraphVideo, {}};
    } else {
        command.maps << Map{QStringLiteral("0:v:0"), {}};
    }

    const PresetAudio presetSound = presetAudio(command.codecWords);
    const QList<AudioOutput> outputs =
        audioOutputs(title, choices.audioTracks, keepsSourceAudio(command.codecWords));
    QStringList audioWords;
    for (int stream = 0; stream < outputs.size(); ++stream) {
        const DvdAudioTrack &track = title.audio.at(outputs.at(stream).track);
        command.maps << Map{
            audioStream(track),
            QStringList{QStringLiteral("-metadata:s:a:%1").arg(stream),
                        QStringLiteral("language=") + mp4LanguageCode(track.language)} +
                streamTitleWords(
                    QStringLiteral("a:%1").arg(stream),
                    audioStreamTitle(track, outputs.at(stream), presetSound, monoStaysMono))};
        audioWords +=
            audioStreamWords(track, outputs.at(stream), stream, presetSound, monoStaysMono);
    }
    if (choices.subtitles == SubtitleMode::Keep) {
        int subtitle = 0;
        for (const DvdSubtitleTrack &track : title.subtitles) {
            command.maps << Map{
                streamById(track.streamId),
                QStringList{QStringLiteral("-metadata:s:s:%1").arg(subtitle),
                            QStringLiteral("language=") + mp4LanguageCode(track.language)} +
                    streamTitleWords(QStringLiteral("s:%1").arg(subtitle),
                                     subtitleStreamTitle(track, false))};
            ++subtitle;
        }
        if (subtitle > 0)
            command.outputOptions << QStringLiteral("-c:s") << QStringLiteral("copy");
    }
    command.outputOptions << outputTagWords(choices.tags) << QStringLiteral("-map_chapters")
                          << QStringLiteral("1") << pictureRateWords(scan, command.codecWords)
                          << audioTimestampFilters(command.codecWords + audioWords,
                                                   int(outputs.size()));
    // Each stream's own audio options after the preset's, which they refine.
    command.finalOptions << audioWords << chapterKeyframes(title.chapterStarts);
    return command;
}

ConverterCommand titleFileConverterCommand(const QString &source, ConverterCommand command,
                                           PictureScan scan)
{
    command.inputs << ConverterCommand::Input{{}, source};
    addSourceAudioMaps(command);
    addScanFilter(command, scan);
    command.outputOptions << pictureRateWords(scan, command.codecWords);
    return command;
}
