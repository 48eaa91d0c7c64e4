// Makes the fuzzers' seed corpora and the template disc image into the folder given: discs
// authored as the tests author them, their information files, windows of their packs, their
// navigation, MP4 files converted from a title, journals and command lines.

#include "BlackBars.h"
#include "DvdFixture.h"
#include "DvdReadLog.h"
#include "DvdStructureReader.h"
#include "FuzzInputs.h"
#include "LibDvdNavigation.h"
#include "LibDvdSectorSource.h"
#include "PictureScan.h"
#include "PlayerDiscs.h"
#include "QueueJournal.h"
#include "RunJournal.h"
#include "SubpictureGatherer.h"
#include "TitleCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <dvdread/ifo_read.h>

#include <cstdio>

namespace {

constexpr int kWindowSectors = 32;

QString outputFolder;

bool writeSeed(const QString &target, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(outputFolder + QLatin1Char('/') + target);
    QFile file(outputFolder + QLatin1Char('/') + target + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool fail(const char *what)
{
    std::fprintf(stderr, "fuzz_seeds: %s failed\n", what);
    return false;
}

// The template disc: menus with buttons, commands and two title sets.
QString templateContents()
{
    return QStringLiteral(
        "<vmgm><fpc>jump menu 1;</fpc><menus><pgc entry=\"title\">"
        "<button name=\"1\">jump title 2;</button><button name=\"2\">jump title 3;</button>"
        "<vob file=\"{menu}\"/><post>jump title 1;</post></pgc></menus></vmgm>"
        "<titleset><menus><pgc entry=\"root\"><vob file=\"{short}\"/><post>jump title 1;</post>"
        "</pgc></menus><titles><video format=\"ntsc\"/>"
        "<pgc><vob file=\"{trailer}\"/><post>call vmgm menu entry title;</post></pgc>"
        "<pgc><pre>g1=3;</pre><vob file=\"{e1}\"/><vob file=\"{e2}\"/>"
        "<post>if (g1 == 3) jump title 1;</post></pgc></titles></titleset>"
        "<titleset><titles><video format=\"ntsc\"/>"
        "<pgc><vob file=\"{film}\" chapters=\"0,1\"/></pgc></titles></titleset>");
}

// The information files of a disc, each cut or padded to its size in the template.
QByteArray infoFiles(const QString &disc, const QString &templateDisc)
{
    QByteArray bytes;
    for (const QString &name : templateInfoFiles()) {
        const QString path = QStringLiteral("/VIDEO_TS/") + name;
        QByteArray file = readFile(disc + path);
        file.resize(QFileInfo(templateDisc + path).size(), '\0');
        bytes += file;
    }
    return bytes;
}

bool isSubpicturePack(const QByteArray &sector)
{
    return sector.size() >= 24 && sector.mid(14, 4) == QByteArray("\x00\x00\x01\xbd", 4) &&
           (uchar(sector.at(23 + uchar(sector.at(22)))) & 0xe0) == 0x20;
}

// Windows of a title's sectors, each a title of one cell over them: its start, and where its
// first subpicture is.
QList<TitleInput> titleWindows(const QString &disc, const DvdTitle &title)
{
    LibDvdSectorSource source(disc, title.titleSet);
    if (!source.error().isEmpty() || title.cells.isEmpty())
        return {};
    const uint32_t first = title.cells.first().firstSector;
    const uint32_t last = title.cells.last().lastSector;
    QList<uint32_t> starts = {first};
    QByteArray sector(kDvdSectorSize, '\0');
    for (uint32_t at = first; at <= last; ++at) {
        if (source.read(at, 1, reinterpret_cast<unsigned char *>(sector.data())) &&
            isSubpicturePack(sector)) {
            starts.append(std::max(first, at - 4));
            break;
        }
    }
    QList<TitleInput> windows;
    for (uint32_t start : starts) {
        if (last < start)
            continue;
        TitleInput input;
        input.title = title;
        const int count = int(std::min<uint32_t>(kWindowSectors, last - start + 1));
        input.sectors.resize(qsizetype(count) * kDvdSectorSize);
        if (!source.read(start, count, reinterpret_cast<unsigned char *>(input.sectors.data())))
            continue;
        DvdCell cell = title.cells.first();
        cell.firstSector = 0;
        cell.lastSector = uint32_t(count - 1);
        input.title.cells = {cell};
        windows.append(input);
    }
    return windows;
}

bool writeDiscSeeds(const QString &name, const QString &disc, const QString &templateDisc)
{
    if (!writeSeed(QStringLiteral("dvd_structure"), name, infoFiles(disc, templateDisc)))
        return fail("writing the information files");
    const DvdReadResult read = LibDvdStructureReader().read(disc);
    if (!read.ok())
        return fail("reading an authored disc");
    int window = 0;
    for (const DvdTitle &title : read.disc.titles) {
        for (const TitleInput &input : titleWindows(disc, title)) {
            const QByteArray bytes = writeTitleInput(input);
            const QString seed = QStringLiteral("%1-%2").arg(name).arg(++window);
            // The pack fuzzer takes the parts' sizes first: one part of 4, one of 1 sector.
            if (!writeSeed(QStringLiteral("title_reader"), seed, bytes) ||
                !writeSeed(QStringLiteral("pack_rewriting"), seed,
                           QByteArray("\x01\x04\x01", 3) + bytes))
                return fail("writing the windows of a title");
        }
    }
    dvd_reader_t *dvd = openDvd(disc);
    ifo_handle_t *vmg = dvd ? ifoOpen(dvd, 0) : nullptr;
    if (!vmg)
        return fail("opening an authored disc");
    NavigationInput input;
    input.navigation = readDiscNavigation(dvd, *vmg, {}, read.disc);
    input.filmSeconds = 3;
    ifoClose(vmg);
    DVDClose(dvd);
    // No general registers and no commands of their own come first.
    return writeSeed(QStringLiteral("navigation"), name,
                     QByteArray(33, '\0') + writeNavigationInput(input));
}

bool makeMp4Seeds(const QString &title, const QString &work)
{
    const QList<std::pair<QString, QStringList>> files = {
        {"plain.mp4", {}},
        {"faststart.mp4", {"-movflags", "+faststart"}},
        {"fragmented.mp4", {"-movflags", "+frag_keyframe+empty_moov"}},
    };
    for (const auto &[name, options] : files) {
        const QString path = work + QLatin1Char('/') + name;
        QProcess converter;
        converter.start(ffmpegProgram(),
                        QStringList{"-nostdin", "-v", "error", "-y", "-i", title, "-t", "0.4", "-s",
                                    "64x48", "-c:v", "mpeg4", "-c:a", "aac", "-b:a", "32k"} +
                            options + QStringList{path});
        if (!converter.waitForFinished(60000) || converter.exitCode() != 0 ||
            !writeSeed(QStringLiteral("mp4_facts"), name, readFile(path)))
            return fail("making an MP4 file");
    }
    return true;
}

// MP4 files with the title's subtitle track kept, the movie box ahead of the media and behind it.
bool makeSubtitleLookSeeds(const QString &title, const QString &work)
{
    for (const QString &name : {QStringLiteral("kept.mp4"), QStringLiteral("kept-faststart.mp4")}) {
        const QString path = work + QLatin1Char('/') + name;
        QStringList arguments = {"-nostdin", "-v",    "error", "-y",  "-i", title,
                                 "-map",     "0:v",   "-map",  "0:s", "-s", "64x48",
                                 "-c:v",     "mpeg4", "-c:s",  "copy"};
        if (name.contains(QLatin1String("faststart")))
            arguments << "-movflags"
                      << "+faststart";
        QProcess converter;
        converter.start(ffmpegProgram(), arguments << path);
        if (!converter.waitForFinished(60000) || converter.exitCode() != 0 ||
            !writeSeed(QStringLiteral("subtitle_look"), name, readFile(path)))
            return fail("making an MP4 file with subtitles");
    }
    return true;
}

// Journal files as they are written now (a run's, a queue's) and as earlier versions wrote them
// (a run's journal alone, a queue's entries under version 1).
bool makeJournalFileSeeds(const RunJournal &titles, const RunJournal &files)
{
    QTemporaryDir work;
    const RunJournalFile runFile(work.filePath(QStringLiteral("run.json")));
    QString error;
    if (!runFile.save(titles, &error))
        return fail("writing a run's journal file");
    QueueEntry copied;
    copied.run = titles;
    copied.copyFirst = true;
    copied.copies.insert(1, QStringLiteral("/home/user/Videos/.FILM-1.vob"));
    copied.existingOutputs.insert(QStringLiteral("FILM - Title 01.mp4"), true);
    QueueEntry failed;
    failed.run = files;
    failed.state = QueueState::Failed;
    failed.cause = QStringLiteral("No space left on device");
    const QByteArray queue = QueueJournal::toJson({copied, failed});
    QJsonObject older = QJsonDocument::fromJson(queue).object();
    older.insert(QStringLiteral("version"), 1);
    const QString target = QStringLiteral("journal_file");
    return writeSeed(target, QStringLiteral("run"), readFile(runFile.path())) &&
           writeSeed(target, QStringLiteral("run-version-1"), titles.toJson()) &&
           writeSeed(target, QStringLiteral("queue"), queue) &&
           writeSeed(target, QStringLiteral("queue-version-1"), QJsonDocument(older).toJson());
}

bool makeJournalSeeds()
{
    RunJournal journal;
    journal.sourcePath = QStringLiteral("/media/disc/FILM.iso");
    journal.label = QStringLiteral("FILM");
    journal.fingerprint = QStringLiteral("00112233445566778899aabbccddeeff");
    journal.outputFolder = QStringLiteral("/home/user/Videos");
    journal.overwrite = OverwritePolicy::Replace;
    JournalEntry done;
    done.title = 1;
    done.preset = QStringLiteral("MPEG-4 Video");
    done.choices.audioTracks = {0, 2};
    done.outcome = JobOutcome::Succeeded;
    JournalEntry stopped = done;
    stopped.title = 2;
    stopped.choices.subtitles = SubtitleMode::Burn;
    stopped.choices.burnTrack = 1;
    stopped.deinterlace = false;
    stopped.outcome = JobOutcome::Pending;
    stopped.partialOutput = QStringLiteral("/home/user/Videos/FILM - Title 02.mp4");
    journal.entries = {done, stopped};
    RunJournal files = journal;
    files.titlesView = false;
    files.fingerprint.clear();
    files.overwrite = OverwritePolicy::Ask;
    JournalEntry file = done;
    file.title = 0;
    file.file = QStringLiteral("/media/disc/VIDEO_TS/VTS_01_1.VOB");
    file.choices.subtitles = SubtitleMode::Keep;
    files.entries = {file};
    return writeSeed(QStringLiteral("run_journal"), QStringLiteral("titles"), journal.toJson()) &&
           writeSeed(QStringLiteral("run_journal"), QStringLiteral("files"), files.toJson()) &&
           makeJournalFileSeeds(journal, files);
}

bool makeCommandLineSeeds()
{
    const QList<QStringList> lines = {
        {"list", "missing-disc", "--all", "--json"},
        {"list", "missing-disc", "--files"},
        {"convert", "missing-disc", "--title", "1,3", "--preset", "MPEG-4 Video", "--audio", "fra",
         "--subtitles", "burn:en", "--deinterlace", "off", "-o", "out", "--overwrite"},
        {"convert", "missing.iso", "--main", "--subtitles=keep", "--output=out", "--no-overwrite"},
        {"convert", "missing-folder", "--files", "--all-titles"},
        {"resume", "--list"},
        {"resume", "2", "--no-overwrite"},
        {"presets"},
        {"--version"},
        {"convert", "--help"},
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!writeSeed(QStringLiteral("command_line"), QString::number(i + 1),
                       writeArguments(lines.at(i))))
            return fail("writing a command line");
    }
    return true;
}

// The subpicture units of the disc's first title with subtitles, with its palette (and scaled by
// 2), and the windows of its packs that hold them, handed over in two parts.
bool makeSubpictureSeeds(const QString &disc)
{
    const DvdReadResult read = LibDvdStructureReader().read(disc);
    int units = 0;
    for (const DvdTitle &title : read.disc.titles) {
        if (title.subtitles.isEmpty())
            continue;
        int window = 0;
        for (const TitleInput &input : titleWindows(disc, title)) {
            ByteWriter split;
            split.put(3 * kDvdSectorSize, 2);
            if (!writeSeed(QStringLiteral("subpicture_gatherer"),
                           QStringLiteral("window-%1").arg(++window),
                           split.bytes() + input.sectors))
                return fail("writing a window of packs");
            SubpictureGatherer gatherer;
            for (const SubpictureUnit &unit : gatherer.gather(input.sectors)) {
                ByteWriter seed;
                seed.put(1, 1);
                for (int i = 0; i < 16; ++i)
                    seed.put(title.palette.value(i), 4);
                seed.put(1, 1);
                seed.append(unit.bytes);
                if (!writeSeed(QStringLiteral("subpicture"), QStringLiteral("unit-%1").arg(++units),
                               seed.bytes()))
                    return fail("writing a subpicture unit");
            }
        }
    }
    return units > 0 || fail("finding a subpicture unit");
}

// A copy of a few sectors of a title in two runs: its index, a zero byte, the copied sectors.
bool makeTitleCopySeeds(const QString &disc, const QString &work)
{
    const DvdReadResult read = LibDvdStructureReader().read(disc);
    if (!read.ok() || read.disc.titles.isEmpty())
        return fail("reading the disc to copy");
    DvdTitle title = read.disc.titles.first();
    const DvdCell cell = title.cells.first();
    DvdCell second = cell;
    title.cells.first().lastSector = cell.firstSector + 3;
    second.firstSector = cell.firstSector + 10;
    second.lastSector = cell.firstSector + 11;
    title.cells << second;
    LibDvdSectorSource source(disc, title.titleSet);
    const QString path = work + QStringLiteral("/copy");
    if (!copyTitle(source, title, 1, path).ok)
        return fail("copying a title");
    return writeSeed(QStringLiteral("title_copy"), QStringLiteral("two-runs"),
                     readFile(path + QStringLiteral(".index")) + QByteArray(1, '\0') +
                         readFile(path));
}

// What the converter prints: describing a title file, its picture and black bar checks, and a
// conversion's status lines.
bool makeConverterOutputSeeds(const QString &title)
{
    const QList<std::pair<QString, QStringList>> runs = {
        {"probe", {"-hide_banner", "-nostdin", "-i", title}},
        {"picture-check", scanCheckArguments(title, 0.5)},
        {"bar-check", barCheckArguments(title)},
        {"conversion",
         {"-nostdin", "-y", "-stats_period", "0.1", "-i", title, "-c:v", "mpeg4", "-f", "null",
          "-"}},
    };
    for (const auto &[name, words] : runs) {
        QProcess converter;
        converter.setProcessChannelMode(QProcess::MergedChannels);
        converter.start(ffmpegProgram(), words);
        if (!converter.waitForFinished(60000))
            return fail("running the converter");
        QByteArray log = converter.readAll();
        log.replace('\r', '\n');
        if (!writeSeed(QStringLiteral("converter_output"), name, log.right(16384)))
            return fail("writing the converter's output");
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    outputFolder = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir work;
    const QString clips = work.path() + QStringLiteral("/clips");
    const QString templateDisc = work.path() + QStringLiteral("/template");
    const QString tracksDisc = work.path() + QStringLiteral("/tracks");
    const QString decoyDisc = work.path() + QStringLiteral("/decoys");
    QDir().mkpath(clips);
    QDir().mkpath(outputFolder);

    AuthoredTitle tracks;
    tracks.chapterSeconds = {2.5};
    tracks.audioLanguages = {QStringLiteral("en"), QStringLiteral("fr")};
    tracks.lateAudioLanguages = {QStringLiteral("de")};
    tracks.subtitleLanguages = {QStringLiteral("en")};
    tracks.lateStart = 0.5;
    AuthoredTitle pal;
    pal.chapterSeconds = {1, 1};
    pal.standard = QStringLiteral("PAL");
    pal.aspect = QStringLiteral("16:9");
    pal.audioLanguages = {QStringLiteral("de")};

    const bool made =
        (makePlayerClips(clips) || fail("making the clips")) &&
        (authorPlayerDisc(templateDisc, templateContents(), clips) ||
         fail("authoring the template disc")) &&
        (makeIsoImage(outputFolder + QStringLiteral("/dvd_structure.iso"), templateDisc,
                      QStringLiteral("FUZZ")) ||
         fail("making the template image")) &&
        (authorPlayerDisc(decoyDisc, decoyDiscContents(), clips) || fail("authoring decoys")) &&
        (scrambleDecoys(decoyDisc) || fail("scrambling decoys")) &&
        (authorDvd(tracksDisc, {{tracks}, {pal}}, work.path()) || fail("authoring tracks")) &&
        writeDiscSeeds(QStringLiteral("template"), templateDisc, templateDisc) &&
        writeDiscSeeds(QStringLiteral("decoys"), decoyDisc, templateDisc) &&
        writeDiscSeeds(QStringLiteral("tracks"), tracksDisc, templateDisc) &&
        makeMp4Seeds(tracksDisc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"), work.path()) &&
        makeSubtitleLookSeeds(tracksDisc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"), work.path()) &&
        makeJournalSeeds() && makeCommandLineSeeds() && makeSubpictureSeeds(tracksDisc) &&
        makeTitleCopySeeds(tracksDisc, work.path()) &&
        makeConverterOutputSeeds(tracksDisc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
    return made ? 0 : 1;
}
