#include "AudioTimestamps.h"

namespace {

// Whether the preset's words copy the output's audio stream index as it is.
bool copiesAudioStream(const QStringList &words, int index)
{
    const QStringList names = {QStringLiteral("-c"),
                               QStringLiteral("-codec"),
                               QStringLiteral("-c:a"),
                               QStringLiteral("-codec:a"),
                               QStringLiteral("-acodec"),
                               QStringLiteral("-c:a:%1").arg(index),
                               QStringLiteral("-codec:a:%1").arg(index)};
    bool copies = false; // the last option that names the stream counts, as for the converter
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (names.contains(words.at(i)))
            copies = words.at(i + 1) == QLatin1String("copy");
    }
    return copies;
}

bool filtersAudio(const QStringList &words)
{
    for (const QString &word : words) {
        if (word == QLatin1String("-af") || word.startsWith(QLatin1String("-filter:a")))
            return true;
    }
    return false;
}

} // namespace

QStringList audioTimestampFilters(const QStringList &presetWords, int audioStreams)
{
    if (filtersAudio(presetWords))
        return {};
    QStringList words;
    for (int i = 0; i < audioStreams; ++i) {
        if (!copiesAudioStream(presetWords, i))
            words << QStringLiteral("-filter:a:%1").arg(i)
                  << QStringLiteral("aresample=async=1:min_hard_comp=0.001:first_pts=0");
    }
    return words;
}

void startAtFirstPicture(ConverterCommand &command, int64_t lead)
{
    // The converter starts the input's clock at its earliest packet, and then adds this.
    if (lead > 0 && !command.inputs.isEmpty())
        command.inputs.first().options =
            QStringList{QStringLiteral("-itsoffset"),
                        QStringLiteral("-") + QString::number(double(lead) / 90000, 'f', 6)} +
            command.inputs.first().options;
}
