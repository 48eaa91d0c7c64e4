// The cover of a converted title: a frame of it (or the user's picture) embedded in the MP4 and,
// with library naming, written beside it as its poster through the same placement as the MP4.

#include "ConvertEng.h"

#include "CoverPicture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

// Returns an open, uniquely named file, or null when none could be created. It is opened at once
// because the name is settled only then, and it is deleted with its pointer, so the pointer must
// outlive every run that uses the name.
std::unique_ptr<QTemporaryFile> temporaryPicture()
{
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/orvex-cover-XXXXXX.jpg"));
    return file->open() ? std::move(file) : nullptr;
}

// A file that is missing, unreadable or empty gives an empty array alike, so callers test only for
// that.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Works on the made file before it is placed, through up to three converter runs. A failure is
// logged and leaves the title without its cover; it does not fail the job.
void ConvertEng::addCover(const TitleJob &job, const QString &output)
{
    const CoverChoice &cover = job.choices.cover;
    if (cover.source == CoverChoice::Source::None)
        return;
    const std::unique_ptr<QTemporaryFile> picture = temporaryPicture();
    const std::unique_ptr<QTemporaryFile> frames = temporaryPicture();
    if (!picture || !frames) {
        logActivity(QStringLiteral("The cover could not be made: no temporary file"));
        return;
    }
    m_checking = true; // a stop after the conversion leaves the title whole, cover and all
    ProcessEnd end;
    if (cover.source == CoverChoice::Source::File) {
        runProcess(coverPictureArguments(cover.file, picture->fileName()), nullptr, &end);
    } else {
        const CoverSampling sampling = coverSampling(outputFacts(m_made->path()).seconds);
        bool keyframesOnly = true;
        runProcess(coverSampleArguments(m_made->path(), sampling, frames->fileName(), true),
                   nullptr, &end);
        // Sampling keyframes alone may yield no picture, so the sampling is repeated without that
        // limit. keyframesOnly records which pass counted, as the index found below refers to the
        // frames of that pass.
        if (contentOf(frames->fileName()).isEmpty()) {
            keyframesOnly = false;
            runProcess(coverSampleArguments(m_made->path(), sampling, frames->fileName(), false),
                       nullptr, &end);
        }
        // A negative index falls back to the first sample.
        const int index = std::max(0, coverFrameIndex(contentOf(frames->fileName())));
        runProcess(coverFrameArguments(m_made->path(), sampling, index, picture->fileName(),
                                       keyframesOnly),
                   nullptr, &end);
    }
    // Reset ahead of the early return below; left set, it would make later converter runs ignore a
    // stop.
    m_checking = false;
    const QByteArray jpeg = contentOf(picture->fileName());
    // end holds the result of the last run, the one that writes the picture; a failed sampling run
    // shows only through its empty file.
    if (end.exitCode != 0 || jpeg.isEmpty()) {
        logActivity(QStringLiteral("The cover could not be made from %1")
                        .arg(cover.source == CoverChoice::Source::File
                                 ? cover.file
                                 : QStringLiteral("the title")));
        return;
    }
    if (!rewriteMade(output, coverEmbedWords(picture->fileName()), &end))
        logActivity(QStringLiteral("The cover could not be added to the file"));
    // The poster is written from the bytes in memory, even when embedding them failed.
    if (!cover.posterPath.isEmpty())
        placePoster(jpeg, m_outputFolder + QLatin1Char('/') + cover.posterPath);
}

// An existing poster is the user's (or an earlier disc's) choice: it is kept.
void ConvertEng::placePoster(const QByteArray &jpeg, const QString &path)
{
    OutputFile poster(path);
    // Returning here keeps an incomplete picture from being placed under the poster's name.
    if (!poster.write(jpeg)) {
        logActivity(
            QStringLiteral("The poster %1 could not be written: %2").arg(path, poster.error()));
        return;
    }
    // False means do not replace. Unlike side files, a poster whose name is taken gets no numbered
    // name.
    const OutputFile::Placed placed = poster.place(path, false);
    if (placed == OutputFile::Placed::Taken)
        logActivity(QStringLiteral("The poster %1 was there already and is kept").arg(path));
    else if (placed == OutputFile::Placed::Failed)
        logActivity(
            QStringLiteral("The poster %1 could not be written: %2").arg(path, poster.error()));
}
