#include "JobTextTracks.h"

#include "ConverterInputFile.h"
#include "EngineLog.h"
#include "JobConversion.h"
#include "JobPlacement.h"
#include "OcrModule.h"
#include "SubtitleRecognizer.h"
#include "TextTrackMux.h"

#include <vector>

namespace {

constexpr int kProgressStepMs = 200;

} // namespace

std::unique_ptr<SubtitleRecognizer> makeRecognizer(JobContext &job, const TitleJob &title,
                                                   qint64 titleSectors)
{
    const QList<TextTrackRequest> requests = textTrackRequests(title.title, title.choices);
    if (requests.isEmpty())
        return nullptr;
    QString error;
    const MakeTextReader makeReader = loadOcrModule(&error);
    if (!makeReader) {
        const QString note =
            QStringLiteral("The text subtitles were left out: the OCR module could not be "
                           "loaded (%1)")
                .arg(error);
        qCWarning(lcEngine, "%s", qUtf8Printable(note));
        job.record.addNotes({note});
        return nullptr;
    }
    return std::make_unique<SubtitleRecognizer>(requests, title.title.palette, titleSectors,
                                                makeReader);
}

bool addTextTracks(JobContext &job, SubtitleRecognizer &recognizer, const QString &output,
                   const TitleChoices &choices)
{
    QStringList notes;
    const auto keepNotes = [&job, &notes] {
        for (const QString &note : std::as_const(notes))
            qCWarning(lcEngine, "%s", qUtf8Printable(note));
        job.record.addNotes(notes);
    };
    bool cutShort = false;
    while (!recognizer.waitUntilRead(kProgressStepMs)) {
        if (job.stopRequested) {
            recognizer.stop();
            cutShort = true;
        }
        job.record.change([&](ConvertJob &record) { record.percent = recognizer.percent(); });
    }
    // A track without a subtitle read (no forced ones, say) is left out: an empty text track
    // helps no player.
    QList<TextTrack> tracks;
    notes = recognizer.notes();
    for (const TextTrack &track : recognizer.tracks()) {
        if (!track.events.isEmpty())
            tracks << track;
        else
            notes << QStringLiteral("No %1subtitles were read from the \"%2\" track")
                         .arg(track.forcedOnly ? QStringLiteral("forced ") : QString(),
                              track.language);
    }
    if (tracks.isEmpty()) {
        keepNotes();
        return !cutShort;
    }
    // The side files are placed with the output, under its name; the tracks' working files go
    // once the copy has read them.
    std::vector<std::unique_ptr<QTemporaryFile>> trackFiles;
    QStringList srtFiles;
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        const QByteArray srt = srtText(tracks.at(i).events);
        QString error;
        std::unique_ptr<QTemporaryFile> trackFile = converterInputFile(srt, &error);
        if (!trackFile) {
            notes << QStringLiteral("The text subtitles could not be written: ") + error;
            break;
        }
        srtFiles << trackFile->fileName();
        trackFiles.push_back(std::move(trackFile));
        if (!choices.sidecarSrt)
            continue;
        const QString side = sidecarPath(output, tracks.at(i));
        auto sideFile = std::make_unique<OutputFile>(side);
        if (sideFile->write(srt))
            addSideFile(job, output, side, std::move(sideFile));
        else
            notes << QStringLiteral("%1 could not be written").arg(side);
    }
    ProcessEnd end;
    if (srtFiles.size() == tracks.size() &&
        !rewriteMade(job, output, textTrackMuxWords(tracks, srtFiles), &end))
        notes << QStringLiteral("The text subtitles could not be added: %1")
                     .arg(end.failure.cause.isEmpty() ? QStringLiteral("the converter failed")
                                                      : end.failure.cause);
    keepNotes();
    return !cutShort;
}
