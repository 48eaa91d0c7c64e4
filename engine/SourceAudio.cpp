#include "SourceAudio.h"

bool keepsSourceAudio(const QStringList &presetWords)
{
    for (qsizetype i = 0; i + 1 < presetWords.size(); ++i) {
        if (presetWords.at(i) == QLatin1String("-c:a:1") &&
            presetWords.at(i + 1) == QLatin1String("copy"))
            return true;
    }
    return false;
}

QStringList sourceAudioMaps(const QStringList &presetWords)
{
    if (!keepsSourceAudio(presetWords))
        return {};
    // "?": a title file without sound converts without it.
    return {QStringLiteral("-map"),   QStringLiteral("0:v:0"), QStringLiteral("-map"),
            QStringLiteral("0:a:0?"), QStringLiteral("-map"),  QStringLiteral("0:a:0?")};
}
