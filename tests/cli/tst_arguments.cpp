/*
 * Gives argument lists to the command line and checks what comes back, at three depths. The parser
 * for convert is called directly where the resulting option fields matter; it returns an empty
 * string on success and the reason otherwise. Help and refusals go through runCommandLine in this
 * process, with both outputs caught in strings. A few cases are repeated on the built program, to
 * show that the same exit statuses reach the caller. Each test takes its cases from the _data
 * function of the same name.
 */
#include "CommandLine.h"
#include "ConvertOptions.h"
#include "TestEnvironment.h"
#include "ToolRun.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The journals the resume looks for lie in a temporary folder.
TestEnvironment environment;

// One run of the command line in this process: its exit status and what it printed.
ToolRun runHere(const QStringList &arguments)
{
    // The two streams write straight into this object's strings, so it is declared before them and
    // outlives them. The program name goes in front of the arguments, as it would in a real
    // argument list.
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    Console console{out, err};
    run.status = runCommandLine(QStringList{QStringLiteral("orvex-dvd2mp4")} + arguments, console);
    out.flush();
    err.flush();
    return run;
}

} // namespace

// The command line's conventions as a table: title lists with ranges, --option=value for every
// option that takes a value, -h and --help for the tool and each command, and the one-line
// reasons (exit status 2) for what it does not take.
class ArgumentsTest final : public QObject
{
    Q_OBJECT

private slots:
    // When this check fails, Qt Test runs none of the tests, so the rows below can count on an
    // existing folder.
    void initTestCase() { QVERIFY(m_work.isValid()); }

