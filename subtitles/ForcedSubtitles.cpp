#include "ForcedSubtitles.h"

#include "Subpicture.h"
#include "SubpictureGatherer.h"

QSet<int> forcedSubtitleStreams(SectorSource &sectors, const DvdTitle &title,
                                const std::atomic<bool> &stop)
{
    QSet<int> tracks;
    for (const DvdSubtitleTrack &track : title.subtitles)
        tracks.insert(track.streamId);
    DvdTitleReader reader(sectors, title);
    reader.setStopFlag(&stop);
    SubpictureGatherer gatherer;
    QSet<int> forced;
    while (forced.size() < tracks.size()) {
        const QByteArray packs = reader.next();
        if (packs.isEmpty())
            break;
        for (const SubpictureUnit &unit : gatherer.gather(packs)) {
            if (tracks.contains(unit.streamId) && !forced.contains(unit.streamId) &&
                decodeSubpicture(unit.bytes, {}).forced)
                forced.insert(unit.streamId);
        }
    }
    return forced;
}
