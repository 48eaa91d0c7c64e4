/*
 * Runs the built command-line tool as a child process and checks its exit status, its two output
 * streams, the files it leaves and the run journals it keeps. Small DVDs are authored once before
 * the first test, and most conversions of these go through the real converter; tests that need
 * exact timing or staged failures use a build with a fake converter, which takes its orders from
 * the text inside the title files. Status 2 stands for refused arguments, 1 for a source or run
 * that failed, and 128 plus a signal's number for a stopped run. The tests share one work folder
 * and one data folder, so a test that leaves an interrupted run behind has to remove its journal,
 * because later tests count the journals on disk.
 */
#include "DvdFixture.h"
#include "OrvexVersion.h"
#include "RunJournal.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

namespace {

// The data folder of the tool's runs (converter scripts) lies in a temporary folder.
TestEnvironment environment;

// Four minutes. The limit covers real conversions, and also resume runs and fake-converter runs,
// which would otherwise use runTool's own default.
constexpr int kConversionTimeoutMs = 240000;

// The title numbers of a table's rows.
QList<int> listedNumbers(const QString &table)
{
    QList<int> numbers;
    for (const QString &line : table.split(QLatin1Char('\n'))) {
        // Dropping three characters removes the star that can stand before a row. From " *     1
        // 1  00:00:12         3" the fields "1", "1", "00:00:12" and "3" remain, so the title
        // number comes first with or without a star.
        const QStringList fields = line.mid(3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool isNumber = false;
        // value(0) gives an empty string when a blank line has no fields, and toInt then reports
        // that it is no number, so such a line needs no check of its own.
        const int number = fields.value(0).toInt(&isNumber);
        // The colon comes from the length column, such as 00:00:12. A title that cannot be read
        // has a row that starts with a number too, "3    2  title set 2 cannot be read", but no
        // length, so it is left out of the result; listsTheReadableTitlesOfAPartlyDamagedDisc
        // counts on that.
        if (isNumber && line.contains(QLatin1Char(':')))
            numbers << number;
    }
    return numbers;
}

// Runs the convert command with the tool that runTool starts by default. Tests that need the fake
// converter call runTool themselves and name ORVEX_CLI_WITH_FAKE as the program.
ToolRun convert(const QStringList &arguments)
{
    return runTool(QStringList{QStringLiteral("convert")} + arguments, kConversionTimeoutMs);
}

// The single journal that earlier versions kept.
QString journalPath()
{
    return environment.dataHome() + QStringLiteral("/Orvex DVD To MP4/run-journal.json");
}

// Runs keep their journals here, one JSON file for each run. Tests also save journals of their own
// here to play interrupted runs.
QString runsFolder()
{
    return environment.dataHome() + QStringLiteral("/Orvex DVD To MP4/runs");
}

// The journals on disk, of live runs and of interrupted ones, the earlier versions' one first.
QStringList journals()
{
    QStringList paths;
    if (QFileInfo::exists(journalPath()))
        paths << journalPath();
    // entryList sorts by name unless told otherwise, so the order is the same from call to call,
    // and it gives an empty list when the folder does not exist yet. That lets tests compare the
    // result with an empty QStringList before and after runs.
    for (const QString &name :
         QDir(runsFolder()).entryList({QStringLiteral("*.json")}, QDir::Files))
        paths << runsFolder() + QLatin1Char('/') + name;
    return paths;
}

// A DVD folder of fake title files for the fake converter, one behaviour each.
QString fakeDvd(const QString &folder, const QList<QByteArray> &behaviours)
{
    // The number in the name is the index plus one, padded to two digits: the first behaviour goes
    // to VTS_01_1.VOB, the third to VTS_03_1.VOB. No IFO files are written, so the folder is of
    // use with --files and not as a disc with titles.
    for (qsizetype i = 0; i < behaviours.size(); ++i)
        writeFile(folder +
                      QStringLiteral("/VIDEO_TS/VTS_%1_1.VOB").arg(i + 1, 2, 10, QLatin1Char('0')),
                  behaviours.at(i));
    return folder;
}

// Journals that were set aside beside the journal's place.
QStringList journalsSetAside()
{
    // The pattern asks for a further dot after ".json", so a journal still in its place is not
    // counted, just the renamed ones beside it.
    return QDir(QFileInfo(journalPath()).absolutePath())
        .entryList({QStringLiteral("run-journal.json.*")}, QDir::Files);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot once per row of
// the slot with the same name and "_data" at its end. The authored DVD and its image are made in
// initTestCase and shared, so a test that wants a damaged or changed disc works on a copy.
class CommandLineTest final : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots. If a check fails here, Qt Test skips the rest, so the tests
    // below can take the DVD and the image for granted.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // The folder's name serves as the disc's label: the title table starts with it and output
        // files are called "Mixed Disc - Title 01.mp4". The image carries its own label,
        // MIXED_DISC, so the label in an output name tells which of the two sources was read.
        m_dvd = m_work.path() + QStringLiteral("/Mixed Disc");
        QVERIFY(authorDvd(m_dvd, mixedDisc(), m_work.path()));
        m_image = m_work.path() + QStringLiteral("/mixed.iso");
        QVERIFY(makeIsoImage(m_image, m_dvd, QStringLiteral("MIXED_DISC")));
    }

    void helpDescribesEveryCommand()
    {
        // The option and the command have to give the same help, on standard output with nothing
        // on standard error, so that it can be piped.
        for (const QStringList &arguments :
             {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("help")}}) {
            const ToolRun run = runTool(arguments);
            QCOMPARE(run.status, 0);
            QVERIFY(run.out.contains(QStringLiteral("list SOURCE [--all] [--files] [--json]")));
            QVERIFY(run.out.contains(QStringLiteral("presets")));
            QVERIFY(run.out.contains(
                QStringLiteral("convert SOURCE... [--title N ... | --main | --all-titles]")));
            QVERIFY(run.out.contains(QStringLiteral("resume [--list]")));
            QVERIFY(run.out.contains(QStringLiteral("Exit status")));
            QVERIFY(run.err.isEmpty());
        }
        // Help asked after a command covers that command's own options, and wins over the missing
        // SOURCE, which would otherwise end with status 2.
        const ToolRun list = runTool({QStringLiteral("list"), QStringLiteral("--help")});
        QCOMPARE(list.status, 0);
        QVERIFY(list.out.contains(QStringLiteral("--files")));
        const ToolRun convert = runTool({QStringLiteral("convert"), QStringLiteral("--help")});
        QCOMPARE(convert.status, 0);
        QVERIFY(convert.out.contains(QStringLiteral("--no-overwrite keeps them")));
    }

    void versionNamesTheToolAndTheProjectVersion()
    {
        const ToolRun run = runTool({QStringLiteral("--version")});
        QCOMPARE(run.status, 0);
        // The whole output is compared, newline included. The number comes from OrvexVersion.h, so
        // a new version needs no change here.
        QCOMPARE(run.out, QStringLiteral("orvex-dvd2mp4 %1\n").arg(QLatin1String(kOrvexVersion)));
        QVERIFY(run.err.isEmpty());
        QVERIFY(runTool({QStringLiteral("--help")}).out.contains(QStringLiteral("--version")));
    }

