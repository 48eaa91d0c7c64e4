/*
 * Finds whether a preset copies its second audio stream and, if so, adds the maps that supply it.
 */
#include "SourceAudio.h"

#include "ConverterCommand.h"

bool keepsSourceAudio(const QStringList &presetWords)
{
    // Stops one short of the end, since the option counts only with a value after it.
    for (qsizetype i = 0; i + 1 < presetWords.size(); ++i) {
        if (presetWords.at(i) == QLatin1String("-c:a:1") &&
            presetWords.at(i + 1) == QLatin1String("copy"))
            return true;
    }
    return false;
}

void addSourceAudioMaps(ConverterCommand &command)
{
    if (!keepsSourceAudio(command.codecWords))
        return;
    // "?": a title file without sound converts without it.
    command.maps << ConverterCommand::Map{QStringLiteral("0:v:0"), {}}
                 << ConverterCommand::Map{QStringLiteral("0:a:0?"), {}}
                 << ConverterCommand::Map{QStringLiteral("0:a:0?"), {}};
}
