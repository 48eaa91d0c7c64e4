// Measures what the check of a converted file adds to its conversion: a title of one minute is
// converted through the engine with the default preset, and the check as the engine makes it
// (the MP4 output read in-process, the converter's run only for files that do not read so) is
// timed on its own.
// Usage: bench_outputcheck [repetitions]   (default 3; the figures are printed, not judged)

#include "ConvertEng.h"
#include "DvdFixture.h"
#include "EngineConverter.h"
#include "JobOutputCheck.h"
#include "OutputCheck.h"
#include "PresetCatalogue.h"
#include "ProcessFigures.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

TestEnvironment environment;

constexpr double kTitleSeconds = 60;

// Converts source with the default preset through the engine, the check included; the seconds
// it took, or -1 when the conversion did not pass.
double convert(const QString &source, const QString &outputFolder)
{
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    ConvertEng engine;
    engine.setOutputFolder(outputFolder);
    engine.setOutputExtension(GetPresetExtension(catalogue, kDefaultCategory, 0));
    engine.setConverterArgs(GetPresetArgs(catalogue, kDefaultCategory, 0));
    engine.setOverwriteQuestion([](const QString &) { return true; });
    engine.addFile(source);
    QElapsedTimer elapsed;
    elapsed.start();
    engine.start();
    while (engine.state() <= EngineState::Stopping)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const ConvertJob job = engine.jobs().first();
    if (job.outcome != JobOutcome::Succeeded) {
        std::printf("  the conversion did not pass: %s\n", qPrintable(job.error));
        return -1;
    }
    return elapsed.nsecsElapsed() / 1e9;
}

// The check as the engine makes it: the output's facts, then judged.
double check(const QString &output)
{
    const std::atomic<EngineState> idle{EngineState::Idle};
    EngineConverter converter(ConvertEng::makeConverterPath(), nullptr, idle);
    QElapsedTimer elapsed;
    elapsed.start();
    const QString problem =
        outputProblem(convertedFileFacts(converter, output), kTitleSeconds, true);
    const double seconds = elapsed.nsecsElapsed() / 1e9;
    if (!problem.isEmpty())
        std::printf("  the check found: %s\n", qPrintable(problem));
    return seconds;
}

// The converter's check of the output, for comparison: what a file of another format costs here.
double converterCheck(const QString &output)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QProcess converter;
    converter.start(ConvertEng::makeConverterPath(), outputCheckArguments(output));
    converter.waitForFinished();
    return elapsed.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
    const QString out = dir.path() + QStringLiteral("/out");
    QDir().mkpath(out);
    std::printf("Making a DVD title of %.0f s...\n", kTitleSeconds);
    if (!makeDvdTitle(source, kTitleSeconds)) {
        std::printf("FFmpeg could not make the title.\n");
        return 1;
    }
    const QString output = out + QStringLiteral("/VTS_01_1.mp4");

    std::printf("\nOutput check against the conversion of the title, default preset (%d runs)\n",
                repetitions);
    QList<double> shares;
    QList<double> checks;
    QList<double> bare;
    QList<double> processorShares;
    for (int i = 0; i < repetitions; ++i) {
        const double convertingProcessor = processorSeconds();
        const double conversion = convert(source, out);
        if (conversion < 0)
            return 1;
        const double checkingProcessor = processorSeconds();
        checks << check(output);
        const double checkProcessor = processorSeconds() - checkingProcessor;
        processorShares << checkProcessor / (checkingProcessor - convertingProcessor) * 100;
        bare << converterCheck(output);
        shares << checks.last() / conversion * 100;
        std::printf("  conversion %.2f s, check %.2f ms (the converter's: %.3f s): %.3f %%; "
                    "processor time %.4f s: %.3f %%\n",
                    conversion, checks.last() * 1000, bare.last(), shares.last(), checkProcessor,
                    processorShares.last());
    }
    std::printf(
        "  median check: %.2f ms per title, %.3f %% of the conversion (target under 1 %%)\n",
        median(checks) * 1000, median(shares));
    std::printf("  median check of the output by the converter: %.3f s\n", median(bare));
    std::printf("  median processor time of the check against the conversion's: %.3f %%\n",
                median(processorShares));
    return 0;
}
