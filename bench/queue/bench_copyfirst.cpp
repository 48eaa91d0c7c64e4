// Measures reading a title first: on a one-title DVD of one minute authored here at a DVD's full
// rate (pictures of moving noise), as an ISO image, the time the source is busy while the title is
// read into a copy, against the time the title's conversion from that copy takes with the window's
// default preset. Usage: bench_copyfirst [repetitions]   (default 3; the figures are printed, not
// judged)

#include "ConvertEng.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "LibDvdSectorSource.h"
#include "PresetCatalogue.h"
#include "TestEnvironment.h"
#include "TitleCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Kept at file scope, so it is constructed before main runs and outlives everything main creates.
TestEnvironment environment;

constexpr double kTitleSeconds = 60;
// What an 8x DVD drive reads in a second: 8 times 1.385 MB/s.
constexpr double kDriveBytesPerSecond = 8 * 1.385e6;

// Takes the list by value, so sorting leaves the caller's run order alone. With an even count it
// returns the upper of the two middle values: four runs give index 2, the third smallest. The list
// must not be empty.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Converts the disc's first title from the copy through a fresh engine and returns the wall time
// in seconds, from just before start() until the engine is seen to have ended. A failed conversion
// is reported, yet its time is still returned and enters the median.
double convertFromCopy(const DvdDisc &disc, const QString &copy, const QString &outputFolder)
{
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    ConvertEng engine;
    engine.setOutputFolder(outputFolder);
    engine.setOutputExtension(QStringLiteral("mp4"));
    engine.setConverterArgs(GetPresetArgs(catalogue, kDefaultCategory, 0));
    // Each repetition converts the same title into the same folder, so a question about an
    // existing file is answered yes here and no run waits for a person.
    engine.setOverwriteQuestion([](const QString &) { return true; });
    // The engine's sectors come from the copy whatever source it names. The path is captured by
    // reference, which holds because this function waits for the run to end before it returns.
    engine.setSectorSources([&copy](const QString &, int, QString *) {
        return std::make_unique<CopiedTitleSectors>(copy);
    });
    TitleChoices choices;
    choices.audioTracks = {0};
    engine.addTitle(disc, 0, choices);
    QElapsedTimer elapsed;
    elapsed.start();
    engine.start();
    // Relies on the order of EngineState: values up to Stopping count as a run still going. The 5
    // ms sleep bounds how finely the end is timed.
    while (engine.state() <= EngineState::Stopping)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (engine.jobs().first().outcome != JobOutcome::Succeeded)
        std::printf("  (the conversion failed: %s)\n", qPrintable(engine.jobs().first().error));
    return elapsed.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is no number, and max raises that to 1, so the medians below have
    // at least one value.
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("dvd"));
    const QString image = dir.filePath(QStringLiteral("bench.iso"));
    AuthoredTitle authored;
    authored.chapterSeconds = {kTitleSeconds};
    authored.busyPictures = true;
    if (!authorDvd(folder, {{authored}}, dir.path()) || !QDir().mkpath(dir.filePath("out")) ||
        !makeIsoImage(image, folder, QStringLiteral("BENCH"))) {
        std::printf("the test DVD could not be authored\n");
        return 1;
    }
    const DvdReadResult read = LibDvdStructureReader().read(image);
    if (!read.ok())
        return 1;
    const DvdTitle &title = read.disc.titles.first();

    QList<double> reads;
    QList<double> conversions;
    qint64 bytes = 0;
    for (int i = 0; i < repetitions; ++i) {
        const QString copy = newCopyPath(dir.path(), title.number);
        QElapsedTimer elapsed;
        // Started before the source is constructed, so opening the image counts as time the source
        // is busy.
        elapsed.start();
        LibDvdSectorSource sectors(image, title.titleSet);
        const TitleCopyResult copied = copyTitle(sectors, title, 1, copy);
        reads << elapsed.nsecsElapsed() / 1e9;
        if (!copied.ok) {
            std::printf("the copy failed: %s\n", qPrintable(copied.error));
            return 1;
        }
        // Read before removeCopy deletes the file; the last run's size is the one used for the
        // drive estimate.
        bytes = QFileInfo(copy).size();
        conversions << convertFromCopy(read.disc, copy, dir.filePath(QStringLiteral("out")));
        removeCopy(copy);
        std::printf("run %d: read %.3f s, conversion %.2f s, ratio %.4f\n", i + 1, reads.last(),
                    conversions.last(), reads.last() / conversions.last());
    }
    // A computed time, not a measured one: a copy of 66.48 MB at 11.08 MB/s would take 6 s.
    const double drive = bytes / kDriveBytesPerSecond;
    std::printf("A %.0f-second title of %.1f MB, %d repetitions (medians):\n", kTitleSeconds,
                bytes / 1e6, repetitions);
    std::printf("  source busy (the image read into a copy): %.3f s\n", median(reads));
    std::printf("  conversion from the copy, default preset: %.2f s\n", median(conversions));
    std::printf("  source busy / conversion: %.4f (target at most 0.15)\n",
                median(reads) / median(conversions));
    std::printf("  the same read from an 8x DVD drive (%.1f MB/s): %.2f s, ratio %.3f\n",
                kDriveBytesPerSecond / 1e6, drive, drive / median(conversions));
    return 0;
}
