/*
 * Checks how a hook's command line is split into words and how HookRunner runs the resulting
 * commands. The splitting tests are table-driven and need no process. The others queue small shell
 * commands on a runner, wait for it to be idle or end it, and then look at the files the commands
 * left and at the lines reported. Hooks run one after another, so a file made by a later hook
 * proves that the runner got past an earlier one.
 */
#include "CommandWords.h"
#include "HookRunner.h"
#include "TestFiles.h"
#include "WaitFor.h"

#include <QTemporaryDir>
#include <QTest>

#include <mutex>

namespace {

// The reports of a runner, kept as they come on its thread.
class Reports
{
public:
    // The returned callback points at this object, so a Reports has to outlive its runner. The
    // tests declare it first for that reason: locals are destroyed in reverse order.
    HookRunner::Report sink()
    {
        return [this](const QString &line) {
            std::lock_guard lock(m_lock);
            m_lines << line;
        };
    }
    QStringList lines()
    {
        std::lock_guard lock(m_lock);
        return m_lines;
    }

private:
    std::mutex m_lock;
    QStringList m_lines;
};

// The option name given here reappears at the start of the reported lines, as the test of the time
// limit shows.
HookRunner::Hook hook(const QStringList &words, const QByteArray &input = {},
                      const QMap<QString, QString> &environment = {})
{
    return {QStringLiteral("--on-title-done"), words, input, environment};
}

} // namespace