    // A row holds the arguments and a piece of the message they must bring. The sources "x", "a"
    // and "b" are names that no test creates: a tool that opened the source first would end with
    // status 1 and "does not exist", so the rows also prove that arguments are judged before any
    // source is read.
    void refusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing") << QStringList{} << "no command";
        QTest::newRow("unknown command") << QStringList{"rip"} << "unknown command \"rip\"";
        QTest::newRow("no source") << QStringList{"list"} << "SOURCE is missing";
        QTest::newRow("unknown option") << QStringList{"list", "x", "--fast"} << "\"--fast\"";
        QTest::newRow("two sources") << QStringList{"list", "a", "b"} << "one SOURCE only";
        QTest::newRow("presets argument") << QStringList{"presets", "x"} << "no arguments";
        QTest::newRow("convert without source") << QStringList{"convert"} << "SOURCE is missing";
        QTest::newRow("convert unknown option")
            << QStringList{"convert", "x", "--quick"} << "unknown option \"--quick\"";
        QTest::newRow("title not a number")
            << QStringList{"convert", "x", "--title", "one"} << "bad title number \"one\"";
        // Titles count from 1, so zero is the nearest number outside the range. The row also
        // covers a value joined to its option with "=", where the row before gives it as a
        // separate argument.
        QTest::newRow("title zero")
            << QStringList{"convert", "x", "--title=0"} << "bad title number \"0\"";
        // The option is the last argument, so there is nothing after it to take as its value.
        QTest::newRow("title without number")
            << QStringList{"convert", "x", "--title"} << "--title needs a title number";
        QTest::newRow("two title choices")
            << QStringList{"convert", "x", "--main", "--all-titles"} << "one of --title";
        // A bare title file is converted without the disc's title information, so choices that
        // belong to DVD titles are refused together with --files.
        QTest::newRow("files with audio")
            << QStringList{"convert", "x", "--files", "--audio", "fra"} << "are for DVD titles";
        QTest::newRow("audio not a code")
            << QStringList{"convert", "x", "--audio", "french"} << "got \"french\"";
        // The colon is there but no language follows it. The message has to list the accepted
        // forms in full, so a new form of --subtitles means a change to this text as well.
        QTest::newRow("burn without language")
            << QStringList{"convert", "x", "--subtitles", "burn:"}
            << "none, burn:LANG, text:LANG, text:all, keep or forced:LANG";
        QTest::newRow("deinterlace value")
            << QStringList{"convert", "x", "--deinterlace", "yes"} << "auto or off";
        QTest::newRow("crop value")
            << QStringList{"convert", "x", "--crop", "yes"} << "--crop takes auto or off";
        QTest::newRow("files read first")
            << QStringList{"convert", "x", "y", "--files", "--copy-first"} << "--copy-first reads";
        // Ejecting is tied to --copy-first, since without it the disc is still being read while
        // titles convert.
        QTest::newRow("eject without reading first")
            << QStringList{"convert", "x", "--eject"} << "goes with --copy-first";
        QTest::newRow("both overwrite answers")
            << QStringList{"convert", "x", "--overwrite", "--no-overwrite"} << "exclude each other";
        QTest::newRow("unknown preset")
            << QStringList{"convert", "x", "--preset", "Best"} << "no preset \"Best\"";
    }

    // Checks what the rows have in common: status 2, a message of exactly one line on standard
    // error and nothing on standard output, so a script reading the output gets no half result.
    void refusesBadArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const ToolRun run = runTool(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY(run.out.isEmpty());
    }

    // These arguments are well formed, but the source they name cannot be used. "damaged",
    // "mixed.iso" and "empty" are relative names that resolve because the test below makes the
    // work folder the current one.
    void reportsUnreadableSources_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringList{"list", "/no/such/dvd"} << "does not exist";
        QTest::newRow("damaged") << QStringList{"list", "damaged"} << "VIDEO_TS.IFO) is damaged";
        QTest::newRow("files of an image")
            << QStringList{"list", "--files", "mixed.iso"} << "is not a folder";
        QTest::newRow("no title files")
            << QStringList{"list", "--files", "empty"} << "holds no title files";
        QTest::newRow("convert missing")
            << QStringList{"convert", "/no/such/dvd"} << "does not exist";
        QTest::newRow("convert damaged")
            << QStringList{"convert", "damaged"} << "VIDEO_TS.IFO) is damaged";
    }

    void reportsUnreadableSources()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        // The BUP file is the backup of the IFO file on a DVD, so both are spoiled; with a good
        // backup left, the disc might still be read.
        const QString damaged = m_work.path() + QStringLiteral("/damaged/VIDEO_TS/");
        writeFile(damaged + QStringLiteral("VIDEO_TS.IFO"), QByteArray(4096, 'x'));
        writeFile(damaged + QStringLiteral("VIDEO_TS.BUP"), QByteArray(4096, 'x'));
        QDir().mkpath(m_work.path() + QStringLiteral("/empty"));
        // A child process inherits the working folder, which is how the relative names of the rows
        // reach the tool. The change outlasts this test, so later tests should go on using full
        // paths.
        QDir::setCurrent(m_work.path());
        const ToolRun run = runTool(arguments);
        // Status 1 sets a source that fails apart from arguments that are wrong, which give 2.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        // The message must name the source, and the source is the last argument in each row. A new
        // row has to keep it there.
        QVERIFY2(run.err.contains(arguments.last()), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    }

    // The disc has three titles, and the first, of 12 seconds, is the one that reaches the
    // ten-second limit. The other two are counted in a note instead of vanishing silently, and
    // --all brings them back.
    void listsLongTitlesUnlessAllAsked()
    {
        const ToolRun run = runTool({QStringLiteral("list"), m_dvd});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith(QStringLiteral("Mixed Disc")));
        QCOMPARE(listedNumbers(run.out), QList<int>{1});
        // The row reads, from the left: the star, title 1, title set 1, the length and three
        // chapters. The spaces are part of the check, so a change of column widths shows up here
        // and in the text that listedNumbers cuts off.
        QVERIFY(run.out.contains(QStringLiteral(" *     1    1  00:00:12         3")));
        QVERIFY(run.out.contains(QStringLiteral("2 title(s) under 10 seconds not listed")));

        const ToolRun all = runTool({QStringLiteral("list"), QStringLiteral("--all"), m_dvd});
        QCOMPARE(all.status, 0);
        // The outer parentheses are needed: the preprocessor splits macro arguments at commas
        // inside braces, and QCOMPARE would see too many.
        QCOMPARE(listedNumbers(all.out), (QList<int>{1, 2, 3}));
        QVERIFY(all.out.contains(QStringLiteral("NTSC 16:9")));
        QVERIFY(all.out.contains(QStringLiteral("de, fr")));
    }

    // A damaged title set hides only its own titles: the table and the JSON mark them with the
    // cause, and converting one says why it cannot be.
    void listsTheReadableTitlesOfAPartlyDamagedDisc()
    {
        // The damage goes into a copy, because later tests still convert title 3 from the shared
        // disc.
        const QString disc = copyOfDvd(QStringLiteral("half damaged"));
        for (const char *ifo : {"VTS_02_0.IFO", "VTS_02_0.BUP"})
            writeFile(disc + QStringLiteral("/VIDEO_TS/") + QLatin1String(ifo),
                      QByteArray(4096, 'x'));

        const ToolRun table = runTool({QStringLiteral("list"), QStringLiteral("--all"), disc});
        QCOMPARE(table.status, 0);
        // Title 3 does have a row, but without a length, so listedNumbers passes over it. The next
        // check looks for that row by its text.
        QCOMPARE(listedNumbers(table.out), (QList<int>{1, 2}));
        QVERIFY2(table.out.contains(QStringLiteral("      3    2  title set 2 cannot be read\n")),
                 qPrintable(table.out));

        // There is no --all here, so the short title 2 is dropped. Title 3 has no known length to
        // measure against the limit and stays in, which leaves titles 1 and 3.
        const ToolRun json = runTool({QStringLiteral("list"), disc, QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        const QJsonArray titles =
            QJsonDocument::fromJson(json.out.toUtf8()).object().value("titles").toArray();
        QCOMPARE(titles.size(), 2);
        QCOMPARE(titles.at(0).toObject().value("number").toInt(), 1);
        QVERIFY(!titles.at(0).toObject().contains(QStringLiteral("unreadable")));
        // Comparing the whole object also proves that no other keys are there, such as a length or
        // chapters of a title set that could not be read.
        QCOMPARE(titles.at(1).toObject(), (QJsonObject{{"number", 3},
                                                       {"titleSet", 2},
                                                       {"unreadable", true},
                                                       {"cause", "title set 2 cannot be read"}}));

        const ToolRun convert =
            runTool({QStringLiteral("convert"), disc, QStringLiteral("--title"), "3"});
        // Status 2, the same as for a title number that is not on the disc: the choice of title is
        // what is refused, not the disc.
        QCOMPARE(convert.status, 2);
        QVERIFY2(convert.err.contains(
                     QStringLiteral("title 3 cannot be converted: title set 2 cannot be read")),
                 qPrintable(convert.err));
    }

    // A copy whose names are in lower case lists as the original does, title files too.
    void listsALowerCaseCopy()
    {
        const QString lower = m_work.path() + QStringLiteral("/lower");
        QDir().mkpath(lower + QStringLiteral("/video_ts"));
        const QDir videoTs(m_dvd + QStringLiteral("/VIDEO_TS"));
        // Both the folder and the file names change to lower case, which matters on a file system
        // that tells cases apart.
        for (const QString &file : videoTs.entryList(QDir::Files))
            QVERIFY(QFile::copy(videoTs.filePath(file),
                                lower + QStringLiteral("/video_ts/") + file.toLower()));

        const ToolRun titles = runTool({QStringLiteral("list"), QStringLiteral("--all"), lower});
        QCOMPARE(titles.status, 0);
        QCOMPARE(listedNumbers(titles.out), (QList<int>{1, 2, 3}));
        const ToolRun files = runTool({QStringLiteral("list"), QStringLiteral("--files"), lower});
        QCOMPARE(files.status, 0);
        // The paths are printed as they are on disk, not in the upper case of the DVD standard, so
        // that they can be opened.
        QVERIFY2(files.out.contains(lower + QStringLiteral("/video_ts/vts_01_1.vob")) &&
                     files.out.contains(lower + QStringLiteral("/video_ts/vts_02_1.vob")),
                 qPrintable(files.out));
    }

    void printsJsonOfImage()
    {
        // --all is needed to get the three titles, since two of them are under ten seconds.
        const ToolRun run = runTool(
            {QStringLiteral("list"), m_image, QStringLiteral("--all"), QStringLiteral("--json")});
        QCOMPARE(run.status, 0);
        QJsonParseError error;
        const QJsonObject disc = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
        // The parser rejects anything beside the JSON document, so this also catches stray
        // messages on standard output.
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(disc.value(QStringLiteral("label")).toString(), QStringLiteral("MIXED_DISC"));
        QCOMPARE(disc.value(QStringLiteral("source")).toString(), m_image);
        const QJsonArray titles = disc.value(QStringLiteral("titles")).toArray();
        QCOMPARE(titles.size(), 3);

        const QJsonObject film = titles.at(0).toObject();
        QCOMPARE(film.value(QStringLiteral("number")).toInt(), 1);
        QCOMPARE(film.value(QStringLiteral("titleSet")).toInt(), 1);
        // Lengths are made of whole frames at 29.97 a second and seldom fall on a whole second,
        // hence the tolerance of 0.1.
        QVERIFY(qAbs(film.value(QStringLiteral("seconds")).toDouble() - 12) <= 0.1);
        const QJsonArray chapters = film.value(QStringLiteral("chapters")).toArray();
        QCOMPARE(chapters.size(), 3);
        // Chapters are given by their starting points and not by their lengths: the third starts
        // at 8 seconds of 12.
        QVERIFY(qAbs(chapters.at(2).toDouble() - 8) <= 0.1);
        QCOMPARE(film.value(QStringLiteral("angles")).toInt(), 1);
        QCOMPARE(film.value(QStringLiteral("standard")).toString(), QStringLiteral("NTSC"));
        // QCOMPARE allows doubles just a tiny relative difference. The exact NTSC rate, 30000/1001
        // or about 29.97003, would fail, so the JSON has to carry the rounded 29.97.
        QCOMPARE(film.value(QStringLiteral("fps")).toDouble(), 29.97);
        QCOMPARE(film.value(QStringLiteral("main")).toBool(), true);
        QCOMPARE(film.value(QStringLiteral("subtitles")).toArray().size(), 0);

        const QJsonObject wide = titles.at(2).toObject();
        QCOMPARE(wide.value(QStringLiteral("aspect")).toString(), QStringLiteral("16:9"));
        QCOMPARE(wide.value(QStringLiteral("main")).toBool(), false);
        const QJsonArray audio = wide.value(QStringLiteral("audio")).toArray();
        QCOMPARE(audio.size(), 2);
        const QJsonObject french = audio.at(1).toObject();
        // The disc's own two-letter code is passed on here. Converted files carry the three-letter
        // form, "fra", as convertsChosenAudioLanguages checks.
        QCOMPARE(french.value(QStringLiteral("language")).toString(), QStringLiteral("fr"));
        QCOMPARE(french.value(QStringLiteral("codec")).toString(), QStringLiteral("ac3"));
        QCOMPARE(french.value(QStringLiteral("channels")).toInt(), 2);
        // AC-3 tracks on a DVD are numbered from 0x80, so the second track is 0x81.
        QCOMPARE(french.value(QStringLiteral("streamId")).toInt(), 0x81);
    }

    void listsTitleFilesWithProbes()
    {
        const ToolRun run = runTool({QStringLiteral("list"), QStringLiteral("--files"), m_dvd});
        QCOMPARE(run.status, 0);
        // Without trimming, the newline at the end would give an empty last entry and the count
        // would be three.
        const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
        // There is one line per title file, not per title: the three titles of the disc lie in two
        // title sets.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).endsWith(QStringLiteral("VIDEO_TS/VTS_01_1.VOB")),
                 qPrintable(run.out));
        // The codec is not part of the file's name, so its presence shows that the file was looked
        // into.
        QVERIFY(lines.at(0).contains(QStringLiteral("MPEG2")));
        QVERIFY(lines.at(1).endsWith(QStringLiteral("VIDEO_TS/VTS_02_1.VOB")));
    }

    void listsPresets()
    {
        const ToolRun run = runTool({QStringLiteral("presets")});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains(QStringLiteral("MPEG-4 (the window's category)\n")));
        // The heading and the first preset are matched as one text, which pins the order too. The
        // first one is what convert uses when no --preset is given, so putting another preset
        // before it changes the default and fails here.
        QVERIFY(run.out.contains(
            QStringLiteral("Recommended (in the window too; the first is convert's default)\n"
                           "  H.264 - looks like the DVD (recommended)  [.mp4]\n")));
        QVERIFY(run.out.contains(QStringLiteral("[.mp4]")));
    }

    void convertRefusesTitleNotOnDisc()
    {
        // Title 1 exists and title 7 does not. One bad number refuses the whole run instead of
        // converting the rest, and the missing output folder below shows that nothing was begun.
        const ToolRun run =
            convert({m_dvd, QStringLiteral("--title"), QStringLiteral("1,7"), QStringLiteral("-o"),
                     m_work.filePath(QStringLiteral("none"))});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QStringLiteral("the disc has no title 7")), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(m_work.filePath(QStringLiteral("none"))));
    }

    // Permission bits let root write anywhere; a folder where no file can be made is refused
    // before anything converts, even for root.
    void convertRefusesAnOutputFolderNoFileCanBeMadeIn()
    {
        const ToolRun run = convert(
            {m_dvd, QStringLiteral("--main"), QStringLiteral("-o"), QStringLiteral("/proc")});
        // The arguments are in order and the place they name is not, so the status is 1 and not 2.
        QCOMPARE(run.status, 1);
        QVERIFY2(
            run.err.contains(QStringLiteral("the output folder \"/proc\" cannot be written to")),
            qPrintable(run.err));
    }

    // Three runs write to the same folder, and their order matters: the first makes the file, the
    // other two meet it and must leave it alone.
    void convertsMainTitleAndKeepsExistingFiles()
    {
        const QString out = m_work.filePath(QStringLiteral("main"));
        const QString film = out + QStringLiteral("/Mixed Disc - Title 01.mp4");
        // With no title option the main title is converted, which here is title 1.
        const ToolRun run = convert({m_dvd, QStringLiteral("-o"), out});
        QCOMPARE(run.status, 0);
        QVERIFY2(
            run.out.contains(QStringLiteral("Title 1 -> ") + film +
                             QStringLiteral(": converted; pictures: progressive; no black bars\n")),
            qPrintable(run.out));
        QVERIFY(run.out.endsWith(QStringLiteral("The title was converted.\n")));
        QVERIFY2(run.err.contains(QStringLiteral("[1/1] Title 1 -> ") + film), qPrintable(run.err));
        // Progress comes as plain lines, a few of them, without a terminal.
        QVERIFY(!run.err.contains(QLatin1Char('\r')));
        // Progress goes to standard error and must not flood a log file when nobody watches it
        // live. The bound is loose, since the number of lines depends on the speed of the machine.
        QVERIFY(run.err.count(QStringLiteral("%  elapsed")) <= 10);
        const QJsonObject info = probeJson(film);
        QVERIFY(qAbs(formatDuration(info) - 12) <= 0.5);
        QCOMPARE(info.value(QStringLiteral("chapters")).toArray().size(), 3);
        // Hidden files are counted as well, because a conversion in progress writes to a hidden
        // file; one left behind would make the count two.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 1);

        // --main picks the same title; the file there is kept, asked or not.
        const QDateTime made = QFileInfo(film).lastModified();
        const ToolRun kept = convert({m_dvd, QStringLiteral("--main"),
                                      QStringLiteral("--no-overwrite"), QStringLiteral("-o"), out});
        QCOMPARE(kept.status, 0);
        QVERIFY2(kept.out.contains(film + QStringLiteral(": skipped (kept the existing file)")),
                 qPrintable(kept.out));
        // The tool has no terminal here and cannot ask, so it keeps the file and says why. A kept
        // file is no failure, and the status stays 0.
        const ToolRun unasked = convert({m_dvd, QStringLiteral("-o"), out});
        QCOMPARE(unasked.status, 0);
        QVERIFY2(unasked.err.contains(QStringLiteral("already exists and is kept: there is no "
                                                     "terminal to ask on")),
                 qPrintable(unasked.err));
        // The same modification time after both runs shows that the file was not written again
        // with the same content.
        QCOMPARE(QFileInfo(film).lastModified(), made);
    }

    // Title 3 has German and French sound. Without --audio just the first track is taken, and
    // "all" keeps the disc's order. The expected codes are the three-letter ones found in the MP4
    // file.
    void convertsChosenAudioLanguages_data()
    {
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("default") << QString() << QStringList{"deu"};
        QTest::newRow("three letters") << "fra" << QStringList{"fra"};
        QTest::newRow("all") << "all" << QStringList{"deu", "fra"};
    }

    void convertsChosenAudioLanguages()
    {
        QFETCH(QString, audio);
        QFETCH(QStringList, languages);
        // The rows write a file of the same name, so each gets its own folder. In a shared one,
        // the second row would find the first row's file, keep it, and then check the wrong sound
        // tracks.
        const QString out = m_work.filePath(QStringLiteral("audio-") + QTest::currentDataTag());
        QStringList arguments{m_image, QStringLiteral("--title"), QStringLiteral("3"),
                              QStringLiteral("-o"), out};
        if (!audio.isEmpty())
            arguments << QStringLiteral("--audio") << audio;
        const ToolRun run = convert(arguments);
        QCOMPARE(run.status, 0);
        const QJsonObject info = probeJson(out + QStringLiteral("/MIXED_DISC - Title 03.mp4"));
        QCOMPARE(streamLanguages(info, QStringLiteral("audio")), languages);
        // Choosing sound must neither drop nor double the picture.
        QCOMPARE(streamLanguages(info, QStringLiteral("video")).size(), 1);
    }

    // A span of zeros over the middle of the title's file freezes pictures; the title's line says
    // so and the run does not count as a success.
    void damagedPicturesFailTheRun()
    {
        const QString disc = m_work.filePath(QStringLiteral("Zeroed Disc"));
        // The damage is done to a copy, since the shared disc has to stay whole for the tests that
        // follow.
        QVERIFY(copyDvdFolder(m_dvd, disc));
        QVERIFY(zeroSpan(disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"), 0.4, 0.1));
        const QString out = m_work.filePath(QStringLiteral("zeroed"));
        const ToolRun run = convert(
            {disc, QStringLiteral("--title"), QStringLiteral("1"), QStringLiteral("-o"), out});
        // The file is made and the line says "converted", yet the status is 1, so that a script
        // does not take a film with frozen pictures for a good one.
        QCOMPARE(run.status, 1);
        // The number of seconds and the last digit of the position are left open, because they
        // depend on where the zeros fall among the encoded pictures. The rest is fixed, and since
        // a dot does not match a newline, it all has to stand on one line.
        static const QRegularExpression line(
            QStringLiteral("Title 1 -> .*: converted, \\d+\\.\\d s of damaged pictures at "
                           "0:00:0\\d; pictures: progressive; no black bars\n"));
        QVERIFY2(line.match(run.out).hasMatch(), qPrintable(run.out));
    }

    void convertsTitleFiles()
    {
        // VTS_01_1 holds several titles whose timestamps restart, so it probes shorter than it
        // converts; its longer output is still whole.
        const QString out = m_work.filePath(QStringLiteral("files"));
        const ToolRun run = convert({QStringLiteral("--files"), m_dvd, QStringLiteral("-o"), out});
        QVERIFY2(run.status == 0, qPrintable(run.out));
        QVERIFY2(
            run.out.contains(
                QStringLiteral("VIDEO_TS/VTS_01_1.VOB -> ") + out +
                QStringLiteral("/VTS_01_1.mp4: converted; pictures: progressive; no black bars\n")),
            qPrintable(run.out));
        QVERIFY(QDir(out).entryList(QDir::Files).contains(QStringLiteral("VTS_02_1.mp4")));
        // The second title file holds a single title of 3 seconds, so here the output's length can
        // be checked against a known value.
        QVERIFY(qAbs(formatDuration(probeJson(out + QStringLiteral("/VTS_02_1.mp4"))) - 3) <= 0.5);
    }

    // Black bars are looked for with a Recommended preset, not with the catalogue's, unless
    // --crop says otherwise.
    void cropFollowsThePresetUnlessChosen_data()
    {
        // "looked" tells whether the result line should mention black bars. The default preset
        // without --crop has no row, because convertsMainTitleAndKeepsExistingFiles already covers
        // it.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("looked");
        const QString catalogue = QStringLiteral("MPEG-4 H.264 video (high quality)");
        QTest::newRow("catalogue preset") << QStringList{"--preset", catalogue} << false;
        QTest::newRow("catalogue preset, auto")
            << QStringList{"--preset", catalogue, "--crop", "auto"} << true;
        QTest::newRow("default preset, off") << QStringList{"--crop=off"} << false;
    }

    void cropFollowsThePresetUnlessChosen()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, looked);
        const QString out = m_work.filePath(QStringLiteral("crop-") + QTest::currentDataTag());
        const ToolRun run = convert(QStringList{m_dvd, QStringLiteral("--title"),
                                                QStringLiteral("2"), QStringLiteral("-o"), out} +
                                    options);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // Comparing with the flag checks both directions: the note must be there when bars were
        // looked for, and absent when they were not.
        QVERIFY2(run.out.contains(QStringLiteral("; no black bars\n")) == looked,
                 qPrintable(run.out));
    }

    // The speed on the progress lines is written as the user's locale writes numbers.
    void progressNumbersFollowTheLocale_data()
    {
        // The expected speed follows from the pace of 400 in the fake title file: 1000 / 400 =
        // 2.5. The comma and space before it belong to the progress line and keep "12.5x" from
        // matching.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("speed");
        QTest::newRow("C") << "C.UTF-8" << ", 2.5x";
        QTest::newRow("German") << "de_DE.UTF-8" << ", 2,5x";
    }

    void progressNumbersFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, speed);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The row's tag is part of both folder names, so the second row does not meet the output
        // of the first and skip its title.
        const QString dvd =
            fakeDvd(m_work.filePath(QStringLiteral("paced-dvd-") + tag), {"duration=3 pace=400"});
        QProcess run;
        // Starts from the test's own environment and changes one variable. LC_ALL goes before LANG
        // and the other LC_ variables, so the result does not depend on the locale of the machine.
        // The local name hides the TestEnvironment object above.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(ORVEX_CLI_WITH_FAKE),
                  {QStringLiteral("convert"), QStringLiteral("--files"), dvd, QStringLiteral("-o"),
                   m_work.filePath(QStringLiteral("paced-") + tag)});
        QVERIFY(run.waitForFinished(kConversionTimeoutMs));
        QCOMPARE(run.exitCode(), 0);
        const QString progress = QString::fromUtf8(run.readAllStandardError());
        QVERIFY2(progress.contains(speed), qPrintable(progress));
    }

    // The title file is plain junk, so the real converter has nothing to read. The checks cover
    // the status, the summary, an output folder with no remains, and the log the user is pointed
    // to.
    void failedTitleGivesStatusOne()
    {
        const QString junk = m_work.filePath(QStringLiteral("junk"));
        writeFile(junk + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"), QByteArray(65536, 'x'));
        const QString out = m_work.filePath(QStringLiteral("junk-out"));
        const ToolRun run = convert({junk, QStringLiteral("--files"), QStringLiteral("-o"), out});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.contains(QStringLiteral("/VTS_01_1.mp4: failed")), qPrintable(run.out));
        QVERIFY(run.out.contains(QStringLiteral("0 of 1 titles were converted.")));
        QVERIFY(QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty());

        // The failure points at the run's activity log, which holds the converter's lines.
        const QString logs = environment.dataHome() + QStringLiteral("/Orvex DVD To MP4/logs/");
        const qsizetype at = run.err.indexOf(QStringLiteral("The activity log of this run: "));
        QVERIFY2(at >= 0, qPrintable(run.err));
        // 30 is the length of "The activity log of this run: ", and section then cuts at the end
        // of the line, which leaves the log's path. A change of the wording has to change this
        // number too.
        const QString log = run.err.mid(at + 30).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(log.startsWith(logs), qPrintable(log));
        const QString text = QString::fromUtf8(readFile(log));
        // The log must hold enough to explain a failure on its own: the command with its input
        // file, the converter's exit code and the outcome of the job.
        QVERIFY2(text.contains(QStringLiteral("Converter: ")) &&
                     text.contains(junk + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB")) &&
                     text.contains(QStringLiteral("Converter ended with exit code")) &&
                     text.contains(QStringLiteral("Job 1: failed")),
                 qPrintable(text));
    }

    void filesFailingTheirCheckGiveStatusOne()
    {
        // Title files that tell the fake converter to end well halfway, and to drop the audio.
        const QString folder = m_work.filePath(QStringLiteral("faulty"));
        // The title lasts 4 seconds and the fake converter stops halfway while reporting success,
        // so the check of the finished file has to find 4 - 2 = 2.0 seconds missing.
        writeFile(folder + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"), "duration=4 short=1");
        writeFile(folder + QStringLiteral("/VIDEO_TS/VTS_02_1.VOB"), "duration=4 noaudio=1");
        const QString out = m_work.filePath(QStringLiteral("faulty-out"));
        // The third argument picks the build with the fake converter, which the convert helper
        // cannot do.
        const ToolRun run = runTool({QStringLiteral("convert"), QStringLiteral("--files"), folder,
                                     QStringLiteral("-o"), out},
                                    kConversionTimeoutMs, QStringLiteral(ORVEX_CLI_WITH_FAKE));
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.contains(QStringLiteral("/VTS_01_1 (partial).mp4: converted, but 2.0 s "
                                                 "shorter than the title, kept as \"VTS_01_1 "
                                                 "(partial).mp4\"")),
                 qPrintable(run.out));
        QVERIFY(run.out.contains(QStringLiteral("/VTS_02_1 (partial).mp4: converted, but no audio")));
        QVERIFY(run.out.contains(QStringLiteral("0 of 2 titles were converted.")));
        // Neither file may have its normal name, or a faulty film would pass for a finished one.
        // entryList sorts by name, so the expected order is fixed.
        QCOMPARE(QDir(out).entryList(QDir::Files),
                 (QStringList{"VTS_01_1 (partial).mp4", "VTS_02_1 (partial).mp4"}));
    }

    void stopOnSignalKeepsPlayablePart_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("resumable");
        QTest::addColumn<int>("status");
        // 128 plus the signal's number, as a shell reports a program that the signal ended.
        QTest::newRow("Ctrl+C") << int(SIGINT) << false << 130;
        // SIGINT is 2 and SIGTERM is 15, which gives 130 and 143.
        QTest::newRow("SIGTERM") << int(SIGTERM) << true << 143;
    }

    void stopOnSignalKeepsPlayablePart()
    {
        QFETCH(int, signal);
        QFETCH(bool, resumable);
        QFETCH(int, status);
        // A title long enough that the stop lands well before its end on a fast machine too.
        const QString dvd = m_work.filePath(QStringLiteral("Long Title"));
        // The rows share this disc, and authoring takes time, so the second row uses the one the
        // first row made.
        if (!QFileInfo::exists(dvd)) {
            AuthoredTitle title;
            // Two chapters of 20 seconds make a title of 40, the figure that the checks of the
            // stopped and the resumed file use below.
            title.chapterSeconds = {20, 20};
            QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("long-work"))));
            QVERIFY(authorDvd(dvd, {{title}}, m_work.filePath(QStringLiteral("long-work"))));
        }
        const QString out = m_work.filePath(QStringLiteral("stopped-") + QTest::currentDataTag());
        QProcess process;
        // The signal must not come before a progress line has been seen; earlier there might be no
        // pictures to keep and nothing to call a playable part.
        QVERIFY(startUntil(process, {QStringLiteral("convert"), dvd, QStringLiteral("-o"), out},
                           "%  elapsed"));
        ::kill(pid_t(process.processId()), signal);
        QVERIFY(process.waitForFinished(60000));
        // A program that the signal itself ends is reported as CrashExit. NormalExit with 143
        // means that the tool caught the signal, finished the partial file and then left with that
        // status of its own accord.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(output.contains(QStringLiteral(": stopped at ")), qPrintable(output));
        // The picture cut off by the stop is not taken for damage on the disc.
        QVERIFY2(!output.contains(QStringLiteral("damaged pictures")), qPrintable(output));
        const QString film = out + QStringLiteral("/Long Title - Title 01.mp4");
        const QString partial = out + QStringLiteral("/Long Title - Title 01 (partial).mp4");
        QVERIFY(output.contains(QStringLiteral(", kept as \"Long Title - Title 01 (partial).mp4\"")));
        // The pictures stop where the run did; the chapter marks still reach the title's end.
        const double seconds = videoDuration(probeJson(partial));
        // Anything above 0 and below 40 will do, since the point of the stop depends on the
        // machine.
        QVERIFY2(seconds > 0 && seconds < 40, qPrintable(QString::number(seconds)));
        // The part kept is the one file there; the hidden working file must have become it and not
        // lie beside it.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 1);

        // A stop the user asked for ends the run; SIGTERM (a shutdown) leaves it to resume, which
        // converts the stopped title afresh in place of its part.
        QCOMPARE(journals().size(), resumable ? 1 : 0);
        if (resumable) {
            // resume needs no arguments, as the disc, the title and the folder come from the
            // journal. When it succeeds, the journal goes, so this row also leaves nothing behind
            // for the tests that count journals.
            const ToolRun resumed = runTool({QStringLiteral("resume")}, kConversionTimeoutMs);
            QCOMPARE(resumed.status, 0);
            QVERIFY(qAbs(videoDuration(probeJson(film)) - 40) <= 0.5);
            QVERIFY(!QFileInfo::exists(partial));
            QCOMPARE(journals(), QStringList());
        }
    }

    void resumesRunKilledDuringSecondTitle()
    {
        AuthoredTitle title;
        title.chapterSeconds = {4};
        const QString dvd = m_work.filePath(QStringLiteral("Three Titles"));
        QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("three-work"))));
        QVERIFY(authorDvd(dvd, {{title, title, title}}, m_work.filePath("three-work")));
        const QString out = m_work.filePath(QStringLiteral("three"));
        // Gives the path of a title's finished file: 2 becomes "Three Titles - Title 02.mp4". The
        // zero is fixed in the text, so it serves for numbers of one digit.
        const auto output = [&out](int number) {
            return out + QStringLiteral("/Three Titles - Title 0%1.mp4").arg(number);
        };

        QProcess killed;
        // "[2/3]" is printed when the second title begins, so by then the first is finished and
        // the third untouched. SIGKILL cannot be caught: the tool gets no chance to tidy up, and
        // what resume finds is what was already on disk.
        QVERIFY(startUntil(killed,
                           {QStringLiteral("convert"), dvd, QStringLiteral("--title"),
                            QStringLiteral("1,2,3"), QStringLiteral("-o"), out},
                           "[2/3]"));
        ::kill(pid_t(killed.processId()), SIGKILL);
        QVERIFY(killed.waitForFinished(30000));
        QVERIFY(QFileInfo::exists(output(1)));
        // The second title was under way but has no file under its final name, since a title gets
        // that name when it is complete.
        QVERIFY(!QFileInfo::exists(output(2)));
        const QDateTime firstMade = QFileInfo(output(1)).lastModified();

        // Listing must not change anything, as the resume below still needs the journal. It shows
        // title 2 as pending although it was begun.
        const ToolRun list = runTool({QStringLiteral("resume"), QStringLiteral("--list")});
        QCOMPARE(list.status, 0);
        QVERIFY2(list.out.contains(QStringLiteral("Source: ") + dvd + QStringLiteral("\n")),
                 qPrintable(list.out));
        QVERIFY(list.out.contains(QStringLiteral("Label: Three Titles\n")));
        QVERIFY(list.out.contains(QStringLiteral("Done: 1 of 3\n")));
        QVERIFY(list.out.contains(QStringLiteral("Pending: title 2, title 3\n")));

        const ToolRun resumed = runTool({QStringLiteral("resume")}, kConversionTimeoutMs);
        QCOMPARE(resumed.status, 0);
        QVERIFY2(resumed.out.contains(QStringLiteral("Title 2 -> ") + output(2) +
                                      QStringLiteral(": converted")),
                 qPrintable(resumed.out));
        QVERIFY(resumed.out.contains(QStringLiteral("Title 3 -> ") + output(3) +
                                     QStringLiteral(": converted")));
        QVERIFY(!resumed.out.contains(QStringLiteral("Title 1 ->")));
        // Title 1 was done before the kill, and an unchanged time shows that resume did not
        // convert it a second time.
        QCOMPARE(QFileInfo(output(1)).lastModified(), firstMade);
        QVERIFY(qAbs(formatDuration(probeJson(output(2))) - 4) <= 0.5);
        // The killed run's hidden partial file went before the resumed run began.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 3);

        QCOMPARE(journals(), QStringList());
        const ToolRun nothing = runTool({QStringLiteral("resume"), QStringLiteral("--list")});
        // With nothing to resume, a listing is still a valid answer and gives 0, while resume
        // itself could not do what was asked and gives 1.
        QCOMPARE(nothing.status, 0);
        QVERIFY(nothing.out.contains(QStringLiteral("no interrupted run")));
        const ToolRun none = runTool({QStringLiteral("resume")});
        QCOMPARE(none.status, 1);
        QVERIFY(none.err.contains(QStringLiteral("no interrupted run")));
    }

    // The first content is JSON cut off in the middle of a key, as a broken write might leave it.
    // The second is sound JSON with a version number too high to be understood. The messages must
    // tell the two apart.
    void badJournalIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged") << QByteArray("{\"version\": 1, \"entr") << "is damaged";
        QTest::newRow("newer") << QByteArray("{\"version\": 99}") << "by a newer version";
    }

    void badJournalIsSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        // Files set aside stay on disk, so the second row finds the one from the first. Counting
        // before and after makes each row look for one more instead of a fixed number.
        const QStringList before = journalsSetAside();
        writeFile(journalPath(), content);
        const ToolRun run = runTool({QStringLiteral("resume")});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("It was set aside as")));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        // The bad journal is moved and not deleted: its old place is free for the next run, and
        // the count below shows that the content was kept.
        QVERIFY(!QFileInfo::exists(journalPath()));
        QCOMPARE(journalsSetAside().size(), before.size() + 1);
    }

    void missingSourceKeepsJournal()
    {
        // The journal is written with the same class that defines its format, so the test needs no
        // JSON of its own. Its source, gone.iso, is not created anywhere.
        RunJournal journal;
        journal.sourcePath = m_work.filePath(QStringLiteral("gone.iso"));
        journal.label = QStringLiteral("GONE");
        journal.outputFolder = m_work.filePath(QStringLiteral("gone"));
        JournalEntry entry;
        entry.title = 1;
        entry.preset = QStringLiteral("MPEG-4 H.264 video (high quality)");
        journal.entries << entry;
        QString error;
        QVERIFY2(RunJournalFile(journalPath()).save(journal, &error), qPrintable(error));

        const ToolRun run = runTool({QStringLiteral("resume")});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(journal.sourcePath + QStringLiteral("\" (GONE), cannot be read")),
                 qPrintable(run.err));
        // A missing source may be a disc that is not inserted or a drive that is not mounted, so
        // the journal has to survive the failed attempt.
        QVERIFY(run.err.contains(QStringLiteral("the journal is kept")));
        QVERIFY(QFileInfo::exists(journalPath()));
        // The tool rightly keeps this journal, so the test removes it; otherwise later tests would
        // find one interrupted run too many.
        QVERIFY(RunJournalFile(journalPath()).remove());
    }

    // A run stopped by SIGTERM is taken up with the answer it was given for existing files;
    // what the run itself left of its stopped title is replaced whatever the answer.
    void resumeKeepsTheOverwriteChoice_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("said");
        QTest::newRow("--no-overwrite") << "--no-overwrite" << false << "";
        QTest::newRow("--overwrite") << "--overwrite" << true << "";
        QTest::newRow("asked without a terminal") << "" << false << "no terminal to ask on";
    }

    void resumeKeepsTheOverwriteChoice()
    {
        QFETCH(QString, option);
        QFETCH(bool, replaced);
        QFETCH(QString, said);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The first title is long enough to be stopped while it converts. The two short ones are
        // still to do when the signal comes, and the third meets a file of the user.
        const QString dvd = fakeDvd(m_work.filePath(QStringLiteral("choice-dvd-") + tag),
                                    {"duration=30 pace=100", "duration=2", "duration=2"});
        const QString out = m_work.filePath(QStringLiteral("choice-") + tag);
        // This is the exact path where the third title's output would go, so the answer about
        // existing files decides its fate after the resume.
        writeFile(out + QStringLiteral("/VTS_03_1.mp4"), "the user's own file");

        QProcess stopped;
        QStringList arguments{QStringLiteral("convert"), QStringLiteral("--files"), dvd,
                              QStringLiteral("-o"), out};
        if (!option.isEmpty())
            arguments << option;
        QVERIFY(startUntil(stopped, arguments, "%  elapsed", QStringLiteral(ORVEX_CLI_WITH_FAKE)));
        ::kill(pid_t(stopped.processId()), SIGTERM);
        QVERIFY(stopped.waitForFinished(60000));
        QCOMPARE(stopped.exitCode(), 143);
        // The fake converter ends a stopped file with "stopped" and a finished one with
        // "complete", which is how the checks here and below tell a part from a whole.
        QVERIFY(readFile(out + QStringLiteral("/VTS_01_1 (partial).mp4")).endsWith("stopped\n"));

        // The resume command is given no overwrite option, so the answer can come from nowhere but
        // the journal of the stopped run.
        const ToolRun resumed = runTool({QStringLiteral("resume")}, kConversionTimeoutMs,
                                        QStringLiteral(ORVEX_CLI_WITH_FAKE));
        QCOMPARE(resumed.status, 0);
        QVERIFY2(resumed.err.contains(said), qPrintable(resumed.err));
        // The partial file was the run's own, so it is replaced by a full conversion even in the
        // row with --no-overwrite.
        QVERIFY(readFile(out + QStringLiteral("/VTS_01_1.mp4")).endsWith("complete\n"));
        QVERIFY(!QFileInfo::exists(out + QStringLiteral("/VTS_01_1 (partial).mp4")));
        QVERIFY(readFile(out + QStringLiteral("/VTS_02_1.mp4")).endsWith("complete\n"));
        // The user's text must still be there exactly when the row says the file is not replaced.
        QCOMPARE(readFile(out + QStringLiteral("/VTS_03_1.mp4")) == "the user's own file",
                 !replaced);
        QCOMPARE(journals(), QStringList());
    }

    // A resume stopped by a signal ends with the status a shell gives the signal, as convert
    // does; SIGTERM leaves the run to take up once more, Ctrl+C ends it.
    void resumeStoppedBySignal_data()
    {
        // "left" is the number of journals that should remain after the signal: one to take up
        // again after SIGTERM, none after Ctrl+C.
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("left");
        QTest::newRow("SIGTERM") << int(SIGTERM) << 143 << 1;
        QTest::newRow("Ctrl+C") << int(SIGINT) << 130 << 0;
    }

    void resumeStoppedBySignal()
    {
        QFETCH(int, signal);
        QFETCH(int, status);
        QFETCH(int, left);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const QString dvd = fakeDvd(m_work.filePath(QStringLiteral("stopped-resume-dvd-") + tag),
                                    {"duration=2", "duration=30 pace=100"});
        const QString out = m_work.filePath(QStringLiteral("stopped-resume-") + tag);
        QProcess killed;
        // The first run is killed in its second title and leaves a journal with one title done.
        // The resume started from it then has the long title to work on when the signal arrives.
        QVERIFY(startUntil(
            killed,
            {QStringLiteral("convert"), QStringLiteral("--files"), dvd, QStringLiteral("-o"), out},
            "[2/2]", QStringLiteral(ORVEX_CLI_WITH_FAKE)));
        ::kill(pid_t(killed.processId()), SIGKILL);
        QVERIFY(killed.waitForFinished(60000));

        QProcess resumed;
        QVERIFY(startUntil(resumed, {QStringLiteral("resume")}, "%  elapsed",
                           QStringLiteral(ORVEX_CLI_WITH_FAKE)));
        ::kill(pid_t(resumed.processId()), signal);
        QVERIFY(resumed.waitForFinished(60000));
        QCOMPARE(resumed.exitStatus(), QProcess::NormalExit);
        QCOMPARE(resumed.exitCode(), status);
        QCOMPARE(journals().size(), left);
        // In the SIGTERM row a journal remains by design and is removed here, so that the next row
        // starts without one.
        for (const QString &journal : journals())
            QVERIFY(QFile::remove(journal));
    }

    // Every interrupted run can be taken up: the last by default, another by its number; the
    // journal of an earlier version among them.
    void resumeTakesTheRunAsked_data()
    {
        QTest::addColumn<QStringList>("labels"); // the runs, oldest first; "old:" the old journal
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("left");
        // The runs are numbered from 1 in the order of this list, and the last one is the default.
        // After a successful resume one of the two journals is left.
        const QStringList two{"first", "second"};
        QTest::newRow("the last by default") << two << QStringList{} << 0 << "Resuming second" << 1;
        QTest::newRow("the first by number")
            << two << QStringList{"1"} << 0 << "Resuming first" << 1;
        // A number out of range is a bad argument with status 2, and neither journal may be
        // touched.
        QTest::newRow("no such number")
            << two << QStringList{"3"} << 2 << "there is no interrupted run 3" << 2;
        QTest::newRow("listed") << two << QStringList{"--list"} << 0 << "Run 2:\nSource: " << 2;
        QTest::newRow("the old journal alone")
            << QStringList{"old:first"} << QStringList{} << 0 << "Resuming first" << 0;
        // The earlier versions' journal takes number 1 although the other lies in the runs folder,
        // the same order that journals() uses.
        QTest::newRow("the old journal comes first")
            << QStringList{"old:first", "second"} << QStringList{"1"} << 0 << "Resuming first" << 1;
    }

    void resumeTakesTheRunAsked()
    {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, said);
        QFETCH(int, left);
        const QString out = m_work.filePath(QStringLiteral("asked"));
        for (qsizetype i = 0; i < labels.size(); ++i) {
            QString label = labels.at(i);
            // The prefix decides where the journal is saved and is then removed, so "old:first"
            // gives a run labelled "first" in the single journal's place.
            const bool old = label.startsWith(QStringLiteral("old:"));
            label.remove(QStringLiteral("old:"));
            const QString dvd =
                fakeDvd(m_work.filePath(QStringLiteral("asked-") + label), {"duration=1"});
            RunJournal journal;
            journal.sourcePath = dvd;
            journal.label = label;
            // The run converts title files and not titles of a disc, so the entry below names a
            // file instead of a title number. This fits fakeDvd, which makes no disc structure.
            journal.titlesView = false;
            journal.outputFolder = out;
            JournalEntry entry;
            entry.file = dvd + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
            entry.preset = QStringLiteral("MPEG-4 H.264 video (high quality)");
            journal.entries << entry;
            // The index ends the file name, so sorting by name gives the order of the labels:
            // "first" ends in 0 and "second" in 1.
            const QString path =
                old ? journalPath() : runsFolder() + QStringLiteral("/run-2026010%1.json").arg(i);
            QString error;
            QVERIFY2(RunJournalFile(path).save(journal, &error), qPrintable(error));
        }

        const ToolRun run = runTool(QStringList{QStringLiteral("resume")} + arguments,
                                    kConversionTimeoutMs, QStringLiteral(ORVEX_CLI_WITH_FAKE));
        QCOMPARE(run.status, status);
        // "Resuming" and the listing are results while a wrong number is an error, so the text is
        // looked for in both streams together.
        QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
        QCOMPARE(journals().size(), left);
        for (const QString &path : journals())
            QVERIFY(QFile::remove(path));
    }

    // Another disc at the interrupted run's place is refused, even under the same name.
    void resumeRefusesAnotherDisc()
    {
        const QString place = m_work.filePath(QStringLiteral("Drive"));
        QVERIFY(QDir().mkpath(place));
        // Links the real disc's folder under another name, so the source can be read and its
        // label, Drive, agrees with the journal. What is left to tell the discs apart is the
        // fingerprint.
        QVERIFY(
            QFile::link(m_dvd + QStringLiteral("/VIDEO_TS"), place + QStringLiteral("/VIDEO_TS")));
        RunJournal journal;
        journal.sourcePath = place;
        journal.label = QStringLiteral("Drive");
        // A fixed value that does not belong to the linked disc. Were the label alone compared,
        // the resume would go ahead and convert the wrong film.
        journal.fingerprint = QStringLiteral("00112233445566778899aabbccddeeff");
        journal.outputFolder = m_work.filePath(QStringLiteral("another"));
        JournalEntry entry;
        entry.title = 1;
        entry.preset = QStringLiteral("MPEG-4 H.264 video (high quality)");
        journal.entries << entry;
        QString error;
        QVERIFY(RunJournalFile(runsFolder() + QStringLiteral("/run-another.json"))
                    .save(journal, &error));

        const ToolRun run = runTool({QStringLiteral("resume")});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("\"") + place +
                                  QStringLiteral("\" holds another disc than the interrupted "
                                                 "run's, Drive (checked by its label and title "
                                                 "layout)")),
                 qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("the journal is kept")));
        // The refusal has to come before any work, and the output folder that was not made shows
        // that it did.
        QVERIFY(!QFileInfo::exists(journal.outputFolder));
        QCOMPARE(journals().size(), 1);
        QVERIFY(QFile::remove(journals().first()));
    }

    // Two runs at once: each keeps its own journal, neither is taken for interrupted while it
    // goes, and the end of one leaves the other's journal alone.
    void concurrentRunsKeepTheirOwnJournals()
    {
        // The slow run must still be going when the quick one has ended and both resume commands
        // have been tried, so its title is far longer than in the other tests.
        const QString slow =
            fakeDvd(m_work.filePath(QStringLiteral("slow")), {"duration=300 pace=100"});
        const QString quick = fakeDvd(m_work.filePath(QStringLiteral("quick")), {"duration=2"});
        QProcess first;
        QVERIFY(startUntil(first,
                           {QStringLiteral("convert"), QStringLiteral("--files"), slow,
                            QStringLiteral("-o"), m_work.filePath(QStringLiteral("slow-out"))},
                           "%  elapsed", QStringLiteral(ORVEX_CLI_WITH_FAKE)));
        // Exactly one journal is expected, which holds because the tests before this one removed
        // theirs. Its path is remembered to recognise it later.
        QCOMPARE(journals().size(), 1);
        const QString firstJournal = journals().first();

        const ToolRun second =
            runTool({QStringLiteral("convert"), QStringLiteral("--files"), quick,
                     QStringLiteral("-o"), m_work.filePath(QStringLiteral("quick-out"))},
                    kConversionTimeoutMs, QStringLiteral(ORVEX_CLI_WITH_FAKE));
        QCOMPARE(second.status, 0);
        QVERIFY2(!second.err.contains(QStringLiteral("set aside")), qPrintable(second.err));
        QCOMPARE(first.state(), QProcess::Running);
        // The quick run has removed its own journal, and the one left is the same file as before,
        // not merely one file of some name.
        QCOMPARE(journals(), QStringList{firstJournal});
        // The journal exists on disk but its run is alive, so resume must not offer it; a second
        // process would otherwise write the same output files.
        const ToolRun live = runTool({QStringLiteral("resume"), QStringLiteral("--list")});
        QVERIFY2(live.out.contains(QStringLiteral("no interrupted run")), qPrintable(live.out));
        const ToolRun refused = runTool({QStringLiteral("resume")});
        QCOMPARE(refused.status, 1);

        ::kill(pid_t(first.processId()), SIGTERM);
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 143);
        // Once the slow run has been ended by SIGTERM, the same journal counts as interrupted and
        // is listed as run 1.
        const ToolRun list = runTool({QStringLiteral("resume"), QStringLiteral("--list")});
        QVERIFY2(list.out.contains(QStringLiteral("Run 1:\nSource: ") + slow),
                 qPrintable(list.out));
        QVERIFY(QFile::remove(firstJournal));
    }

private:
    // Copies the shared disc's files so that a test can damage them. QFile::copy does not replace
    // a file that exists, so a name should be used once; a second call would return the folder as
    // the first user left it.
    QString copyOfDvd(const QString &name) const
    {
        const QString copy = m_work.path() + u'/' + name;
        QDir().mkpath(copy + QStringLiteral("/VIDEO_TS"));
        const QDir videoTs(m_dvd + QStringLiteral("/VIDEO_TS"));
        for (const QString &file : videoTs.entryList(QDir::Files))
            QFile::copy(videoTs.filePath(file), copy + QStringLiteral("/VIDEO_TS/") + file);
        return copy;
    }

    // The folder and everything in it is deleted when the test object goes, so tests do not remove
    // the discs and films they make there.
    QTemporaryDir m_work;
    // Made in initTestCase and read by many tests, so it must stay unchanged.
    QString m_dvd;
    // An ISO image of the same DVD, for tests that read a single file instead of a folder.
    QString m_image;
};

// Sets up a QCoreApplication, which is enough to run child processes and needs no display. The moc
// file is included after it because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
