// Measures the check for scrambled (CSS) packs that comes before each title's conversion, on a
// one-title DVD of one minute with two audio tracks authored here, read as a DVD folder and as an
// ISO image; the title set is opened once, as the engine opens it.
// Usage: bench_scramblecheck [repetitions]   (default 50; the figures are printed, not judged)

#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "LibDvdSectorSource.h"
#include "ProcessFigures.h"
#include "ScrambleCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

void measure(const char *what, const QString &source, int repetitions)
{
    const DvdReadResult read = LibDvdStructureReader().read(source);
    if (!read.ok()) {
        std::printf("%s: cannot be read: %s\n", what, qPrintable(read.error));
        return;
    }
    const DvdTitle &title = read.disc.titles.first();
    LibDvdSectorSource sectors(source, title.titleSet);
    QList<double> times;
    bool scrambled = false;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        scrambled = titleIsScrambled(sectors, title) || scrambled;
        times << timer.nsecsElapsed() / 1e6;
    }
    std::printf("%s: first %.3f ms, median %.3f ms, slowest %.3f ms over %d checks%s "
                "(target under 10 ms)\n",
                what, times.first(), median(times), *std::max_element(times.begin(), times.end()),
                repetitions, scrambled ? " (found scrambled packs)" : "");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/dvd");
    const QString image = dir.path() + QStringLiteral("/dvd.iso");
    std::printf("Authoring a one-title DVD of 60 s with two audio tracks...\n");
    AuthoredTitle title;
    title.chapterSeconds = {60};
    title.audioLanguages = {QStringLiteral("en"), QStringLiteral("fr")};
    if (!authorDvd(folder, {{title}}, dir.path()) ||
        !makeIsoImage(image, folder, QStringLiteral("BENCH_DVD"))) {
        std::printf("The DVD could not be authored.\n");
        return 1;
    }
    std::printf("Scrambling check of title 1 (%d places of %d sectors):\n", kScrambleSamples,
                kScrambleSampleSectors);
    measure("  DVD folder", folder, repetitions);
    measure("  ISO image ", image, repetitions);
    return 0;
}
