#include "TextTrackMux.h"

#include "LanguageCodes.h"
#include "TrackTitles.h"


QList<TextTrackRequest> textTrackRequests(const DvdTitle &title, const TitleChoices &choices)
{
    QList<TextTrackRequest> requests;
    if (choices.subtitles == SubtitleMode::TextAll) {
        for (const DvdSubtitleTrack &track : title.subtitles)
            requests.append({track.streamId, track.language, false});
    } else if (choices.subtitles == SubtitleMode::Text && choices.burnTrack >= 0 &&
               choices.burnTrack < title.subtitles.size()) {
        const DvdSubtitleTrack &track = title.subtitles.at(choices.burnTrack);
        requests.append({track.streamId, track.language, choices.forcedOnly});
    }
    return requests;
}

QStringList textTrackMuxWords(const QList<TextTrack> &tracks, const QStringList &srtFiles)
{
    QStringList words;
    for (const QString &file : srtFiles)
        words << QStringLiteral("-f") << QStringLiteral("srt") << QStringLiteral("-i") << file;
    // The converter reads the chapter marks back as a data track; they are copied as marks.
    words << QStringLiteral("-map") << QStringLiteral("0") << QStringLiteral("-map")
          << QStringLiteral("-0:d?");
    for (qsizetype i = 0; i < srtFiles.size(); ++i)
        words << QStringLiteral("-map") << QStringLiteral("%1:s:0").arg(i + 1);
    words << QStringLiteral("-c") << QStringLiteral("copy") << QStringLiteral("-c:s")
          << QStringLiteral("mov_text");
    for (qsizetype i = 0; i < tracks.size() && i < srtFiles.size(); ++i) {
        const TextTrack &track = tracks.at(i);
        words << QStringLiteral("-metadata:s:s:%1").arg(i)
              << QStringLiteral("language=") + mp4LanguageCode(track.language)
              << QStringLiteral("-disposition:s:%1").arg(i)
              << (track.forcedOnly ? QStringLiteral("forced+default") : QStringLiteral("0"))
              << streamTitleWords(QStringLiteral("s:%1").arg(i),
                                  subtitleStreamTitle({track.language, 0}, track.forcedOnly));
    }
    return words;
}
