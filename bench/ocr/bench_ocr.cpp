// Measures reading DVD subtitles into text: a program stream with N subtitle pictures of varied
// lines, fonts and sizes authored here with spumux is fed to the recogniser as a conversion feeds
// it, and the time until every subtitle is read gives the events per second. The converter's
// pace on a title of moving test pictures with the window's default preset then gives the share of
// a 60-minute title's conversion that the OCR of a film's 1,500 subtitles would add on 2 cores.
// The character error rate compares the text read with the authored lines. Last, the look for
// forced subtitles reads the same stream through as the window does for a title without any.
// Usage: bench_ocr [subtitles]   (default 500; the figures are printed, not judged)

#include "ConverterDialect.h"
#include "DvdFixture.h"
#include "ForcedSubtitles.h"
#include "OcrModule.h"
#include "PresetCatalogue.h"
#include "SubtitleRecognizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include <sys/resource.h>

namespace {

constexpr double kEventSeconds = 0.3; // each subtitle's time on screen and the gap after it
// The film that the measured figures are scaled up to: these three constants enter only the final
// estimate, not what is authored or timed.
constexpr int kFilmEvents = 1500;
constexpr double kFilmMinutes = 60;
constexpr int kCores = 2;

const QStringList kFonts = {QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                            QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"),
                            QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")};
const QStringList kLines = {QStringLiteral("Where were you last night?"),
                            QStringLiteral("I was at home,\nreading a book."),
                            QStringLiteral("Nobody believes that."),
                            QStringLiteral("Then ask the librarian."),
                            QStringLiteral("We leave at dawn, before the rain."),
                            QStringLiteral("Did you hear what she said\nabout the old house?")};

// Runs a program to its end without a time limit. An empty input or output leaves that stream
// unredirected; a program that cannot start, crashes or returns a non-zero code gives false.
bool run(const QString &program, const QStringList &arguments, const QString &input = QString(),
         const QString &output = QString())
{
    QProcess process;
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// User plus system time in seconds. RUSAGE_SELF covers all threads of this process;
// RUSAGE_CHILDREN covers only children that have ended and been waited for, so it must be read
// after run() has returned.
double processorSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval &time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

QString authoredText(int event)
{
    return kLines.at(event % kLines.size()) + QStringLiteral(" (%1)").arg(event);
}

// A program stream of pictures with count subtitles, one after another.
bool authorSubtitles(const QString &work, int count, const QString &stream)
{
    const QString pictures = work + QStringLiteral("/pictures.mpg");
    // Each event takes 0.6 s, shown and gap together, and the extra second covers the 0.5 s
    // lead-in and leaves a tail. With 500 events the pictures last 301 s, while the last subtitle
    // ends at 300.2 s.
    const double seconds = count * kEventSeconds * 2 + 1;
    // Plain black pictures: quick to make, the subtitles are what counts.
    if (!run(ffmpegProgram(),
             {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
              QStringLiteral("color=c=black:s=720x480:r=30000/1001:d=%1").arg(seconds), "-target",
              "ntsc-dvd", "-f", "dvd", pictures}))
        return false;
    QString events;
    for (int i = 0; i < count; ++i) {
        const QString picture = work + QStringLiteral("/line%1.png").arg(i);
        const QString text = authoredText(i);
        // Fonts repeat every 3 events, sizes every 5 and lines every 6, so a combination returns
        // only after 30 events. Event 7 gets the second font at size 22 + 2 * 2 = 26.
        if (!run(QStringLiteral("convert"),
                 {"-background", "none", "-fill", "white", "-font", kFonts.at(i % kFonts.size()),
                  "-pointsize", QString::number(22 + 2 * (i % 5)), "+antialias", "-gravity",
                  "center", "label:" + text, "-gravity", "south", "-extent", "680x140", "-define",
                  "png:color-type=6", picture}))
            return false;
        // characterErrorRate turns this formula round to find an event's number, so the two must
        // change together. Event 10 starts at 6.5 s and ends at 6.8 s.
        const double start = 0.5 + i * kEventSeconds * 2;
        events += QStringLiteral("<spu start=\"%1\" end=\"%2\" image=\"%3\" xoffset=\"20\" "
                                 "yoffset=\"320\"/>")
                      .arg(start)
                      .arg(start + kEventSeconds)
                      .arg(picture);
    }
    const QString description = work + QStringLiteral("/spu.xml");
    QFile xml(description);
    if (!xml.open(QIODevice::WriteOnly) ||
        xml.write(QStringLiteral("<subpictures format=\"NTSC\"><stream>%1</stream></subpictures>")
                      .arg(events)
                      .toUtf8()) < 0)
        return false;
    // Closing writes out what QFile still buffers; spumux opens the file by name and needs the
    // whole description.
    xml.close();
    // A copy of the environment, so that VIDEO_FORMAT reaches spumux without changing it for this
    // process or the other programs it starts.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("NTSC"));
    QProcess spumux;
    spumux.setProcessEnvironment(environment);
    spumux.setStandardInputFile(pictures);
    spumux.setStandardOutputFile(stream);
    spumux.setStandardErrorFile(QProcess::nullDevice());
    // Subtitle stream 0 is carried in the program stream under the id 0x20, which is the id main
    // gives to both the recogniser and the forced subtitle scan.
    spumux.start(QStringLiteral("spumux"), {QStringLiteral("-s0"), description});
    return spumux.waitForFinished(-1) && spumux.exitCode() == 0;
}

// Counts the fewest insertions, deletions and replacements that turn a into b, keeping one row of
// the table instead of all of it. "cat" against "cut" gives 1; an empty a gives the length of b.
int editDistance(const QString &a, const QString &b)
{
    QList<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // Before it is overwritten, row[j] still holds the value of the row above. It is saved
            // here because the next column needs it as its diagonal, while row[j - 1] already
            // belongs to the current row.
            const int above = row[j];
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The share of the authored characters read wrong, each event read found by its start; an
// event not read counts all its characters.
double characterErrorRate(const QList<TextEvent> &events, int count)
{
    std::map<int, QString> read;
    // Rounding to the nearest event tolerates a start that is off by less than 0.3 s: 6.6 s gives
    // 6.1 / 0.6 = 10.17, hence event 10. If two events round to the same number, the later one in
    // the list replaces the earlier.
    for (const TextEvent &event : events)
        read[int(std::lround((event.start - 0.5) / (kEventSeconds * 2)))] = event.text;
    qint64 errors = 0;
    qint64 characters = 0;
    for (int i = 0; i < count; ++i) {
        const QString authored = authoredText(i);
        const auto found = read.find(i);
        // Text read beyond the authored line counts as errors too, so the rate can exceed 1.
        // Events whose number falls outside 0 to count - 1 are not looked up.
        errors += found == read.end() ? authored.size() : editDistance(found->second, authored);
        characters += authored.size();
    }
    return characters > 0 ? double(errors) / characters : 0;
}

// The stream as the sectors of a title set held in memory.
class StreamSectors final : public SectorSource
{
public:
    explicit StreamSectors(const QByteArray &bytes) : m_bytes(bytes) {}

    bool read(uint32_t sector, int count, unsigned char *buffer) override
    {
        // Widened before multiplying: in 32 bits the byte offset would wrap from sector 2,097,152
        // on, which is 4 GiB at 2,048 bytes a sector.
        const qint64 at = qint64(sector) * kDvdSectorSize;
        const qint64 size = qint64(count) * kDvdSectorSize;
        // A request that runs past the end fails as a whole and leaves the buffer untouched; there
        // are no partial reads.
        if (at + size > m_bytes.size())
            return false;
        std::memcpy(buffer, m_bytes.constData() + at, size);
        return true;
    }
    // The division drops an incomplete sector at the end, so every sector counted can be read in
    // full.
    qint64 sectorCount() const override { return m_bytes.size() / kDvdSectorSize; }

private:
    // A reference, not a copy: the byte array must outlive this object and keep its contents while
    // sectors are read.
    const QByteArray &m_bytes;
};

QString defaultPresetArgs()
{
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    return GetPresetArgs(catalogue, kDefaultCategory, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // Text that is not a number converts to 0 and so becomes 1 subtitle; the 500 apply only when
    // no argument is given.
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 500;
    QTemporaryDir work;
    const QString stream = work.filePath(QStringLiteral("subtitled.mpg"));
    std::printf("authoring %d subtitles...\n", count);
    // Authoring can take long, and redirected output may be buffered, so the message is pushed out
    // first.
    std::fflush(stdout);
    if (!authorSubtitles(work.path(), count, stream)) {
        std::fprintf(stderr, "bench_ocr: the subtitles could not be authored\n");
        return 1;
    }
    QFile file(stream);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray packs = file.readAll();
    // 64 sectors, or 131,072 bytes, at a time; a whole number of sectors keeps each sector within
    // one chunk.
    constexpr qsizetype kChunk = 64 * 2048;

    QString error;
    const MakeTextReader makeReader = loadOcrModule(&error);
    if (!makeReader) {
        std::fprintf(stderr, "bench_ocr: %s\n", qUtf8Printable(error));
        return 1;
    }
    // Started after the module is loaded, so loading stays out of the figures, while setting up
    // the recogniser counts.
    QElapsedTimer clock;
    clock.start();
    const double processorBefore = processorSeconds(RUSAGE_SELF);
    QList<TextEvent> events;
    {
        SubtitleRecognizer recognizer({{0x20, QStringLiteral("en"), false}}, {},
                                      packs.size() / 2048, makeReader);
        for (qsizetype at = 0; at < packs.size(); at += kChunk)
            recognizer.feed(packs.mid(at, kChunk));
        // Feeding can finish before the reading does. The events are taken only once this returns
        // true, however many waits that needs.
        while (!recognizer.waitUntilRead(1000)) {
        }
        // Copied out before the block ends, because the recogniser is destroyed there; its
        // clean-up falls within the measured time.
        events = recognizer.tracks().first().events;
    }
    const double wall = clock.nsecsElapsed() / 1e9;
    const double ocrProcessor = processorSeconds(RUSAGE_SELF) - processorBefore;
    std::printf("OCR: %d of %d subtitles read in %.2f s (%.2f processor seconds): %.1f events/s, "
                "%.1f events per processor second; character error rate %.2f %%\n",
                int(events.size()), count, wall, ocrProcessor, count / wall, count / ocrProcessor,
                100 * characterErrorRate(events, count));

    // The converter on a title of moving test pictures, for its pace in processor seconds per
    // media second.
    const double convertedSeconds = 20;
    const QString pace = work.filePath(QStringLiteral("pace.mpg"));
    if (!makeDvdTitle(pace, convertedSeconds)) {
        std::fprintf(stderr, "bench_ocr: the title to convert could not be made\n");
        return 1;
    }
    QStringList words = {"-nostdin", "-v", "error", "-y", "-i", pace};
    words += converterArgumentWords(ffmpegProgram(), defaultPresetArgs());
    words << work.filePath(QStringLiteral("converted.mp4"));
    // Taken after the title has been made, since the programs run for that may also count as
    // children; the difference below then belongs to the converter alone.
    const double childrenBefore = processorSeconds(RUSAGE_CHILDREN);
    clock.restart();
    if (!run(ffmpegProgram(), words)) {
        std::fprintf(stderr, "bench_ocr: the converter failed\n");
        return 1;
    }
    const double convertWall = clock.nsecsElapsed() / 1e9;
    const double convertProcessor = processorSeconds(RUSAGE_CHILDREN) - childrenBefore;
    // Scales the cost per media second to the film: 10 processor seconds for 20 s of pictures
    // would give 10 / 20 * 60 * 60 = 1,800.
    const double filmProcessor = convertProcessor / convertedSeconds * kFilmMinutes * 60;
    // Film events divided by events per processor second: 500 subtitles read in 25 processor
    // seconds make 20 a second, so 1,500 need 75. Against 1,800 for the conversion that adds 4.17
    // %.
    const double filmOcrProcessor = kFilmEvents / (count / ocrProcessor);
    std::printf("converter: %.0f s of pictures in %.1f s (%.1f processor seconds, %.1fx real "
                "time)\n",
                convertedSeconds, convertWall, convertProcessor, convertedSeconds / convertWall);
    std::printf("a %.0f-minute title: conversion about %.0f s on %d cores; OCR of %d subtitles "
                "%.1f processor seconds: %.2f %% added when both share the cores\n",
                kFilmMinutes, filmProcessor / kCores, kCores, kFilmEvents, filmOcrProcessor,
                100.0 * filmOcrProcessor / filmProcessor);

    StreamSectors sectors(packs);
    DvdTitle title;
    title.subtitles = {{QStringLiteral("en"), 0x20}};
    // One cell from sector 0 to the last sector, which is inclusive and hence sectorCount() - 1,
    // so the scan has the whole stream before it.
    title.cells = {{1, 0, uint32_t(sectors.sectorCount() - 1), 0, 0, false, 0, 0}};
    const std::atomic<bool> stop{false};
    // The sectors come from memory, so the figure holds the scan and the copying of sectors but no
    // disc access. The stop flag stays false throughout, so nothing here asks the scan to end
    // early.
    const double scanBefore = processorSeconds(RUSAGE_SELF);
    const bool forced = !forcedSubtitleStreams(sectors, title, stop).isEmpty();
    const double scanProcessor = processorSeconds(RUSAGE_SELF) - scanBefore;
    const double megabytes = packs.size() / 1e6;
    std::printf("forced subtitles looked for through %.0f MB (%s found): %.3f processor seconds, "
                "%.0f MB per processor second besides the reading\n",
                megabytes, forced ? "some" : "none", scanProcessor, megabytes / scanProcessor);
    return 0;
}
