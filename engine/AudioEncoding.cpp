#include "AudioEncoding.h"

#include <algorithm>

namespace {

// AC-3's highest rate, that of a DVD's best AC-3 tracks: DTS loses the least on its way there.
const QString kSurroundBitrate = QStringLiteral("640k");
// AC-3 carries at most 5.1; a 6.1 track (DTS-ES) gives its back centre to the two surrounds.
constexpr int kMostSurroundChannels = 6;

// The value of the last of options in the words: the converter takes the last one given.
QString lastValueOf(const QStringList &words, const QStringList &options)
{
    QString value;
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (options.contains(words.at(i)))
            value = words.at(i + 1);
    }
    return value;
}

QString streamOption(const QString &option, int stream)
{
    return QStringLiteral("-%1:a:%2").arg(option).arg(stream);
}

} // namespace

PresetAudio presetAudio(const QStringList &presetWords)
{
    // Options for all audio streams, or for the first one (the converted stream of a preset that
    // keeps surround).
    return {lastValueOf(presetWords, {QStringLiteral("-acodec"), QStringLiteral("-c:a"),
                                      QStringLiteral("-codec:a"), QStringLiteral("-c:a:0"),
                                      QStringLiteral("-codec:a:0")}),
            lastValueOf(presetWords,
                        {QStringLiteral("-ab"), QStringLiteral("-b:a"), QStringLiteral("-b:a:0")}),
            lastValueOf(presetWords, {QStringLiteral("-ac"), QStringLiteral("-ac:a"),
                                      QStringLiteral("-ac:a:0")})};
}

bool isSurround(const DvdAudioTrack &track)
{
    return track.channels > 2;
}

QList<AudioOutput> audioOutputs(const DvdTitle &title, const QList<int> &tracks, bool keepSurround)
{
    QList<AudioOutput> outputs;
    for (int index : tracks) {
        if (index < 0 || index >= title.audio.size())
            continue;
        outputs << AudioOutput{index, false};
        if (keepSurround && isSurround(title.audio.at(index)))
            outputs << AudioOutput{index, true};
    }
    return outputs;
}

QStringList audioStreamWords(const DvdAudioTrack &track, const AudioOutput &output, int stream,
                             const PresetAudio &preset, bool monoStaysMono)
{
    if (output.surround) {
        if (track.codec == QLatin1String("ac3"))
            return {streamOption(QStringLiteral("c"), stream), QStringLiteral("copy")};
        return {streamOption(QStringLiteral("c"), stream),
                QStringLiteral("ac3"),
                streamOption(QStringLiteral("b"), stream),
                kSurroundBitrate,
                streamOption(QStringLiteral("ac"), stream),
                QString::number(std::min(track.channels, kMostSurroundChannels))};
    }
    QStringList words;
    if (!preset.codec.isEmpty())
        words << streamOption(QStringLiteral("c"), stream) << preset.codec;
    if (!preset.bitrate.isEmpty())
        words << streamOption(QStringLiteral("b"), stream) << preset.bitrate;
    QString channels = preset.channels;
    if (monoStaysMono && track.channels == 1)
        channels = QStringLiteral("1");
    if (!channels.isEmpty())
        words << streamOption(QStringLiteral("ac"), stream) << channels;
    // AAC in MP4 names 5.1 only in its front-and-back form; the DVD's side form would be stored
    // as six channels of unknown places.
    const int outChannels = channels.isEmpty() ? track.channels : channels.toInt();
    if (preset.codec == QLatin1String("aac") && outChannels == 6)
        words << streamOption(QStringLiteral("ch_layout"), stream) << QStringLiteral("5.1");
    return words;
}
