/*
 * Runs the command-line converter on small authored discs and checks that titles converted side by
 * side give the same files and summary as titles converted one after another. Ordinary runs go
 * through runTool; questions need a terminal, which runOnTerminal provides, and the signal test
 * drives a QProcess directly so that it can watch progress and strike in the middle. The runs
 * share one journal folder, so a finished conversion has to leave no journal behind: the signal
 * test counts exactly one after its interrupted run. Results are judged by file names, sizes,
 * stream lists and lengths, not by comparing bytes.
 */
#include "DvdFixture.h"
#include "TestEnvironment.h"
#include "ToolRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

// The data folder of the tool's runs and journals lies in a temporary folder.
TestEnvironment environment;

constexpr int kConversionTimeoutMs = 300000;
// How long the terminal must stay silent before an answer is typed. It has to be well above the
// 100 ms polling step, or a second question asked at nearly the same moment could be missed.
constexpr int kQuietMs = 1500;

QString runsFolder()
{
    return environment.dataHome() + QStringLiteral("/Orvex DVD To MP4/runs");
}

// A folder that does not exist yet lists as empty, so comparing with an empty list also holds
// before a run has created it.
QStringList journals()
{
    return QDir(runsFolder()).entryList({QStringLiteral("*.json")}, QDir::Files);
}

// What a converted file is for comparing two runs: its streams' types and codecs, its length.
struct FileFacts
{
    QStringList streams;
    double seconds = 0;
};

// Streams are written as type:codec in file order, for example video:h264, so a lost, added or
// reordered track makes two lists differ.
FileFacts factsOf(const QString &path)
{
    const QJsonObject info = probeJson(path);
    FileFacts facts;
    for (const QJsonValue &stream : info.value(QStringLiteral("streams")).toArray())
        facts.streams << stream.toObject().value(QStringLiteral("codec_type")).toString() +
                             QLatin1Char(':') +
                             stream.toObject().value(QStringLiteral("codec_name")).toString();
    facts.seconds = formatDuration(info);
    return facts;
}

// Sorting by name lets two folders be compared list against list, and including hidden files makes
// leftover work files count as a difference.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Reads the tool's standard error until a progress line shows every title of titles under way
// past 0 %; false when the tool ended first.
bool waitUntilConverting(QProcess &process, const QStringList &titles)
{
    // Output can arrive in the middle of a line, so it is collected and the whole text is searched
    // again after each read.
    QByteArray err;
    while (process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        err += process.readAllStandardError();
        const QStringList lines = QString::fromUtf8(err).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // The titles have to appear together on one line: a line for title 1 and a later one
            // for title 2 would not show that both were under way at once.
            bool all = line.startsWith(QStringLiteral("[run]"));
            for (const QString &title : titles) {
                // The first digit may not be 0, so "Title 1 0%" does not match and "Title 1 7%"
                // does. The space after the name keeps "Title 1" from matching "Title 12".
                const QRegularExpression shown(QRegularExpression::escape(title) +
                                               QStringLiteral(" ([1-9][0-9]*)%"));
                all = all && shown.match(line).hasMatch();
            }
            if (all)
                return true;
        }
    }
    return false;
}

// The tool run on a terminal of its own: its exit status and all the terminal showed.
struct TerminalRun
{
    // Stays -1 when the process could not be forked, and is set to -1 when the tool was ended by a
    // signal, so neither can pass for success.
    int status = -1;
    QByteArray shown;
};

