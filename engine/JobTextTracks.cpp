/*
 * Turns a title's picture subtitles into text tracks inside the made file and, when chosen, into
 * separate SRT files. makeRecognizer comes first and gives null when no text track is asked for or
 * the OCR module does not load. addTextTracks later waits for that recognizer, writes each track
 * to a working file, queues side files through addSideFile and has rewriteMade put the tracks into
 * job.made, so job.made must exist by then. Problems are collected as notes on the job's record
 * and do not fail the title.
 */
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
        const ShownText note =
            ShownText("JobTextTracks",
                      QT_TRANSLATE_NOOP("JobTextTracks",
                                        "The text subtitles were left out: the OCR "
                                        "module could not be loaded (%1)"))
                .arg(error);
        qCWarning(lcEngine, "%s", qUtf8Printable(note.english()));
        job.record.addNotes({note.shown()});
        return nullptr;
    }
    return std::make_unique<SubtitleRecognizer>(requests, title.title.palette, titleSectors,
                                                makeReader);
}

bool addTextTracks(JobContext &job, SubtitleRecognizer &recognizer, const QString &output,
                   const TitleChoices &choices)
{
    QList<ShownText> notes;
    // The log gets the English text and the record the shown one. Both ways out of the function
    // must call this, or the notes collected so far are lost.
    const auto keepNotes = [&job, &notes] {
        QStringList shown;
        for (const ShownText &note : std::as_const(notes)) {
            qCWarning(lcEngine, "%s", qUtf8Printable(note.english()));
            shown << note.shown();
        }
        job.record.addNotes(shown);
    };
    // Set only while the recognizer is still reading: a stop that comes after the loop does not
    // make the result false.
    bool cutShort = false;
    // Each wait is bounded by the step, so the percentage and a stop request are looked at between
    // waits. After stop() the loop still runs until the recognizer reports that it is done, since
    // its notes and tracks are read next.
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
    // The OCR module's notes come in the user's language already.
    for (const QString &note : recognizer.notes())
        notes << ShownText::verbatim(note);
    for (const TextTrack &track : recognizer.tracks()) {
        if (!track.events.isEmpty())
            tracks << track;
        else if (track.forcedOnly)
            notes << ShownText("JobTextTracks",
                               QT_TRANSLATE_NOOP("JobTextTracks",
                                                 "No forced subtitles were read from the \"%1\" "
                                                 "track"))
                         .arg(track.language);
        else
            notes << ShownText("JobTextTracks",
                               QT_TRANSLATE_NOOP("JobTextTracks",
                                                 "No subtitles were read from the \"%1\" track"))
                         .arg(track.language);
    }
    // With nothing to add, job.made is left untouched, and the result tells only whether the
    // reading was cut short.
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
            notes << ShownText("JobTextTracks",
                               QT_TRANSLATE_NOOP("JobTextTracks",
                                                 "The text subtitles could not be written: %1"))
                         .arg(error);
            // Leaving the loop here makes srtFiles shorter than tracks, which the size test below
            // uses to skip the rewrite: if the second of three tracks fails, 1 is compared with 3.
            // Side files already queued stay queued.
            break;
        }
        srtFiles << trackFile->fileName();
        trackFiles.push_back(std::move(trackFile));
        if (!choices.sidecarSrt)
            continue;
        const QString side = sidecarPath(output, tracks.at(i));
        auto sideFile = std::make_unique<OutputFile>(side);
        // Only a side file written in full is handed to the job; a failed one is noted, and its
        // track still goes into the made file.
        if (sideFile->write(srt))
            addSideFile(job, output, side, std::move(sideFile));
        else
            notes << ShownText("JobTextTracks",
                               QT_TRANSLATE_NOOP("JobTextTracks", "%1 could not be written"))
                         .arg(side);
    }
    ProcessEnd end;
    // The mux words pair tracks with files, so the copy is made only when every track has its
    // file. On failure job.made stays as it was converted, without the text tracks.
    if (srtFiles.size() == tracks.size() &&
        !rewriteMade(job, output, textTrackMuxWords(tracks, srtFiles), &end))
        notes << ShownText("JobTextTracks",
                           QT_TRANSLATE_NOOP("JobTextTracks", "The text subtitles could not be "
                                                              "added: %1"))
                     .arg(
                         end.failure.cause.isEmpty()
                             ? ShownText("JobTextTracks",
                                         QT_TRANSLATE_NOOP("JobTextTracks", "the converter failed"))
                             : ShownText::verbatim(end.failure.cause));
    keepNotes();
    // False means only that a stop cut the reading short; a failed write or mux shows in the notes
    // alone.
    return !cutShort;
}