class HooksTest final : public QObject
{
    Q_OBJECT

private slots:
    void splitsAsAShellWouldWithoutExpanding_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("blanks") << "notify-send  Done\t now"
                                << QStringList{"notify-send", "Done", "now"};
        // Quoted parts with no blank between them form one word: 'it' and 's' become its.
        QTest::newRow("single quotes")
            << "echo 'a  b' 'it''s'" << QStringList{"echo", "a  b", "its"};
        // Inside double quotes a backslash is dropped before a quote or a dollar sign but kept
        // before x. The closing pair of quotes yields an empty word, not nothing.
        QTest::newRow("double quotes") << "echo \"a \\\"b\\\" \\$HOME \\x\" \"\""
                                       << QStringList{"echo", "a \"b\" $HOME \\x", ""};
        QTest::newRow("backslash") << "touch a\\ b \\'c" << QStringList{"touch", "a b", "'c"};
        // Separators and pipes are plain words too, so one command line can never turn into
        // several commands.
        QTest::newRow("nothing expanded")
            << "echo $HOME ~ *.mp4 ; rm -rf x | y"
            << QStringList{"echo", "$HOME", "~", "*.mp4", ";", "rm", "-rf", "x", "|", "y"};
        QTest::newRow("quotes joined") << "a\"b\"'c'd" << QStringList{"abcd"};
    }

    void splitsAsAShellWouldWithoutExpanding()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, words);
        QStringList split;
        QString error;
        QVERIFY2(splitCommandWords(command, &split, &error), qPrintable(error));
        QCOMPARE(split, words);
    }

    void refusesWhatIsNoCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << ""
                               << "there is no command";
        QTest::newRow("blank") << "  \t"
                               << "there is no command";
        // The error names the quote character left open, so the two cases differ in their text.
        QTest::newRow("open single") << "echo 'a"
                                     << "a ' is not closed";
        QTest::newRow("open double") << "echo \"a"
                                     << "a \" is not closed";
    }

    void refusesWhatIsNoCommand()
    {
        QFETCH(QString, command);
        QFETCH(QString, error);
        QStringList words;
        QString said;
        QVERIFY(!splitCommandWords(command, &words, &said));
        QCOMPARE(said, error);
    }

    // The event on standard input, the facts in the environment beside the process's own.
    void givesTheEventAndTheFacts()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("seen"));
        // Set before the hook starts, since a child process receives its environment at launch.
        qputenv("ORVEX_HOOK_TEST_OWN", "kept");
        Reports reports;
        {
            HookRunner runner(reports.sink());
            // With sh -c, the argument after the script becomes $0, so the path reaches the script
            // without being quoted into it. The script writes standard input to that file and
            // appends the two variables. The label's $(label) and backquotes must arrive
            // unchanged, as a shell does not expand the result of a variable again.
            runner.run(
                hook({QStringLiteral("sh"), QStringLiteral("-c"),
                      QStringLiteral(
                          "cat > \"$0\"; echo \"$ORVEX_LABEL|$ORVEX_HOOK_TEST_OWN\" >> \"$0\""),
                      file},
                     "{\"event\":\"titleEnded\"}\n",
                     {{QStringLiteral("ORVEX_LABEL"), QStringLiteral("A $(label); `x`")}}));
            // Needed before the scope closes, because ending the runner would cut the hook short.
            runner.waitForIdle();
        }
        QCOMPARE(readFile(file), QByteArray("{\"event\":\"titleEnded\"}\nA $(label); `x`|kept\n"));
        QCOMPARE(reports.lines(), QStringList());
    }

    // A hook that fails or cannot start is reported, and the next one still runs.
    void reportsAFailingHookAndGoesOn()
    {
        QTemporaryDir dir;
        const QString after = dir.filePath(QStringLiteral("after"));
        Reports reports;
        HookRunner runner(reports.sink());
        runner.run(hook({QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("echo no mail server >&2; exit 3")}));
        runner.run(hook({QStringLiteral("/nonexistent/notify")}));
        runner.run(hook({QStringLiteral("touch"), after}));
        runner.waitForIdle();
        const QStringList lines = reports.lines();
        // Three hooks give two lines: one that succeeds reports nothing.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains(QStringLiteral("failed with exit status 3: no mail server")),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains(QStringLiteral("\"/nonexistent/notify\" could not start")),
                 qPrintable(lines.at(1)));
        QVERIFY(QFile::exists(after));
    }

    // A hook that hangs is killed at the limit; the next one runs.
    void killsAHangingHookAtTheLimit()
    {
        QTemporaryDir dir;
        const QString after = dir.filePath(QStringLiteral("after"));
        Reports reports;
        // The limit is in milliseconds; 500 shows up as 0.5 s in the report.
        HookRunner runner(reports.sink(), 500);
        runner.run(hook({QStringLiteral("sleep"), QStringLiteral("600")}));
        runner.run(hook({QStringLiteral("touch"), after}));
        runner.waitForIdle();
        QCOMPARE(reports.lines(),
                 QStringList{QStringLiteral("--on-title-done \"sleep 600\" ran for more than 0.5 s "
                                            "and was killed")});
        QVERIFY(QFile::exists(after));
    }

    // The runner's end gives the hook under way a short grace, not the whole limit, and runs no
    // other.
    void endingCutsAHangingHookShort()
    {
        QTemporaryDir dir;
        const QString started = dir.filePath(QStringLiteral("started"));
        Reports reports;
        {
            HookRunner runner(reports.sink());
            // The exec replaces the shell with sleep, so killing the hook's process hits the sleep
            // itself and leaves no child behind. The touch before it signals that the hook is
            // running.
            runner.run(hook({QStringLiteral("sh"), QStringLiteral("-c"),
                             QStringLiteral("touch \"$0\"; exec sleep 600"), started}));
            runner.run(hook({QStringLiteral("true")}));
            // Without this wait the runner could end before the first hook starts, and that hook
            // would then not be one under way.
            QVERIFY(waitFor([&] { return QFile::exists(started); }));
        }
        // Read after the scope has closed, since both lines result from the runner's end: one for
        // the hook killed, one for the hook still queued.
        const QStringList lines = reports.lines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains(QStringLiteral("was killed: the watch ended")),
                 qPrintable(lines.at(0)));
        QVERIFY(lines.at(1).contains(QStringLiteral("\"true\" was not run: the watch ended")));
    }
};

QTEST_GUILESS_MAIN(HooksTest)
#include "tst_hooks.moc"
