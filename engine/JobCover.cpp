/*
 * Makes a JPEG cover for a converted title, embeds it in the made file and can also write it
 * beside the output as a poster. addCover drives the steps: coverPicture gives the bytes,
 * rewriteMade swaps in a copy of job.made that carries them, and placePoster writes the same bytes
 * out. An empty byte array stands for failure on the way, and failures end in the activity log,
 * not in the job's outcome.
 */
#include "JobCover.h"

#include "CoverPicture.h"
#include "EngineConverter.h"
#include "JobConversion.h"
#include "JobOutputCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

// The file is open under a unique name when returned, and null comes back when it could not be
// made. It is deleted with its pointer, so the caller must hold it for as long as a converter run
// uses the name.
std::unique_ptr<QTemporaryFile> temporaryPicture()
{
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/orvex-cover-XXXXXX.jpg"));
    return file->open() ? std::move(file) : nullptr;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The JPEG of the cover: the user's picture, or the first frame worth showing from a tenth of
// the title on; empty when the converter could not make it.
QByteArray coverPicture(JobContext &job, const CoverChoice &cover)
{
    const std::unique_ptr<QTemporaryFile> picture = temporaryPicture();
    const std::unique_ptr<QTemporaryFile> frames = temporaryPicture();
    if (!picture || !frames)
        return {};
    ProcessEnd end;
    if (cover.source == CoverChoice::Source::File) {
        job.converter.run(coverPictureArguments(cover.file, picture->fileName()), nullptr, &end);
        return end.exitCode == 0 ? contentOf(picture->fileName()) : QByteArray();
    }
    const QString made = job.made->path();
    const CoverSampling sampling = coverSampling(convertedFileFacts(job.converter, made).seconds);
    bool keyframesOnly = true;
    job.converter.run(coverSampleArguments(made, sampling, frames->fileName(), true), nullptr,
                      &end);
    // An empty frames file means the key frame run gave nothing to choose from, so the sample is
    // taken again without that limit. keyframesOnly has to match the run that filled the file,
    // because the index found in it is handed on together with that flag.
    if (contentOf(frames->fileName()).isEmpty()) {
        keyframesOnly = false;
        job.converter.run(coverSampleArguments(made, sampling, frames->fileName(), false), nullptr,
                          &end);
    }
    // A negative index becomes 0, so the final run still asks for the first sampled frame.
    const int index = std::max(0, coverFrameIndex(contentOf(frames->fileName())));
    job.converter.run(
        coverFrameArguments(made, sampling, index, picture->fileName(), keyframesOnly), nullptr,
        &end);
    return end.exitCode == 0 ? contentOf(picture->fileName()) : QByteArray();
}

// An existing poster is the user's (or an earlier disc's) choice: it is kept.
void placePoster(JobContext &job, const QByteArray &jpeg, const QString &path)
{
    OutputFile poster(path);
    // With false an existing file is not replaced but reported as Taken; a failed write skips the
    // placement and counts as Failed.
    const OutputFile::Placed placed =
        poster.write(jpeg) ? poster.place(path, false) : OutputFile::Placed::Failed;
    if (placed == OutputFile::Placed::Taken)
        job.logActivity(QStringLiteral("The poster %1 was there already and is kept").arg(path));
    else if (placed == OutputFile::Placed::Failed)
        job.logActivity(
            QStringLiteral("The poster %1 could not be written: %2").arg(path, poster.error()));
}

} // namespace

void addCover(JobContext &job, const TitleJob &title, const QString &output)
{
    const CoverChoice &cover = title.choices.cover;
    if (cover.source == CoverChoice::Source::None || !job.made)
        return;
    // A stop after the conversion leaves the title whole, cover and all.
    const QByteArray jpeg = job.converter.unstopped([&] { return coverPicture(job, cover); });
    if (jpeg.isEmpty()) {
        job.logActivity(QStringLiteral("The cover could not be made from %1")
                            .arg(cover.source == CoverChoice::Source::File
                                     ? cover.file
                                     : QStringLiteral("the title")));
        return;
    }
    // The files coverPicture worked with were deleted when it returned, so the bytes are written
    // out again for the converter to open by name. Without the flush some could still sit in the
    // buffer.
    const std::unique_ptr<QTemporaryFile> picture = temporaryPicture();
    ProcessEnd end;
    if (!picture || picture->write(jpeg) != jpeg.size() || !picture->flush() ||
        !rewriteMade(job, output, coverEmbedWords(picture->fileName()), &end))
        job.logActivity(QStringLiteral("The cover could not be added to the file"));
    // The poster needs only the bytes in memory, so it is written even when embedding failed.
    if (!cover.posterPath.isEmpty())
        placePoster(job, jpeg, job.settings.outputFolder + QLatin1Char('/') + cover.posterPath);
}
