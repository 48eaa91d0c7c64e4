// Measures titles converted side by side against one after another: a DVD of four titles of a
// minute each (authored here, as an ISO image) is converted with the window's default preset by
// `orvex-dvd2mp4 convert --jobs 1` and `--jobs auto`, then by the window's queue with one title at
// a time and with its automatic setting. For each: the wall time, the processor time of the
// converters, the cores that kept busy on average, and whether the files match those of one
// after another (names, streams, lengths). The target on a machine of 8 cores or more: auto in
// at most 0.6 of the wall time of one at a time. Usage: bench_jobs [title seconds] (default 60;
// the figures are printed, not judged)

#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "ProcessFigures.h"
#include "QueueRunner.h"
#include "TestEnvironment.h"
#include "TitleShares.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

TestEnvironment environment;

constexpr int kTitles = 4;

struct Measured
{
    double wallSeconds = 0;
    double processorSeconds = 0;
    bool ok = false;
};

// Each file of the folder by name, with its streams and its length to a tenth of a second.
QStringList filesOf(const QString &folder)
{
    QStringList facts;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QJsonObject info = probeJson(folder + QLatin1Char('/') + name);
        QStringList streams;
        for (const QJsonValue &stream : info.value(QStringLiteral("streams")).toArray())
            streams << stream.toObject().value(QStringLiteral("codec_name")).toString();
        facts << QStringLiteral("%1 [%2] %3 s")
                     .arg(name, streams.join(QLatin1Char(',')))
                     .arg(formatDuration(info), 0, 'f', 1);
    }
    return facts;
}

Measured convertOnConsole(const QString &image, const QString &out, const QString &jobs)
{
    QElapsedTimer wall;
    const double before = childProcessorSeconds();
    wall.start();
    QProcess tool;
    tool.start(QStringLiteral(ORVEX_CLI_PROGRAM),
               {QStringLiteral("convert"), image, QStringLiteral("--all-titles"),
                QStringLiteral("-o"), out, QStringLiteral("--jobs"), jobs});
    const bool ended = tool.waitForFinished(-1);
    Measured measured;
    measured.wallSeconds = wall.elapsed() / 1000.0;
    measured.processorSeconds = childProcessorSeconds() - before;
    measured.ok = ended && tool.exitCode() == 0;
    if (!measured.ok)
        std::fprintf(stderr, "%s", tool.readAllStandardError().constData());
    return measured;
}

QueueEntry entryFor(const QString &image, const QString &out)
{
    const DvdReadResult read = LibDvdStructureReader().read(image);
    QueueEntry entry;
    entry.run.sourcePath = image;
    entry.run.label = read.disc.label;
    entry.run.fingerprint = read.disc.fingerprint;
    entry.run.outputFolder = out;
    entry.copyFirst = false;
    for (const DvdTitle &title : read.disc.titles) {
        JournalEntry wanted;
        wanted.title = title.number;
        wanted.preset = QStringLiteral("H.264 - looks like the DVD (recommended)");
        wanted.choices.audioTracks = {0};
        wanted.crop = true; // as convert does with a Recommended preset
        entry.run.entries << wanted;
    }
    return entry;
}

Measured convertInQueue(const QString &image, const QString &out, int atOnce)
{
    QDir().mkpath(out);
    ConversionQueue queue;
    const int id = queue.add(entryFor(image, out));
    QueueRunner runner(queue);
    runner.setTitlesAtOnce(atOnce);
    QElapsedTimer wall;
    const double before = childProcessorSeconds();
    wall.start();
    runner.start();
    while (runner.isRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Measured measured;
    measured.wallSeconds = wall.elapsed() / 1000.0;
    measured.processorSeconds = childProcessorSeconds() - before;
    measured.ok = queue.entry(id)->state == QueueState::Done;
    if (!measured.ok)
        std::fprintf(stderr, "bench_jobs: the queue's entry failed: %s\n",
                     qPrintable(queue.entry(id)->cause));
    return measured;
}

void print(const char *what, const Measured &measured, const Measured &oneAtATime, bool sameFiles)
{
    std::printf("%-34s %7.1f s wall %8.1f s processor %5.1f cores  %.2f of one at a time%s%s\n",
                what, measured.wallSeconds, measured.processorSeconds,
                measured.processorSeconds / measured.wallSeconds,
                measured.wallSeconds / oneAtATime.wallSeconds, measured.ok ? "" : "  FAILED",
                sameFiles ? "" : "  OTHER FILES");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
    QTemporaryDir work;
    AuthoredTitle title;
    title.chapterSeconds = {seconds / 2, seconds / 2};
    title.hissingSound = true;
    const QString folder = work.filePath(QStringLiteral("dvd"));
    const QString image = work.filePath(QStringLiteral("FOUR.iso"));
    if (!authorDvd(folder, {AuthoredTitleSet(kTitles, title)},
                   work.filePath(QStringLiteral("w"))) ||
        !makeIsoImage(image, folder, QStringLiteral("FOUR"))) {
        std::fprintf(stderr, "bench_jobs: the disc could not be authored\n");
        return 1;
    }
    const int cores = QThread::idealThreadCount();
    std::printf("%d titles of %.0f s, %d cores: auto converts %d at once\n", kTitles, seconds,
                cores, automaticTitlesAtOnce());

    const QString one = work.filePath(QStringLiteral("cli-1"));
    const QString autoOut = work.filePath(QStringLiteral("cli-auto"));
    const Measured cliOne = convertOnConsole(image, one, QStringLiteral("1"));
    const Measured cliAuto = convertOnConsole(image, autoOut, QStringLiteral("auto"));
    const QStringList files = filesOf(one);
    print("convert --jobs 1", cliOne, cliOne, true);
    print("convert --jobs auto", cliAuto, cliOne, filesOf(autoOut) == files);

    const QString queueOne = work.filePath(QStringLiteral("queue-1"));
    const QString queueAuto = work.filePath(QStringLiteral("queue-auto"));
    const Measured inQueueOne = convertInQueue(image, queueOne, 1);
    const Measured inQueueAuto = convertInQueue(image, queueAuto, 0);
    print("queue, one title at a time", inQueueOne, inQueueOne, filesOf(queueOne) == files);
    print("queue, titles at once automatic", inQueueAuto, inQueueOne, filesOf(queueAuto) == files);
    for (const QString &file : files)
        std::printf("  %s\n", qPrintable(file));
    return 0;
}