    // Ranges are expanded in place, blanks around numbers and dashes are ignored, and a title
    // already in the list is not added again.
    void titleLists_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<int>>("titles");
        QTest::newRow("a range and a number")
            << QStringList{"--title", "2-5,7"} << QList{2, 3, 4, 5, 7};
        QTest::newRow("inline") << QStringList{"--title=2-5,7"} << QList{2, 3, 4, 5, 7};
        // 7 comes first, 2-4 adds 2, 3 and 4, and the single 3 is dropped as a repeat. The second
        // --title adds to the list instead of replacing it: its 2 is known already, so only 8 is
        // new.
        QTest::newRow("the order given, each once")
            << QStringList{"--title", "7,2-4,3", "--title", "2,8"} << QList{7, 2, 3, 4, 8};
        QTest::newRow("a range of one") << QStringList{"--title", "5-5"} << QList{5};
        QTest::newRow("blanks around") << QStringList{"--title", " 2 - 3 , 9"} << QList{2, 3, 9};
        QTest::newRow("numbers only, as before") << QStringList{"--title", "3,1"} << QList{3, 1};
    }
    void titleLists()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, titles);
        ConvertOptions options;
        // The parser is given what follows the command's name, so the list starts with the source.
        // Comparing with an empty string makes a failing row print the parser's reason.
        QCOMPARE(parseConvertArguments(QStringList{QStringLiteral("dvd")} + arguments, options),
                 QString());
        QCOMPARE(options.titles, titles);
    }

    // The field column names an entry of the table built in the test, not the option itself:
    // --subtitles=burn:en, for example, is looked up under "burn" and must leave only the language
    // "en" there.
    void valuesAfterAnEqualsSign_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("--preset") << QStringList{"--preset=H.264 - keep surround"} << "preset"
                                  << "H.264 - keep surround";
        QTest::newRow("--audio") << QStringList{"--audio=fra"} << "audio"
                                 << "fra";
        QTest::newRow("--subtitles") << QStringList{"--subtitles=burn:en"} << "burn"
                                     << "en";
        QTest::newRow("--deinterlace") << QStringList{"--deinterlace=off"} << "deinterlace"
                                       << "off";
        QTest::newRow("--crop") << QStringList{"--crop=auto"} << "crop"
                                << "auto";
        QTest::newRow("-o") << QStringList{"-o=out"} << "output"
                            << "out";
        // Only the first equals sign separates the option from its value; later ones belong to the
        // value, so a folder name may contain them.
        QTest::newRow("--output") << QStringList{"--output=a=b"} << "output"
                                  << "a=b";
        QTest::newRow("--jobs") << QStringList{"--jobs=3"} << "jobs"
                                << "3";
        // --film and --series both fill the same name field, so these rows join it with the
        // numbers that go with it: "My Film" and 2003 are compared as "My Film 2003".
        QTest::newRow("--film, --year") << QStringList{"--film=My Film", "--year=2003"} << "film"
                                        << "My Film 2003";
        QTest::newRow("--series, --season, --first-episode")
            << QStringList{"--series=Show", "--season=2", "--first-episode=5"} << "series"
            << "Show 2 5";
        QTest::newRow("--name") << QStringList{"--name={label}/{title}"} << "name"
                                << "{label}/{title}";
        QTest::newRow("--cover") << QStringList{"--cover=none"} << "cover"
                                 << "none";
    }
    void valuesAfterAnEqualsSign()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, field);
        QFETCH(QString, value);
        ConvertOptions options;
        QCOMPARE(parseConvertArguments(QStringList{QStringLiteral("dvd")} + arguments, options),
                 QString());
        const NamingOptions &naming = options.naming;
        // Every row can look up its field in this one table. A field missing from it would read as
        // an empty string and fail, because no row expects an empty value. A new option needs both
        // a row and an entry here.
        const QHash<QString, QString> taken = {
            {QStringLiteral("preset"), options.preset},
            {QStringLiteral("audio"), options.audio},
            {QStringLiteral("burn"), options.burnLanguage},
            {QStringLiteral("deinterlace"), options.deinterlace},
            {QStringLiteral("crop"), options.crop},
            {QStringLiteral("output"), options.outputFolder},
            {QStringLiteral("jobs"), QString::number(options.titlesAtOnce)},
            {QStringLiteral("film"), QStringLiteral("%1 %2").arg(naming.name).arg(naming.year)},
            {QStringLiteral("series"), QStringLiteral("%1 %2 %3")
                                           .arg(naming.name)
                                           .arg(naming.season)
                                           .arg(naming.firstEpisode)},
            {QStringLiteral("name"), naming.nameTemplate},
            {QStringLiteral("cover"), naming.cover},
        };
        QCOMPARE(taken.value(field), value);
        // The source must be the only one, which shows that no option or value was mistaken for a
        // further source.
        QCOMPARE(options.sources, QStringList{QStringLiteral("dvd")});
    }

    void helpForEveryCommand_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usage");
        QTest::newRow("-h") << QStringList{"-h"} << "Usage: orvex-dvd2mp4 COMMAND [OPTIONS]";
        QTest::newRow("--help") << QStringList{"--help"}
                                << "Usage: orvex-dvd2mp4 COMMAND [OPTIONS]";
        // Each command gets three rows. The usage text is compared by its beginning only, up to
        // the command's name, so the rest of the help can change freely.
        for (const char *command : {"list", "convert", "resume", "presets", "watch"}) {
            const QString usage = QStringLiteral("Usage: orvex-dvd2mp4 ") + QLatin1String(command);
            for (const char *help : {"-h", "--help"})
                QTest::addRow("%s %s", command, help) << QStringList{command, help} << usage;
            // Asked for among other arguments, the help is all the command does.
            QTest::addRow("%s dvd --title 1 -h", command)
                << QStringList{command, "dvd", "--title", "1", "-h"} << usage;
        }
    }
    void helpForEveryCommand()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, usage);
        const ToolRun run = runHere(arguments);
        // Help that was asked for is a success: it goes to standard output and leaves standard
        // error empty, the reverse of a refusal.
        QCOMPARE(run.status, kExitOk);
        QVERIFY2(run.out.startsWith(usage), qPrintable(run.out));
        QVERIFY(run.err.isEmpty());
    }

    // What every command refuses, with the reason on one line; the exit status is also checked
    // on the program itself for the title lists.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        // Puts a title list into an otherwise valid convert call, so that the list is the only
        // thing left to refuse.
        const auto title = [](const char *list) {
            return QStringList{"convert", "dvd", "--title", list};
        };
        // The reason is searched for within the message, so a row may give the whole text or just
        // the part that matters. Equal ends are not backwards: 5-5 is accepted in titleLists.
        QTest::newRow("backwards") << title("5-2")
                                   << "convert: bad title range \"5-2\": its first title comes "
                                      "after its last";
        QTest::newRow("from 0") << title("0-3")
                                << "convert: bad title range \"0-3\": titles are numbered from 1";
        QTest::newRow("no end")
            << title("2-") << "convert: bad title range \"2-\": a range is FIRST-LAST, such as 2-5";
        // The value starts with a dash but is still taken as the list that belongs to --title, not
        // as another option.
        QTest::newRow("no start")
            << title("-3") << "convert: bad title range \"-3\": a range is FIRST-LAST, such as 2-5";
        QTest::newRow("three ends") << title("2-3-4") << "bad title range \"2-3-4\"";
        QTest::newRow("a word") << title("a") << "convert: bad title number \"a\"";
        QTest::newRow("an empty entry")
            << title("2,,3") << "convert: the title list \"2,,3\" has an empty entry";
        QTest::newRow("a trailing comma") << title("2,") << "has an empty entry";
        // A range must also stay within the 99 titles a DVD can have, so a huge last number is
        // refused and never becomes a list of 100000 entries.
        QTest::newRow("past the last title") << title("1-100000") << "a DVD has at most 99 titles";
        QTest::newRow("inline, bad") << QStringList{"convert", "dvd", "--title=5-2"}
                                     << "its first title comes after its last";
        // watch follows the same rules for title lists but puts its own name before the reason.
        // The folder is a real one, so the title list is what gets refused and not the folder.
        QTest::newRow("the watch's")
            << QStringList{"watch", "--folder", m_work.path(), "--title=0-3"}
            << "watch: bad title range \"0-3\"";
        QTest::newRow("the watch's folder inline")
            << QStringList{"watch", "--folder=/no/such/folder"}
            << "watch: \"/no/such/folder\" is not a folder";
        QTest::newRow("the watch's drive inline") << QStringList{"watch", "--drive=/no/such/drive"}
                                                  << "watch: there is no drive \"/no/such/drive\"";
        // The value has an opening quote that is never closed, so the hook's command cannot be
        // split into words. Only the beginning of the message is fixed here.
        QTest::newRow("the watch's hook inline")
            << QStringList{"watch", "--folder", m_work.path(), "--on-title-done=\"open"}
            << "watch: --on-title-done: ";
        QTest::newRow("the resume's jobs inline")
            << QStringList{"resume", "--jobs=0"} << "resume: --jobs takes a number of titles";
        QTest::newRow("a naming value inline")
            << QStringList{"convert", "dvd", "--film=F", "--year=12"} << "got \"12\"";
        QTest::newRow("a value missing")
            << QStringList{"convert", "dvd", "--preset"} << "convert: --preset needs a preset name";
        // presets is left out of this loop because it accepts no arguments of any kind and says so
        // with a different reason, checked in the next row.
        for (const char *command : {"list", "convert", "resume", "watch"})
            QTest::addRow("%s, an unknown option", command)
                << QStringList{command, "--fast"} << "\"--fast\"";
        QTest::newRow("presets, an option") << QStringList{"presets", "--all"} << "no arguments";
        // An option that takes no value is not recognized with one attached, so the message quotes
        // the whole word and not just --json.
        QTest::newRow("a flag with a value")
            << QStringList{"convert", "dvd", "--json=yes"} << "unknown option \"--json=yes\"";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const ToolRun run = runHere(arguments);
        QCOMPARE(run.status, kExitBadArguments);
        QVERIFY2(run.err.startsWith(QStringLiteral("orvex-dvd2mp4: ")), qPrintable(run.err));
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        // The single line break keeps a refusal to one line, and standard output stays empty so
        // that a caller reading it never takes an error for a result.
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY(run.out.isEmpty());
    }

    // The program itself answers as the functions do.
    void theProgramsExitStatus_data()
    {
        // The statuses are written as plain numbers, not as the kExit constants, because these are
        // the values a calling script sees; changing a constant would fail here.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("-h") << QStringList{"-h"} << 0;
        QTest::newRow("convert -h") << QStringList{"convert", "-h"} << 0;
        QTest::newRow("watch --help") << QStringList{"watch", "--help"} << 0;
        QTest::newRow("a backwards range") << QStringList{"convert", "dvd", "--title", "5-2"} << 2;
        QTest::newRow("an empty entry") << QStringList{"convert", "dvd", "--title=2,,3"} << 2;
        QTest::newRow("an unknown option") << QStringList{"list", "dvd", "--fast"} << 2;
    }
    void theProgramsExitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        // runTool reports -1 when the program did not end normally in time, which matches no row,
        // so a crash cannot pass for a refusal.
        const ToolRun run = runTool(arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.err.isEmpty(), status == 0);
        QCOMPARE(run.err.count(QLatin1Char('\n')), status == 0 ? 0 : 1);
    }

private:
    // An empty folder that exists for as long as the test object, for the watch rows that must get
    // past the check of --folder.
    QTemporaryDir m_work;
};

// The tests run with a core application and no window system, since nothing here opens a window.
QTEST_GUILESS_MAIN(ArgumentsTest)
#include "tst_arguments.moc"
