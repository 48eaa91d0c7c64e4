// convert names the titles of authored discs for a media library and tags them, as ffprobe reads
// them back; list suggests a name; a resumed run names its titles as the run did.

#include "DvdFixture.h"
#include "PlayerDiscs.h"
#include "RunJournal.h"
#include "TestEnvironment.h"
#include "ToolRun.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

// Nothing below refers to this object by name. It works by being constructed before main runs, and
// so before a test starts the tool.
TestEnvironment environment;

// In milliseconds, so 300000 is five minutes. It covers a whole run of several titles, both in
// convert() and in the resumed run.
constexpr int kConversionTimeoutMs = 300000;

// Puts the subcommand in front, so that a test gives only the source and the options. The exit
// status and both outputs come back unjudged, and the tests check them.
ToolRun convert(const QStringList &arguments)
{
    return runTool(QStringList{QStringLiteral("convert")} + arguments, kConversionTimeoutMs);
}

// The files under folder, as paths inside it, sorted.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Hidden files are listed too, so a temporary file left behind by a run would break the exact
    // comparisons of the tests. Folders themselves are not reported, only the files in them.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order, while the tests compare whole lists. The sort goes by
    // character code, which puts capitals first: "Show S02E07.mp4" comes before "folder.jpg", and
    // "My Film (2003).mp4" before "extras/".
    files.sort();
    return files;
}

// Reads the tags of the container, not those of a stream. A missing level of the JSON turns into
// an empty object, so a file that cannot be probed fails at the comparison of a tag. Tag values
// arrive as strings, even numbers, and have to be read with toString().
QJsonObject formatTags(const QString &path)
{
    return probeJson(path).value("format").toObject().value("tags").toObject();
}

// Gives one entry for each stream of the type, in stream order. A stream without a handler_name
// adds an empty string, so the size of the list is also the number of such streams.
QStringList streamTitles(const QString &path, const QString &type)
{
    QStringList titles;
    for (const QJsonValue &stream : probeJson(path).value("streams").toArray()) {
        if (stream["codec_type"].toString() == type)
            titles << stream["tags"]["handler_name"].toString();
    }
    return titles;
}

// Returns true only when ffmpeg ended within a minute with exit code 0. The output is handed over
// even after a failure, so a caller that ignores the result may get an empty or partial picture.
// -nostdin keeps ffmpeg from waiting for input, and -y from asking about an existing file.
bool runFfmpeg(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(ffmpegProgram(), QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    // The exit code means something only once the process has finished, hence the order of the two
    // conditions.
    const bool ran = process.waitForFinished(60000) && process.exitCode() == 0;
    if (output)
        *output = process.readAllStandardOutput();
    return ran;
}

// A file that cannot be opened reads as empty, the same as a file without content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The attached picture of an MP4 as the converter reads it back; empty without one.
QByteArray coverOf(const QString &mp4)
{
    for (const QJsonValue &stream : probeJson(mp4).value("streams").toArray()) {
        if (stream["disposition"]["attached_pic"].toInt() != 1)
            continue;
        QByteArray picture;
        // The index ffprobe reports counts the streams of the whole file, so it fits the map as it
        // is: index 2 becomes "0:2", stream 2 of the first input. Copying the stream returns the
        // picture as stored, without encoding it again.
        runFfmpeg({"-i", mp4, "-map", QStringLiteral("0:%1").arg(stream["index"].toInt()), "-c",
                   "copy", "-f", "image2pipe", "-"},
                  &picture);
        return picture;
    }
    return {};
}

// The picture's mean brightness, 0 to 255.
double meanBrightness(const QByteArray &picture)
{
    // ffmpeg reads the picture by file name, so it needs a real file. QTemporaryFile deletes it
    // when the function returns.
    QTemporaryFile file;
    // No picture counts as black. The result 0 then fails the tests' lower limits instead of
    // needing a case of its own.
    if (picture.isEmpty() || !file.open() || file.write(picture) != picture.size())
        return 0;
    // The write may still sit in QFile's buffer, and the other process would then read a file cut
    // short.
    file.flush();
    QByteArray grey;
    // Scaled to 32 by 24 pixels with one grey byte each, a picture gives 768 bytes, whatever its
    // own size and format.
    runFfmpeg({"-i", file.fileName(), "-vf", "scale=32:24,format=gray", "-f", "rawvideo", "-"},
              &grey);
    double sum = 0;
    // char may be signed, and a white pixel of 255 would then count as -1. The cast keeps the sum
    // in the range 0 to 255 per pixel.
    for (const char c : std::as_const(grey))
        sum += static_cast<unsigned char>(c);
    return grey.isEmpty() ? 0 : sum / double(grey.size());
}

} // namespace

class LibraryCliTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test skips the test functions when a check in initTestCase fails, so they can rely on
        // both discs being there. The clips are made before the discs, which are authored with the
        // same work folder.
        QVERIFY(m_work.isValid());
        QVERIFY(makePlayerClips(m_work.path()));
        m_series = m_work.filePath(QStringLiteral("Series"));
        // The folder's name is part of the test: the expected name "My Film" and the year 2003 can
        // be found in it.
        m_film = m_work.filePath(QStringLiteral("MY_FILM_2003"));
        QVERIFY(authorPlayerDisc(m_series, seriesDiscContents(), m_work.path()));
        QVERIFY(authorPlayerDisc(m_film, decoyDiscContents(), m_work.path()));
    }

    void listSuggestsAName()
    {
        const ToolRun series = runTool({"list", m_series, "--json"});
        QCOMPARE(series.status, 0);
        const QJsonObject suggested =
            QJsonDocument::fromJson(series.out.toUtf8()).object().value("suggestedName").toObject();
        QCOMPARE(suggested.value("layout").toString(), QStringLiteral("series"));
        QCOMPARE(suggested.value("name").toString(), QStringLiteral("Series"));
        // Without anything to go by in the name, season and first episode are expected to start at
        // 1.
        QCOMPARE(suggested.value("season").toInt(), 1);
        QCOMPARE(suggested.value("firstEpisode").toInt(), 1);

        const ToolRun film = runTool({"list", m_film, "--json"});
        const QJsonObject named =
            QJsonDocument::fromJson(film.out.toUtf8()).object().value("suggestedName").toObject();
        // Expected from MY_FILM_2003: underscores become spaces, the capitals become "My Film",
        // and the trailing 2003 moves out of the name into the year.
        QCOMPARE(named.value("layout").toString(), QStringLiteral("film"));
        QCOMPARE(named.value("name").toString(), QStringLiteral("My Film"));
        QCOMPARE(named.value("year").toInt(), 2003);
    }

    void aSeriesDiscGivesNumberedEpisodes()
    {
        const QString out = m_work.filePath(QStringLiteral("series-out"));
        const ToolRun run = convert(
            {m_series, "--series", "Show", "--season", "2", "--first-episode", "5", "-o", out});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        // Numbering starts at the given episode, so titles 1, 2 and 3 become 5, 6 and 7. The
        // disc's fourth title plays those three in a row and must not add a file. The picture
        // belongs to the season's folder, not to an episode.
        QCOMPARE(filesUnder(out),
                 (QStringList{"Show/Season 02/Show S02E05.mp4", "Show/Season 02/Show S02E06.mp4",
                              "Show/Season 02/Show S02E07.mp4", "Show/Season 02/folder.jpg"}));
        // Title 2 is a telling one to look at: its episode is 5 + 1 = 6, which differs from both
        // the title number and the season.
        const QString sixth = out + QStringLiteral("/Show/Season 02/Show S02E06.mp4");
        const QJsonObject tags = formatTags(sixth);
        QCOMPARE(tags.value("title").toString(), QStringLiteral("Show S02E06"));
        QCOMPARE(tags.value("show").toString(), QStringLiteral("Show"));
        QCOMPARE(tags.value("season_number").toString(), QStringLiteral("2"));
        QCOMPARE(tags.value("episode_sort").toString(), QStringLiteral("6"));
        QCOMPARE(tags.value("media_type").toString(), QStringLiteral("10"));
        const QStringList audio = streamTitles(sixth, QStringLiteral("audio"));
        QCOMPARE(audio.size(), 1);
        QVERIFY2(audio.first().endsWith(QStringLiteral(", AAC stereo")), qPrintable(audio.first()));
    }

    void aFilmDiscGivesTheFilmAndItsExtras()
    {
        const QString out = m_work.filePath(QStringLiteral("film-out"));
        // Title 3 is the one the disc plays: the film.
        const ToolRun run = convert({m_film, "--film", "", "--title", "1,3", "-o", out});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        // Title 3 takes the film's own name, while title 1 goes into the extras folder and keeps
        // its title number.
        QCOMPARE(filesUnder(out), (QStringList{"My Film (2003)/My Film (2003).mp4",
                                               "My Film (2003)/extras/My Film - Title 01.mp4",
                                               "My Film (2003)/poster.jpg"}));
        const QString mp4 = out + QStringLiteral("/My Film (2003)/My Film (2003).mp4");
        const QJsonObject film = formatTags(mp4);
        QCOMPARE(film.value("title").toString(), QStringLiteral("My Film"));
        QCOMPARE(film.value("date").toString(), QStringLiteral("2003"));
        QCOMPARE(film.value("media_type").toString(), QStringLiteral("9"));
        // Tags of a series must be absent from a film, not merely empty.
        QVERIFY(!film.contains("show") && !film.contains("episode_sort"));
        const QJsonObject extra =
            formatTags(out + QStringLiteral("/My Film (2003)/extras/My Film - Title 01.mp4"));
        QCOMPARE(extra.value("title").toString(), QStringLiteral("My Film - Title 01"));

        // The cover: an attached picture of the film, not black, as the poster beside it is.
        const QByteArray cover = coverOf(mp4);
        // Checked apart from the brightness, since a missing cover also measures 0 and would look
        // like a black one.
        QVERIFY(!cover.isEmpty());
        QVERIFY2(meanBrightness(cover) > 40, qPrintable(QString::number(meanBrightness(cover))));
        QVERIFY(meanBrightness(readAll(out + "/My Film (2003)/poster.jpg")) > 40);
    }

    void aPosterThereIsKeptAndCoversCanBeChosen()
    {
        const QString out = m_work.filePath(QStringLiteral("poster-out"));
        QVERIFY(QDir().mkpath(out + QStringLiteral("/Mine")));
        QFile mine(out + QStringLiteral("/Mine/poster.jpg"));
        QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("my own picture") > 0);
        mine.close();
        const ToolRun kept = convert({m_film, "--film", "Mine", "--main", "-o", out});
        QVERIFY2(kept.status == 0, qPrintable(kept.out + kept.err));
        QCOMPARE(readAll(mine.fileName()), QByteArray("my own picture"));
        QVERIFY(!coverOf(out + QStringLiteral("/Mine (2003)/Mine (2003).mp4")).isEmpty());

        // "none" has to hold in both places: no picture inside the MP4 and no poster file beside
        // it.
        const ToolRun none =
            convert({m_film, "--film", "Bare", "--main", "--cover", "none", "-o", out});
        QVERIFY2(none.status == 0, qPrintable(none.out + none.err));
        QVERIFY(coverOf(out + QStringLiteral("/Bare (2003)/Bare (2003).mp4")).isEmpty());
        QVERIFY(!QFileInfo::exists(out + QStringLiteral("/Bare (2003)/poster.jpg")));

        // A picture of the user's own, here a white one, on a plain name.
        const QString white = m_work.filePath(QStringLiteral("white.png"));
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "color=c=white:s=64x48", "-frames:v", "1", white}));
        const ToolRun chosen = convert({m_film, "--main", "--cover", white, "-o", out});
        QVERIFY2(chosen.status == 0, qPrintable(chosen.out + chosen.err));
        // Without --film the output keeps the plain name of label and title number, and --main
        // picks title 3. White measures 255 in grey; the limit of 250 leaves room for small losses
        // on the way into the MP4.
        QVERIFY(meanBrightness(coverOf(out + QStringLiteral("/MY_FILM_2003 - Title 03.mp4"))) >
                250);
    }

    void aTemplateStaysInsideTheOutputFolder()
    {
        const QString out = m_work.filePath(QStringLiteral("template-out"));
        const ToolRun run =
            convert({m_series, "--title", "2", "--series", "A/B", "--season", "0", "--name",
                     "../../{label}/{show} {season}x{episode}", "-o", out});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        // The leading "../../" is dropped and {label} becomes the folder "Series". The slash in
        // "A/B" turns into "_", so a value cannot open a folder of its own. Season 0 is written
        // "00", and title 2 becomes episode "02".
        QCOMPARE(filesUnder(out), (QStringList{"Series/A_B 00x02.mp4", "Series/folder.jpg"}));
        QCOMPARE(QDir(m_work.path()).entryList({"A_B*"}), QStringList());
    }

    void namingOptionsAreChecked_data()
    {
        // The column names and types must match the QFETCH calls of the test. The reason is only a
        // fragment of the message, so the rest of its wording may change without breaking a row.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("reason");
        QTest::newRow("season without series")
            << QStringList{"--season", "1"} << "--season and --first-episode go with --series";
        QTest::newRow("series without season")
            << QStringList{"--series", "Show"} << "--series needs --season N";
        QTest::newRow("film and series")
            << QStringList{"--film", "A", "--series", "B", "--season", "1"} << "exclude each other";
        QTest::newRow("bad year") << QStringList{"--film", "A", "--year", "03"} << "--year takes";
        QTest::newRow("unknown field")
            << QStringList{"--name", "{director}"} << "{director} is not a field";
        QTest::newRow("title files") << QStringList{"--files", "--film", "A"} << "--files keeps";
    }

    void namingOptionsAreChecked()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, reason);
        const ToolRun run = convert(QStringList{m_series} + options);
        // Status 2 stands for options that were refused; the reason is expected in the error
        // output.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    }

    // An interrupted run's journal keeps its naming: the titles still to do are named by it.
    void aResumedRunKeepsTheNames()
    {
        // The journal is written by hand, which gives a known state without having to interrupt a
        // real run.
        RunJournal journal;
        // resume gets no arguments below, so source, output folder and naming have to come from
        // here. An absolute path does not depend on the folder the tool is started in.
        journal.sourcePath = QFileInfo(m_series).absoluteFilePath();
        journal.label = QStringLiteral("Series");
        journal.outputFolder = m_work.filePath(QStringLiteral("resumed"));
        journal.naming.layout = LibraryNaming::Layout::Series;
        journal.naming.name = QStringLiteral("Show");
        journal.naming.season = 3;
        for (int title = 1; title <= 3; ++title) {
            JournalEntry entry;
            entry.title = title;
            entry.preset = QStringLiteral("H.264 - small file");
            entry.choices.audioTracks = {0};
            // Title 1 counts as done, titles 2 and 3 are still to do.
            entry.outcome = title == 1 ? JobOutcome::Succeeded : JobOutcome::Pending;
            journal.entries << entry;
        }
        // The folder need not exist before a first run. mkpath also succeeds when it is already
        // there.
        QVERIFY(QDir().mkpath(RunJournalFile::folder()));
        QString error;
        QVERIFY2(RunJournalFile(RunJournalFile::folder() + QStringLiteral("/run-named.json"))
                     .save(journal, &error),
                 qPrintable(error));
        const ToolRun run = runTool({"resume"}, kConversionTimeoutMs);
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        // Title 1 gets no file, yet its number stays taken: titles 2 and 3 become E02 and E03, not
        // E01 and E02.
        QCOMPARE(filesUnder(journal.outputFolder),
                 (QStringList{"Show/Season 03/Show S03E02.mp4", "Show/Season 03/Show S03E03.mp4",
                              "Show/Season 03/folder.jpg"}));
        QCOMPARE(formatTags(journal.outputFolder + "/Show/Season 03/Show S03E03.mp4")
                     .value("episode_sort")
                     .toString(),
                 QStringLiteral("3"));
    }

private:
    // Holds clips, discs and results, and is deleted with the test object. The converting tests
    // use output folders of their own, so the exact file lists do not mix.
    QTemporaryDir m_work;
    QString m_series;
    QString m_film;
};

// Runs without a display, on a QCoreApplication. The moc file has to be included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(LibraryCliTest)
#include "tst_librarycli.moc"
