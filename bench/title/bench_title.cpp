// Measures converting a DVD title through the engine, on a one-title DVD of one minute with two
// audio tracks authored here, with the window's default preset and every audio track:
//   1. the title read through libdvdread and piped to the converter, against the same converter
//      command reading the title file itself, and how far each audio track ends from the pictures;
//   2. the resident memory of this process, which drives the engine, while it converts;
//   3. the time the interlace check adds to the title's conversion;
//   4. on a title of 24 cells whose timestamps restart and whose sound overhangs each cell, the
//      sound against the pictures at the last cell, and the worst chapter mark in pictures.
// Usage: bench_title [repetitions]   (default 3; the figures are printed, not judged)

#include "CellTitles.h"
#include "ConvertEng.h"
#include "DirectRun.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "PresetCatalogue.h"
#include "ProcessFigures.h"
#include "TestEnvironment.h"
#include "TitleOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include <sys/resource.h>

namespace {

TestEnvironment environment;

constexpr double kTitleSeconds = 60;

QList<int> allAudioTracks(const DvdTitle &title)
{
    QList<int> tracks;
    for (qsizetype i = 0; i < title.audio.size(); ++i)
        tracks << int(i);
    return tracks;
}

QString defaultPresetArgs()
{
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    return GetPresetArgs(catalogue, kDefaultCategory, 0);
}

// Processor time of the children that have ended and been collected, in seconds: less disturbed
// than the wall clock by other work on the machine.
double childProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval &time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Timing : RunTiming
{
    double scan = 0;          // seconds until the title's interlace check was decided
    double scanProcessor = 0; // processor seconds of the check's converter run
    double peakResident = 0;  // megabytes of this process
};

// The highest resident size of this process while it lives, sampled every few milliseconds.
class ResidentSampler
{
public:
    ResidentSampler()
        : m_thread([this] {
              while (!m_done) {
                  m_peak = std::max(m_peak.load(), residentMegabytes());
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }
    ~ResidentSampler() { stop(); }
    double stop()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_peak;
    }

private:
    std::atomic<bool> m_done{false};
    std::atomic<double> m_peak{0};
    std::thread m_thread;
};

Timing convertWithEngine(const DvdDisc &disc, const QString &outputFolder, bool check)
{
    ConvertEng engine;
    engine.setOutputFolder(outputFolder);
    engine.setOutputExtension(QStringLiteral("mp4"));
    engine.setConverterArgs(defaultPresetArgs());
    engine.setAutoDeinterlace(check);
    engine.setOverwriteQuestion([](const QString &) { return true; });
    TitleChoices choices;
    choices.audioTracks = allAudioTracks(disc.titles.first());
    engine.addTitle(disc, 0, choices);

    ResidentSampler sampler;
    const double processor = childProcessorSeconds();
    QElapsedTimer elapsed;
    elapsed.start();
    Timing timing;
    engine.start();
    while (engine.state() <= EngineState::Stopping) {
        ConvertJob job;
        if (check && timing.scan == 0 && engine.getCurrentJob(job) && job.scanDecision) {
            timing.scan = elapsed.nsecsElapsed() / 1e9;
            timing.scanProcessor = childProcessorSeconds() - processor;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    timing.wall = elapsed.nsecsElapsed() / 1e9;
    timing.processor = childProcessorSeconds() - processor;
    timing.peakResident = sampler.stop();
    if (engine.jobs().first().outcome != JobOutcome::Succeeded)
        std::printf("  (the engine's conversion failed: %s)\n",
                    qPrintable(engine.jobs().first().error));
    return timing;
}

// How far, in seconds, the audio track that ends furthest from the pictures ends from them.
double audioOffsetAtEnd(const QString &file)
{
    const QJsonObject info = probeJson(file);
    double videoEnd = 0;
    QList<double> audioEnds;
    for (const QJsonValue &value : info.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        const double end = stream.value("start_time").toString().toDouble() +
                           stream.value("duration").toString().toDouble();
        if (stream.value("codec_type").toString() == QLatin1String("video"))
            videoEnd = end;
        else if (stream.value("codec_type").toString() == QLatin1String("audio"))
            audioEnds << end;
    }
    double offset = 0;
    for (double end : audioEnds)
        offset = std::max(offset, std::abs(end - videoEnd));
    return offset;
}

// Section 4: the A/V offset at the last cell and the worst chapter error, on the engine's output.
void measureCells(const QString &work)
{
    constexpr int kCellCount = 24;
    constexpr double kFps = 30000.0 / 1001;
    const QString folder = work + QStringLiteral("/cells");
    const QString out = work + QStringLiteral("/cells-out");
    QDir().mkpath(out);
    const DvdReadResult read = authorCells(folder, QStringLiteral("NTSC"), kCellCount, 0, work)
                                   ? LibDvdStructureReader().read(folder)
                                   : DvdReadResult{};
    if (!read.ok() || read.disc.titles.isEmpty()) {
        std::printf("  the title of cells could not be authored or read\n");
        return;
    }
    convertWithEngine(read.disc, out, false);
    const QString mp4 = out + QLatin1Char('/') + titleOutputName(read.disc.label, 1, "mp4");
    const std::map<int, double> pictures = pictureTimes(mp4);
    const QList<double> bursts = burstStarts(mp4, audioStartTime(mp4));
    const int last = (kCellCount - 1) * kPicturesPerCell;
    if (bursts.size() != kCellCount || !pictures.count(last + kBurstPicture)) {
        std::printf("  the output's cells could not be read (%lld bursts)\n",
                    static_cast<long long>(bursts.size()));
        return;
    }
    std::printf("  A/V at cell %d: %+.1f ms (at cell 1: %+.1f ms)\n", kCellCount,
                (bursts.last() - pictures.at(last + kBurstPicture)) * 1000,
                (bursts.first() - pictures.at(kBurstPicture)) * 1000);
    double worst = 0;
    const QJsonArray chapters = probeJson(mp4).value(QStringLiteral("chapters")).toArray();
    for (qsizetype i = 0; i < chapters.size() && i < kCellCount; ++i) {
        const auto found = pictures.find(int(i) * kPicturesPerCell);
        if (found != pictures.end())
            worst = std::max(
                worst,
                std::abs(chapters.at(i).toObject().value("start_time").toString().toDouble() -
                         found->second) *
                    kFps);
    }
    std::printf("  worst chapter mark: %.1f pictures off its cell's first picture (%lld marks)\n",
                worst, static_cast<long long>(chapters.size()));
}

double converterPeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/dvd");
    const QString out = dir.path() + QStringLiteral("/out");
    QDir().mkpath(out);
    std::printf("Authoring a one-title DVD of %.0f s...\n", kTitleSeconds);
    AuthoredTitle title;
    title.chapterSeconds = {kTitleSeconds};
    title.audioLanguages = {QStringLiteral("en"), QStringLiteral("fr")};
    if (!authorDvd(folder, {{title}}, dir.path())) {
        std::printf("The DVD could not be authored.\n");
        return 1;
    }
    const DvdReadResult read = LibDvdStructureReader().read(folder);
    if (!read.ok() || read.disc.titles.isEmpty()) {
        std::printf("The DVD could not be read: %s\n", qPrintable(read.error));
        return 1;
    }
    const DvdDisc &disc = read.disc;
    const DvdTitle &dvdTitle = disc.titles.first();
    std::printf("Title 1: %.2f s, %lld cells\n", dvdTitle.seconds,
                static_cast<long long>(dvdTitle.cells.size()));

    // The engine's own words for the title, given the title file instead of descriptor 3.
    const QString converter = ConvertEng::makeConverterPath();
    const QString chapters = dir.path() + QStringLiteral("/chapters.txt");
    QFile chapterFile(chapters);
    if (!chapterFile.open(QIODevice::WriteOnly) ||
        chapterFile.write(chapterMetadata(dvdTitle.chapterStarts, dvdTitle.seconds)) < 0)
        return 1;
    chapterFile.close();
    TitleChoices choices;
    choices.audioTracks = allAudioTracks(dvdTitle);
    QStringList direct{QStringLiteral("-y")};
    direct += titleConverterCommand(dvdTitle, choices,
                                    folder + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"), chapters,
                                    ConverterCommand::fromPreset(converter, defaultPresetArgs()),
                                    PictureScan::Progressive)
                  .arguments();
    direct << out + QStringLiteral("/direct.mp4");

    std::printf("\n1. Conversion, engine (libdvdread and pipe) against the converter reading the "
                "title file (%d pairs)\n",
                repetitions);
    QList<double> ratios;
    QList<double> processorRatios;
    QList<double> conversions;
    QList<double> residents;
    for (int i = 0; i < repetitions; ++i) {
        // Alternating which goes first keeps slow drifts of the machine out of the ratio.
        Timing bare;
        Timing engine;
        if (i % 2) {
            engine = convertWithEngine(disc, out, false);
            bare = Timing{runDirectly(converter, direct)};
        } else {
            bare = Timing{runDirectly(converter, direct)};
            engine = convertWithEngine(disc, out, false);
        }
        ratios << engine.wall / bare.wall;
        processorRatios << engine.processor / bare.processor;
        conversions << engine.wall;
        residents << engine.peakResident;
        std::printf("  direct %.2f s, engine %.2f s, ratio %.3f; processor time ratio %.3f\n",
                    bare.wall, engine.wall, ratios.last(), processorRatios.last());
    }
    std::printf("  median processor time ratio engine/direct: %.3f (target at most 1.03)\n",
                median(processorRatios));
    std::printf("  median wall time ratio engine/direct: %.3f\n", median(ratios));
    std::printf("  audio against pictures at the end: engine %.3f s, direct %.3f s\n",
                audioOffsetAtEnd(out + QLatin1Char('/') + titleOutputName(disc.label, 1, "mp4")),
                audioOffsetAtEnd(out + QStringLiteral("/direct.mp4")));

    std::printf("\n2. Resident memory of the process driving the engine while it converts\n");
    std::printf("  peak %.1f MB over the runs (target under 150 MB)\n",
                *std::max_element(residents.begin(), residents.end()));
    std::printf("  (the converter process itself peaked at %.1f MB)\n", converterPeakMegabytes());

    std::printf("\n3. Interlace check per title, against the conversion without it (%d runs)\n",
                repetitions);
    QList<double> scans;
    QList<double> scanProcessors;
    QList<double> added;
    QList<double> processors;
    for (int i = 0; i < repetitions; ++i) {
        const Timing checked = convertWithEngine(disc, out, true);
        const Timing plain = convertWithEngine(disc, out, false);
        scans << checked.scan;
        scanProcessors << checked.scanProcessor;
        added << checked.wall - plain.wall;
        conversions << plain.wall;
        processors << plain.processor;
        std::printf("  check %.2f s (processor %.2f s); conversion with it %.2f s, without %.2f s "
                    "(processor %.2f s)\n",
                    checked.scan, checked.scanProcessor, checked.wall, plain.wall, plain.processor);
    }
    const double conversion = median(conversions);
    std::printf("  median check %.2f s = %.1f%% of the %.2f s conversion (target under 3%%)\n",
                median(scans), 100 * median(scans) / conversion, conversion);
    std::printf("  median processor time of the check %.2f s = %.1f%% of the conversion's %.2f s\n",
                median(scanProcessors), 100 * median(scanProcessors) / median(processors),
                median(processors));
    std::printf("  median wall time added %.2f s = %.1f%%\n", median(added),
                100 * median(added) / conversion);

    // What the check costs at the least: the converter's own start, and the same check reading
    // the title file from its middle.
    QList<double> starts;
    QList<double> bareScans;
    const QString file = folder + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
    for (int i = 0; i < repetitions; ++i) {
        starts << runDirectly(converter,
                              {QStringLiteral("-hide_banner"), QStringLiteral("-version")})
                      .wall;
        bareScans << runDirectly(converter, scanCheckArguments(file, dvdTitle.seconds / 2)).wall;
    }
    std::printf("  for comparison: the converter starting and ending %.2f s; the check run on "
                "the title file directly %.2f s\n",
                median(starts), median(bareScans));

    std::printf("\n4. A title of 24 cells whose timestamps restart, each cell's sound %.0f ms "
                "longer than its pictures\n",
                kOverhang * 1000);
    measureCells(dir.path());
    return 0;
}