// Runs the tool on a terminal, typing the next of answers at each question it asks.
TerminalRun runOnTerminal(const QStringList &arguments, const QList<QByteArray> &answers)
{
    // Owns the bytes that argv points into, so it is filled completely first and has to stay alive
    // and unchanged until execv.
    std::vector<QByteArray> words{QByteArray(ORVEX_CLI_PROGRAM)};
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    // Taken by reference: pointers into a copy of each word would dangle after its turn of the
    // loop.
    for (QByteArray &word : words)
        argv.push_back(word.data());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    int terminal = -1;
    // The child gets the new terminal as its standard input, output and error, so the tool can ask
    // its questions there; the parent reads and types through the other end.
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid == 0) {
        execv(argv.front(), argv.data());
        // Reached when execv fails. _exit skips the exit handlers and static destructors inherited
        // from the test, which would otherwise run a second time in the child. 127 is the shell's
        // status for a command not found.
        _exit(127);
    }
    TerminalRun run;
    if (pid < 0)
        return run;
    QElapsedTimer elapsed;
    elapsed.start();
    QElapsedTimer quiet; // since the terminal last showed something
    quiet.start();
    // Counts the answers given and indexes the next one. An answer is due while more questions
    // have shown than were answered: after the first, typed is 1 and the second waits until two
    // questions are on the screen.
    qsizetype typed = 0;
    for (;;) {
        pollfd shown{terminal, POLLIN, 0};
        // The 100 ms limit returns control even when the terminal is silent, so that the quiet
        // time and the overall limit below are still checked.
        if (::poll(&shown, 1, 100) > 0) {
            char buffer[4096];
            // Linux reports the closed far end of a terminal as a read error rather than as 0
            // bytes, so both count as the end.
            const ssize_t count = ::read(terminal, buffer, sizeof buffer);
            if (count <= 0)
                break; // the tool ended and its terminal closed
            run.shown.append(buffer, count);
            quiet.restart();
        }
        // Typed once the question has waited a while, so that any other question asked at the
        // same time would have shown by then.
        if (typed < answers.size() && typed < run.shown.count("Replace it? [y/N]") &&
            quiet.elapsed() > kQuietMs) {
            // The line break plays the part of the Enter key; without it the tool would go on
            // waiting for the rest of the line.
            const QByteArray line = answers.at(typed++) + '\n';
            if (::write(terminal, line.constData(), size_t(line.size())) != line.size())
                break;
        }
        // The child is killed before leaving the loop so that waitpid below has an ended process
        // to collect and does not block.
        if (elapsed.elapsed() > kConversionTimeoutMs) {
            ::kill(pid, SIGKILL);
            break;
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ::close(terminal);
    // WEXITSTATUS has a meaning only for a process that exited by itself, hence the check first.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

class TitlesAtOnceTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        AuthoredTitle title;
        title.chapterSeconds = {3};
        AuthoredTitle longer;
        longer.chapterSeconds = {4};
        AuthoredTitle twoTracks;
        twoTracks.chapterSeconds = {2, 2};
        // A second sound track makes --audio all matter: with single-track titles, a run that
        // dropped a track would look the same.
        twoTracks.audioLanguages = {QStringLiteral("en"), QStringLiteral("fr")};
        m_dvd = m_work.filePath(QStringLiteral("Four Titles"));
        QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("four-work"))));
        // The three groups hold four titles in all, of 3, 4, 4 and 3 seconds.
        QVERIFY(authorDvd(m_dvd, {{title, longer}, {twoTracks}, {title}},
                          m_work.filePath(QStringLiteral("four-work"))));
    }

    void sideBySideMakesTheFilesOfOneAfterAnother()
    {
        const QString one = m_work.filePath(QStringLiteral("one"));
        const QString two = m_work.filePath(QStringLiteral("two"));
        // Both runs get the same choices from this list, so the number of jobs and the output
        // folder are what differs between them.
        const QStringList titles{QStringLiteral("--title"), QStringLiteral("1,2,3,4"),
                                 QStringLiteral("--audio"), QStringLiteral("all")};
        const ToolRun serial =
            runTool(QStringList{QStringLiteral("convert"), m_dvd} + titles +
                        QStringList{QStringLiteral("-o"), one, QStringLiteral("--jobs"),
                                    QStringLiteral("1")},
                    kConversionTimeoutMs);
        QCOMPARE(serial.status, 0);
        // Four titles on two jobs means that some have to wait for a place, so the run covers
        // starting a title after another has finished.
        const ToolRun sideBySide =
            runTool(QStringList{QStringLiteral("convert"), m_dvd} + titles +
                        QStringList{QStringLiteral("-o"), two, QStringLiteral("--jobs=2")},
                    kConversionTimeoutMs);
        QVERIFY2(sideBySide.status == 0, qPrintable(sideBySide.err));

        QCOMPARE(filesIn(two), filesIn(one));
        // Two empty folders would also be equal, so the count is checked as well.
        QCOMPARE(filesIn(two).size(), 4);
        for (const QString &name : filesIn(one)) {
            const FileFacts expected = factsOf(one + QLatin1Char('/') + name);
            const FileFacts made = factsOf(two + QLatin1Char('/') + name);
            QCOMPARE(made.streams, expected.streams);
            // Lengths may differ by 50 ms, while the streams above have to match exactly.
            QVERIFY2(qAbs(made.seconds - expected.seconds) < 0.05,
                     qPrintable(QStringLiteral("%1: %2 s, %3 s one after another")
                                    .arg(name)
                                    .arg(made.seconds)
                                    .arg(expected.seconds)));
        }
        // The summary names every title in the run's order, as one after another does.
        const auto summary = [](const QString &out) {
            // Keeps the lines about titles and cuts the output folder out of their paths, so that
            // "/one/" and "/two/" both become "/". Without that the two summaries could differ by
            // folder name alone.
            QStringList lines = out.split(QLatin1Char('\n'));
            lines.removeIf([](const QString &line) { return !line.startsWith("Title "); });
            return lines.join(QLatin1Char('\n')).replace(QRegularExpression("/(one|two)/"), "/");
        };
        QCOMPARE(summary(sideBySide.out), summary(serial.out));
        QVERIFY(sideBySide.err.contains(QStringLiteral("[run] ")));
        QCOMPARE(journals(), QStringList());
    }

    void existingOutputIsTreatedAsTheAnswerSays_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("said");
        QTest::newRow("--overwrite") << "--overwrite" << true << "";
        QTest::newRow("--no-overwrite") << "--no-overwrite" << false << "";
        // The question has no terminal to be asked on here, so the file is kept and that is said.
        QTest::newRow("asked") << "" << false << "already exists and is kept";
    }

    void existingOutputIsTreatedAsTheAnswerSays()
    {
        QFETCH(QString, option);
        QFETCH(bool, replaced);
        QFETCH(QString, said);
        // The same run one after another and side by side, each into a folder of its own that
        // holds a file in the way of title 2's output.
        QStringList summaries;
        // With three titles, 3 jobs lets them all run at once, while 1 job gives the summary to
        // compare with.
        for (const QString &jobs : {QStringLiteral("1"), QStringLiteral("3")}) {
            // The row's name and the job count both go into the folder name, so no run meets a
            // file left by an earlier one.
            const QString out = m_work.filePath(
                QStringLiteral("existing-%1-%2").arg(QTest::currentDataTag(), jobs));
            QVERIFY(QDir().mkpath(out));
            const QString existing = out + QStringLiteral("/Four Titles - Title 02.mp4");
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a film");
            // Closing writes the buffered text out before the tool looks at the file.
            file.close();

            QStringList arguments{QStringLiteral("convert"), m_dvd,
                                  QStringLiteral("--title"), QStringLiteral("1,2,3"),
                                  QStringLiteral("-o"),      out,
                                  QStringLiteral("--jobs"),  jobs};
            if (!option.isEmpty())
                arguments << option;
            const ToolRun run = runTool(arguments, kConversionTimeoutMs);
            QVERIFY2(run.status == 0, qPrintable(run.err));
            QVERIFY2(run.err.contains(said), qPrintable(run.err));
            // The list is the same whether the file is replaced or kept: a kept file must not lead
            // to a renamed copy beside it.
            QCOMPARE(filesIn(out),
                     (QStringList{"Four Titles - Title 01.mp4", "Four Titles - Title 02.mp4",
                                  "Four Titles - Title 03.mp4"}));
            // The placeholder is 10 bytes long, so more than 100 bytes means that a film has taken
            // its place.
            QCOMPARE(QFileInfo(existing).size() > 100, replaced);
            // The folder name contains the job count, so it is replaced by a fixed word before the
            // two summaries are compared.
            summaries << QString(run.out).replace(out, QStringLiteral("OUT"));
        }
        QCOMPARE(summaries.at(1), summaries.at(0));
    }

    // SIGTERM (a shutdown) stops both titles, each keeping its part; a kill leaves only the hidden
    // files the next run clears. Either way the journal knows both titles are not done.
    // Two titles side by side reach their existing files together: the questions come one at a
    // time, each answered before the next is asked.
    void questionsOnATerminalComeOneAtATime()
    {
        const QString out = m_work.filePath(QStringLiteral("asked"));
        QVERIFY(QDir().mkpath(out));
        const QStringList existing{out + QStringLiteral("/Four Titles - Title 01.mp4"),
                                   out + QStringLiteral("/Four Titles - Title 03.mp4")};
        // Each QFile closes at the end of its turn, so both placeholders are on disk before the
        // tool starts.
        for (const QString &path : existing) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a film");
        }
        const TerminalRun run = runOnTerminal(
            {QStringLiteral("convert"), m_dvd, QStringLiteral("--title"), QStringLiteral("1,3"),
             QStringLiteral("-o"), out, QStringLiteral("--jobs"), QStringLiteral("2")},
            {"y", "n"});
        QVERIFY2(run.status == 0, run.shown.constData());
        const QString shown = QString::fromUtf8(run.shown);
        // Captures the path between the quotation marks. The positions of each match are kept as
        // well, to look at what was shown between the two questions.
        const QRegularExpression question(QStringLiteral("\"([^\"]*)\" already exists\\. "
                                                         "Replace it\\? \\[y/N\\] "));
        QStringList asked;
        QList<qsizetype> starts;
        QList<qsizetype> ends;
        for (QRegularExpressionMatchIterator found = question.globalMatch(shown);
             found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            asked << match.captured(1);
            starts << match.capturedStart();
            ends << match.capturedEnd();
        }
        // Checked before first() and last() are used below, which need a list that is not empty.
        QCOMPARE(asked.size(), 2);
        // Compared as sets because either title may reach its file first.
        QCOMPARE(QSet<QString>(asked.begin(), asked.end()),
                 QSet<QString>(existing.begin(), existing.end()));
        // The first answer shows on the terminal before the second question does.
        QVERIFY2(shown.mid(ends.first(), starts.last() - ends.first()).contains(QLatin1Char('y')),
                 qPrintable(shown));
        // The answers are y, then n, so the file asked about first must be replaced and the other
        // keep its 10 bytes, whichever title each belongs to.
        QVERIFY(QFileInfo(asked.first()).size() > 100);
        QCOMPARE(QFileInfo(asked.last()).size(), qint64(10));
    }

    // A program can catch SIGTERM and tidy up, but never SIGKILL, so the second row shows what
    // resume can do when the tool had no chance to act.
    void signalStopsEveryTitleUnderWayAndResumeFinishesThem_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGKILL") << int(SIGKILL);
    }
    void signalStopsEveryTitleUnderWayAndResumeFinishesThem()
    {
        QFETCH(int, signal);
        const QString dvd = m_work.filePath(QStringLiteral("Two Long"));
        // The disc is authored by whichever row runs first and reused by the other; each row has
        // its own output folder.
        if (!QFileInfo::exists(dvd)) {
            AuthoredTitle title;
            // Two chapters of 15 seconds make the 30 seconds expected after resuming, and give the
            // signal time to arrive while both titles are being converted.
            title.chapterSeconds = {15, 15};
            QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("long-work"))));
            QVERIFY(authorDvd(dvd, {{title, title}}, m_work.filePath(QStringLiteral("long-work"))));
        }
        const QString out = m_work.filePath(QStringLiteral("stopped-") + QTest::currentDataTag());
        const auto film = [&out](int number, const QString &suffix = QString()) {
            return out + QStringLiteral("/Two Long - Title 0%1%2.mp4").arg(number).arg(suffix);
        };

        QProcess process;
        process.start(QStringLiteral(ORVEX_CLI_PROGRAM),
                      {QStringLiteral("convert"), dvd, QStringLiteral("--title"),
                       QStringLiteral("1,2"), QStringLiteral("-o"), out, QStringLiteral("--jobs"),
                       QStringLiteral("2")});
        QVERIFY(process.waitForStarted());
        // The signal waits until both titles are past 0 %, so that each has a part to keep. Sent
        // earlier, it could find a title that had not begun.
        QVERIFY(
            waitUntilConverting(process, {QStringLiteral("Title 1"), QStringLiteral("Title 2")}));
        ::kill(pid_t(process.processId()), signal);
        QVERIFY(process.waitForFinished(60000));
        if (signal == SIGTERM) {
            // 143 is 128 + 15, the usual status for a program ended by SIGTERM, whose number is
            // 15.
            QCOMPARE(process.exitCode(), 143);
            const QString summary = QString::fromUtf8(process.readAllStandardOutput());
            QVERIFY2(
                summary.contains(QStringLiteral("kept as \"Two Long - Title 01 (partial).mp4\"")),
                qPrintable(summary));
            QVERIFY(
                summary.contains(QStringLiteral("kept as \"Two Long - Title 02 (partial).mp4\"")));
            QCOMPARE(filesIn(out), (QStringList{"Two Long - Title 01 (partial).mp4",
                                                "Two Long - Title 02 (partial).mp4"}));
        }
        // One journal covers the whole run with both its titles. The count relies on the earlier
        // tests having left none.
        QCOMPARE(journals().size(), 1);

        // Listing must leave the journal as it is, because the resume that follows still needs it.
        const ToolRun list = runTool({QStringLiteral("resume"), QStringLiteral("--list")});
        QVERIFY2(list.out.contains(QStringLiteral("Pending: title 1, title 2\n")),
                 qPrintable(list.out));
        const ToolRun resumed =
            runTool({QStringLiteral("resume"), QStringLiteral("--jobs"), QStringLiteral("2")},
                    kConversionTimeoutMs);
        QVERIFY2(resumed.status == 0, qPrintable(resumed.err));
        // The exact list shows that resuming also cleared away the partial films and hidden work
        // files, besides making the two finished ones.
        QCOMPARE(filesIn(out), (QStringList{"Two Long - Title 01.mp4", "Two Long - Title 02.mp4"}));
        for (int number : {1, 2})
            QVERIFY(qAbs(videoDuration(probeJson(film(number))) - 30) <= 0.5);
        // A completed resume removes the journal, which also gives the next row an empty folder to
        // count from.
        QCOMPARE(journals(), QStringList());
    }

    void badJobsValueIsRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("convert") << "convert";
        QTest::newRow("resume") << "resume";
    }

    void badJobsValueIsRefused()
    {
        QFETCH(QString, command);
        // One value is a number out of range and the other is no number at all; both must get the
        // same message.
        for (const QString &value : {QStringLiteral("0"), QStringLiteral("many")}) {
            QStringList arguments{command};
            // convert gets a valid disc so that the jobs value is the one thing wrong with the
            // command; resume takes no source.
            if (command == QLatin1String("convert"))
                arguments << m_dvd;
            const ToolRun run = runTool(arguments + QStringList{QStringLiteral("--jobs"), value});
            QCOMPARE(run.status, 2);
            QVERIFY2(run.err.contains(QStringLiteral("--jobs takes a number of titles")),
                     qPrintable(run.err));
        }
    }

private:
    // The folder is deleted with the test object, taking the discs and the converted films with
    // it.
    QTemporaryDir m_work;
    QString m_dvd;
};

QTEST_GUILESS_MAIN(TitlesAtOnceTest)
#include "tst_titlesatonce.moc"
