// Measures the engine against the converter run directly, on a DVD title of one minute:
//   1. a conversion through the engine against the same converter command run directly;
//   2. the time from a stop request to the runner's end;
//   3. the engine's probe of a title against a bare "ffmpeg -i".
// Usage: bench_engine [repetitions]   (default 3; the figures are printed, not judged)

#include "ConvertEng.h"
#include "ConverterDialect.h"
#include "DirectRun.h"
#include "DvdFixture.h"
#include "PresetCatalogue.h"
#include "ProcessFigures.h"
#include "TestEnvironment.h"
#include "TitleFileProbes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Every measurement builds a fresh engine or probe object, configures it before the clock starts,
// starts it and then polls until its background work has ended. All three parts work on the same
// generated title and the same converter program, so that the figures differ only by what the
// engine adds. The conversions and stops write into one output folder, and the extra titles for
// the probes are put beside the source only once those are done.
TestEnvironment environment;

constexpr double kTitleSeconds = 60;
// The link names built in main leave one digit for the title number, so this can be at most 9
// without changing their pattern.
constexpr int kProbeTitles = 5;

QString firstMpeg4PresetArgs()
{
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    return GetPresetArgs(catalogue, kDefaultCategory, 0);
}

using Timing = RunTiming;

// Relies on the order of EngineState: Stopping and the values before it count as running, those
// after it as ended. A state added to the enum must go on the right side. The 1 ms poll bounds
// what the waiting adds to a timing.
void waitForRunner(const ConvertEng &engine)
{
    while (engine.state() <= EngineState::Stopping)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// One job converting source into outputFolder with the first MPEG-4 preset, replacing the output.
void prepareConversion(ConvertEng &engine, const QString &source, const QString &outputFolder)
{
    engine.setOutputFolder(outputFolder);
    engine.setOutputExtension(QStringLiteral("mp4"));
    engine.setConverterArgs(firstMpeg4PresetArgs());
    // Repeated runs meet the output of the run before, and nobody is there to answer.
    engine.setOverwriteQuestion([](const QString &) { return true; });
    engine.addFile(source);
}

Timing convertWithEngine(const QString &source, const QString &outputFolder)
{
    ConvertEng engine;
    prepareConversion(engine, source, outputFolder);
    // The processor time is a running total, so the run's share is the difference between this
    // reading and the one after the wait.
    const double processor = childProcessorSeconds();
    QElapsedTimer elapsed;
    elapsed.start();
    engine.start();
    waitForRunner(engine);
    const Timing timing{elapsed.nsecsElapsed() / 1e9, childProcessorSeconds() - processor};
    if (engine.jobs().first().outcome != JobOutcome::Succeeded)
        std::printf("  (the engine's conversion failed)\n");
    return timing;
}

double stopLatency(const QString &source, const QString &outputFolder)
{
    ConvertEng engine;
    prepareConversion(engine, source, outputFolder);
    engine.start();
    // getCurrentJob fills job only once there is one, and the || keeps percent from being read
    // before that. Waiting for 5 percent makes sure that the stop hits a converter at work and not
    // one that is still starting.
    for (ConvertJob job; !engine.getCurrentJob(job) || job.percent < 5;)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // A stop request arrives at any moment of the poll period.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::rand() % 300));
    QElapsedTimer elapsed;
    elapsed.start();
    engine.requestStop();
    waitForRunner(engine);
    return elapsed.nsecsElapsed() / 1e9;
}

double probeWithEngine(const QString &folder)
{
    TitleFileProbes probes;
    probes.addFolder(QStringLiteral(".VOB"), folder);
    QElapsedTimer elapsed;
    elapsed.start();
    probes.start();
    while (!probes.hasEnded())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The probes run as one batch, so the batch time is divided by the number of files to compare
    // with one bare run. With five titles, the 10 ms poll adds at most about 2 ms to each.
    return elapsed.nsecsElapsed() / 1e9 / double(probes.files().size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString titles = dir.path() + QStringLiteral("/VIDEO_TS");
    const QString source = titles + QStringLiteral("/VTS_01_1.VOB");
    const QString out = dir.path() + QStringLiteral("/out");
    QDir().mkpath(out);
    std::printf("Making a DVD title of %.0f s...\n", kTitleSeconds);
    if (!makeDvdTitle(source, kTitleSeconds)) {
        std::printf("FFmpeg could not make the title.\n");
        return 1;
    }

    const QString converter = ConvertEng::makeConverterPath();
    // Without -y the converter would not overwrite direct.mp4 unasked from the second round on.
    // The preset words are the ones the engine is given, so both sides do the same encoding.
    QStringList direct{QStringLiteral("-y"), QStringLiteral("-i"), source};
    direct += converterArgumentWords(converter, firstMpeg4PresetArgs());
    direct << out + QStringLiteral("/direct.mp4");

    std::printf("\n1. Conversion, engine against the converter run directly (%d pairs)\n",
                repetitions);
    QList<double> ratios;
    QList<double> overheads;
    QList<double> processorRatios;
    for (int i = 0; i < repetitions; ++i) {
        // Alternating which goes first keeps slow drifts of the machine out of the ratio.
        Timing bare;
        Timing engine;
        if (i % 2) {
            engine = convertWithEngine(source, out);
            bare = runDirectly(converter, direct);
        } else {
            bare = runDirectly(converter, direct);
            engine = convertWithEngine(source, out);
        }
        // Each ratio is taken within its pair and the median comes afterwards, so a slow spell
        // that covers both runs largely cancels out. A direct run of 40 s and an engine run of 41
        // s give a ratio of 1.025 and an overhead of 1 s.
        ratios << engine.wall / bare.wall;
        overheads << engine.wall - bare.wall;
        processorRatios << engine.processor / bare.processor;
        std::printf("  direct %.2f s, engine %.2f s, ratio %.3f; processor time ratio %.3f\n",
                    bare.wall, engine.wall, ratios.last(), processorRatios.last());
    }
    std::printf("  median ratio engine/direct: %.3f (target at most 1.03)\n", median(ratios));
    std::printf("  median time the engine adds: %.2f s (its duration probe included)\n",
                median(overheads));
    std::printf("  median processor time ratio engine/direct: %.3f\n", median(processorRatios));

    // The latency depends on where in the poll period the request falls, so at least five stops
    // are made even with the default of 3 repetitions.
    const int stops = std::max(5, repetitions);
    std::printf("\n2. Stop request to the runner's end (%d stops)\n", stops);
    QList<double> latencies;
    for (int i = 0; i < stops; ++i) {
        latencies << stopLatency(source, out);
        std::printf("  %.3f s\n", latencies.last());
    }
    std::printf("  median: %.3f s (target at most 0.6 s)\n", median(latencies));

    // The other titles are links to the first, so that every probe reads the same cached file.
    QStringList probed{source};
    for (int i = 2; i <= kProbeTitles; ++i) {
        probed << titles + QStringLiteral("/VTS_0%1_1.VOB").arg(i);
        QFile::link(source, probed.last());
    }
    const int probes = std::max(5, repetitions);
    std::printf("\n3. Probe per title, engine against a bare \"ffmpeg -i\" (%d rounds of %d "
                "titles)\n",
                probes, kProbeTitles);
    QList<double> probeRatios;
    for (int i = 0; i < probes; ++i) {
        double bare = 0;
        // The bare runs go one after another and their sum is divided by the same five titles,
        // which gives a mean per title like the one probeWithEngine returns.
        for (const QString &title : std::as_const(probed))
            bare += runDirectly(converter, {QStringLiteral("-i"), title}).wall;
        bare /= kProbeTitles;
        const double engine = probeWithEngine(titles);
        probeRatios << engine / bare;
        std::printf("  bare %.3f s, engine %.3f s, ratio %.3f\n", bare, engine, engine / bare);
    }
    std::printf("  median ratio engine/bare: %.3f (target at most 1.1)\n", median(probeRatios));
    return 0;
}
