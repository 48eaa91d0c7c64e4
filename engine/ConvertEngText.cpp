// Text subtitles of a DVD title: read by OCR beside its conversion, then added to the converted
// file by a copy that takes seconds, so that the conversion never waits for the OCR.

#include "ConvertEng.h"

#include "ConverterInputFile.h"
#include "EngineLog.h"
#include "OcrModule.h"
#include "SubtitleRecognizer.h"
#include "TextTrackMux.h"

#include <vector>

namespace {

constexpr int kProgressStepMs = 200;

} // namespace

std::unique_ptr<SubtitleRecognizer> ConvertEng::makeRecognizer(const TitleJob &job,
                                                               qint64 titleSectors)
{
    const QList<TextTrackRequest> requests = textTrackRequests(job.title, job.choices);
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
        std::lock_guard lock(m_hLock);
        if (m_current >= 0)
            m_jobs.at(m_current)->notes << note;
        return nullptr;
    }
    return std::make_unique<SubtitleRecognizer>(requests, job.title.palette, titleSectors,
                                                makeReader);
}

// Waits for the OCR to read what the converter was fed, its share of the title as the job's
// progress, then adds its tracks to the output (and writes the sidecar files). A failure leaves
// the output as converted, with the cause as a note. False when a stop ended the reading first:
// the tracks then hold what was read.
bool ConvertEng::addTextTracks(SubtitleRecognizer &recognizer, const QString &output,
                               const TitleChoices &choices)
{
    QStringList notes;
    const auto keepNotes = [this, &notes] {
        for (const QString &note : std::as_const(notes))
            qCWarning(lcEngine, "%s", qUtf8Printable(note));
        std::lock_guard lock(m_hLock);
        if (m_current >= 0)
            m_jobs.at(m_current)->notes += notes;
    };
    bool cutShort = false;
    while (!recognizer.waitUntilRead(kProgressStepMs)) {
        if (m_stopRequested) {
            recognizer.stop();
            cutShort = true;
        }
        std::lock_guard lock(m_hLock);
        if (m_current >= 0)
            m_jobs.at(m_current)->percent = recognizer.percent();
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
            addSideFile(output, side, std::move(sideFile));
        else
            notes << QStringLiteral("%1 could not be written").arg(side);
    }
    ProcessEnd end;
    if (srtFiles.size() == tracks.size() &&
        !rewriteMade(output, textTrackMuxWords(tracks, srtFiles), &end))
        notes << QStringLiteral("The text subtitles could not be added: %1")
                     .arg(end.failure.cause.isEmpty() ? QStringLiteral("the converter failed")
                                                      : end.failure.cause);
    keepNotes();
    return !cutShort;
}
