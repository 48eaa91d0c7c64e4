// Measures soft telecined film on a DVD authored here (pictures coded once at 23.976 fps and
// flagged to repeat fields, each carrying its number): a film title of 40 s in four chapters and
// a title of film, 29.97 fps video and film again, 20 s each.
//   1. each title converted at the source's 29.97 fps, at 23.976 fps and at a variable rate:
//      pictures, repeats and drops against the authored ones, the worst chapter mark, and which
//      of these the picture check chooses;
//   2. the processor time of the picture check (the flags read from the cells, and the
//      converter's look at the pictures) against the conversion's.
// Usage: bench_film   (the figures are printed, not judged)

#include "ConvertEng.h"
#include "ConverterCommand.h"
#include "ConverterDialect.h"
#include "DirectRun.h"
#include "DvdStructureReader.h"
#include "FilmFixture.h"
#include "LibDvdSectorSource.h"
#include "PresetCatalogue.h"
#include "SectionPictureFlags.h"
#include "SoftTelecine.h"
#include "TestEnvironment.h"
#include "TitleArguments.h"
#include "TitleOutput.h"
#include "TitleStream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

TestEnvironment environment;

QList<FilmSection> sections(const QList<QPair<bool, int>> &kinds)
{
    QList<FilmSection> result;
    int number = 0;
    for (const auto &[film, pictures] : kinds) {
        result.append({film, pictures, number});
        number += pictures;
    }
    return result;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The title as the engine feeds it to the converter.
bool writeTitleStream(const QString &source, const DvdTitle &title, const QString &path)
{
    LibDvdSectorSource sectors(source, title.titleSet);
    TitleStream stream(sectors, title);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (QByteArray packs = stream.next(); !packs.isEmpty(); packs = stream.next())
        file.write(packs);
    return true;
}

// How many pictures the mark lands from the first picture of its section, at worst.
int worstChapterError(const QList<NumberedPicture> &pictures, const QList<double> &starts,
                      const QList<FilmSection> &authored)
{
    int worst = 0;
    for (qsizetype c = 0; c < starts.size() && c < authored.size(); ++c) {
        int shown = -1;
        for (const NumberedPicture &picture : pictures) {
            if (picture.seconds <= starts.at(c) + 0.001)
                shown = picture.number;
        }
        worst = std::max(worst, std::abs(shown - authored.at(c).firstNumber));
    }
    return worst;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/dvd");
    const QList<QList<FilmSection>> titles = {
        sections({{true, 240}, {true, 240}, {true, 240}, {true, 239}}),
        sections({{true, 480}, {false, 600}, {true, 480}}),
    };
    std::printf(
        "Authoring a DVD of soft telecined film (40 s) and of film, video, film (60 s)...\n");
    if (!authorFilmDvd(folder, titles, dir.path())) {
        std::printf("The DVD could not be authored.\n");
        return 1;
    }
    const DvdReadResult read = LibDvdStructureReader().read(folder);
    if (!read.ok() || read.disc.titles.size() != titles.size()) {
        std::printf("The DVD could not be read: %s\n", qPrintable(read.error));
        return 1;
    }
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    const QString converter = ConvertEng::makeConverterPath();
    const ConverterCommand preset =
        ConverterCommand::fromPreset(converter, GetPresetArgs(catalogue, kDefaultCategory, 0));
    const QList<QPair<PictureScan, const char *>> modes = {
        {PictureScan::Progressive, "29.97 fps (before)"},
        {PictureScan::SoftTelecined, "23.976 fps"},
        {PictureScan::FilmAndVideo, "variable rate"},
    };

    for (qsizetype t = 0; t < titles.size(); ++t) {
        const DvdTitle &title = read.disc.titles.at(t);
        int authored = 0;
        for (const FilmSection &section : titles.at(t))
            authored += section.pictures;
        std::printf("\nTitle %lld: %.2f s, %lld cells, %d pictures authored\n",
                    static_cast<long long>(t + 1), title.seconds,
                    static_cast<long long>(title.cells.size()), authored);

        const double flagsStart = ownProcessorSeconds();
        LibDvdSectorSource sectors(folder, title.titleSet);
        const QList<PictureFlagCounts> flags =
            SectionPictureFlags::read(sectors, title, 1, nullptr);
        const double flagsProcessor = ownProcessorSeconds() - flagsStart;
        const PictureScan decision = withSoftFilm(PictureScan::Progressive, flags);
        std::printf("  the check decides: %s\n", qPrintable(scanName(decision)));

        const QString stream = dir.path() + QStringLiteral("/title%1.mpg").arg(t + 1);
        const QString chapters = dir.path() + QStringLiteral("/chapters%1").arg(t + 1);
        if (!writeTitleStream(folder, title, stream) ||
            !writeFile(chapters, chapterMetadata(title.chapterStarts, title.seconds)))
            return 1;
        TitleChoices choices;
        choices.audioTracks = {0};
        double conversionProcessor = 0;
        for (const auto &[mode, name] : modes) {
            const QString output = dir.path() + QStringLiteral("/out%1.mp4").arg(t + 1);
            const RunTiming run = runDirectly(
                converter, QStringList{QStringLiteral("-y")} +
                               titleConverterCommand(title, choices, stream, chapters, preset, mode)
                                   .arguments() +
                               QStringList{output});
            if (mode == decision)
                conversionProcessor = run.processor;
            const QList<NumberedPicture> pictures = readNumberedPictures(output);
            const PictureTally tally = tallyPictures(pictures);
            std::printf("  %-19s %5d pictures, %5d of %d authored, %4d repeated, %4d dropped, "
                        "worst chapter mark %d pictures off%s\n",
                        name, tally.pictures, tally.unique, authored, tally.repeats, tally.drops,
                        worstChapterError(pictures, title.chapterStarts, titles.at(t)),
                        mode == decision ? "   <- chosen" : "");
        }

        const RunTiming look =
            runDirectly(converter, scanCheckArguments(stream, title.seconds / 2));
        const double check = look.processor + flagsProcessor;
        std::printf("  processor time of the picture check %.3f s (flags %.4f s, the converter's "
                    "look %.3f s) = %.1f%% of the conversion's %.2f s\n",
                    check, flagsProcessor, look.processor, 100 * check / conversionProcessor,
                    conversionProcessor);
    }
    return 0;
}
