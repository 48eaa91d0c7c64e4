/*
 * Runs the command-line tool's watch command as a process of its own and checks what it prints,
 * which files it leaves and how it exits. Refused arguments are tested with runs that end by
 * themselves. The other tests start a watch on a folder, put a disc image or DVD folder there,
 * wait for messages or JSON events, then stop it by signal and look through the events gathered.
 * What a watch remembers outlasts its process, so the tests use separate folders and disc labels.
 */
#include "DvdFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "ToolRun.h"
#include "WatchProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// The journals and the watch's memory lie in a temporary folder.
TestEnvironment environment;

// Must name the very file the tool writes: the restart test looks for it here, and cleanup()
// removes it here so that no later test takes up an earlier one's work.
QString journalPath()
{
    return environment.dataHome() + QStringLiteral("/Orvex DVD To MP4/runs/watch.json");
}

// Copies the file in eight parts a while apart, as a slow copy over a network does.
bool copySlowly(const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    // The added 1 rounds the part up: 8001 bytes give parts of 1001, so seven full parts and a
    // last one of 994, where 1000 would need a ninth. It also keeps the part above zero for a file
    // under 8 bytes, which would otherwise loop forever.
    const qint64 part = in.size() / 8 + 1;
    while (!in.atEnd()) {
        // The flush hands each part to the system before the pause, so that the file is seen to
        // grow step by step.
        if (out.write(in.read(part)) < 0 || !out.flush())
            return false;
        // The pause follows the last part too, so the function returns about 400 ms after the file
        // is whole. Eight parts take a little over three seconds.
        QThread::msleep(400);
    }
    return true;
}

// Gives the titles in the order they ended, which may differ from their numbers, so callers sort
// before comparing. A title that succeeded twice is listed twice, and a comparison with the
// expected list then fails.
QList<int> titlesSucceeded(const QList<QJsonObject> &events)
{
    QList<int> titles;
    for (const QJsonObject &event : eventsNamed(events, QStringLiteral("titleEnded"))) {
        if (event.value(QStringLiteral("outcome")).toString() == QStringLiteral("succeeded"))
            titles << event.value(QStringLiteral("title")).toInt();
    }
    return titles;
}

} // namespace

// The tests share m_work, so each one watches a subfolder of its own. A new test needs its own
// label as well: cleanup() removes the journal alone, and a disc the watch remembers may be
// skipped.
class WatchTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // The 3 is the film's length in seconds, which the conversion test later measures. An
        // empty path means the image could not be made; failing here keeps Qt Test from running
        // the other tests.
        m_image = makeOneTitleImage(m_work.path(), QStringLiteral("SLOW_DISC"), 3);
        QVERIFY(!m_image.isEmpty());
    }

    // Qt Test calls this after each test and each data row, failed ones included. A journal that
    // is not there is no error.
    void cleanup() { QFile::remove(journalPath()); }

    void refusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no drive") << QStringList{"--drive", "/nonexistent/sr9"}
                                  << "there is no drive \"/nonexistent/sr9\"";
        QTest::newRow("missing folder")
            << QStringList{"--folder", "/nonexistent"} << "\"/nonexistent\" is not a folder";
        // The folder \".\" exists, so the refusal must come from the argument after it. The same
        // holds for the rows below.
        QTest::newRow("a source") << QStringList{"--folder", ".", "x.iso"}
                                  << "unexpected argument \"x.iso\"";
        QTest::newRow("convert's own")
            << QStringList{"--folder", ".", "--files"} << "are for convert";
        QTest::newRow("bad convert option")
            << QStringList{"--folder", ".", "--audio", "1"} << "watch: --audio takes";
    }

    void refusesBadArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const ToolRun run = runTool(QStringList{QStringLiteral("watch")} + arguments);
        // The status is 2 in every row, so the reason is what tells one refusal from another. It
        // need only be a part of the message.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        // Standard output carries the JSON events, so a refused watch must leave it empty.
        QVERIFY(run.out.isEmpty());
    }

    // --config takes the options from watch.conf in the settings folder, one a line, the value
    // as it stands after the first blank.
    void takesOptionsFromWatchConf()
    {
        const QString conf = environment.configHome() +
                             QStringLiteral("/Local AppWizard-Generated Applications/watch.conf");
        // The first run needs the file absent: it must fail and name the path it looked for.
        QFile::remove(conf);
        ToolRun run = runTool({QStringLiteral("watch"), QStringLiteral("--config")});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QStringLiteral("--config reads \"") + conf), qPrintable(run.err));
        // The folder's name holds a blank, and the message must give it back whole, which shows
        // that the line is split once. Getting as far as the folder also shows that the comment
        // and the empty line were passed over.
        writeFile(conf, "# where discs come in\n\n--folder /no such/folder\n");
        run = runTool({QStringLiteral("watch"), QStringLiteral("--config")});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QStringLiteral("\"/no such/folder\" is not a folder")),
                 qPrintable(run.err));
        QFile::remove(conf);
    }

    // An image is converted only once it is whole; a second copy of the same disc is skipped.
    void convertsAnImageOnceCopiedAndSkipsASecondCopy()
    {
        const QString folder = m_work.filePath(QStringLiteral("incoming"));
        const QString out = m_work.filePath(QStringLiteral("films"));
        QVERIFY(QDir().mkpath(folder));
        WatchProcess watch;
        QVERIFY(watch.start({QStringLiteral("--folder"), folder, QStringLiteral("-o"), out}));
        // The copy starts only after this message, so the watch meets a file that is still
        // growing.
        QVERIFY(watch.waitForMessage(QStringLiteral("Watching 1 folder")));
        QVERIFY(copySlowly(m_image, folder + QStringLiteral("/disc.iso")));
        // Because of the last pause in copySlowly(), this also covers the first 400 ms after the
        // file stopped growing.
        QVERIFY2(eventsNamed(watch.events(), QStringLiteral("sourceRead")).isEmpty(),
                 "read before the copy was whole");

        QVERIFY(watch.waitForEvent(eventWith(
            QStringLiteral("titleEnded"), QStringLiteral("outcome"), QStringLiteral("succeeded"))));
        // The film is named after the disc's label, not after disc.iso.
        const QString film = out + QStringLiteral("/SLOW_DISC - Title 01.mp4");
        QVERIFY(qAbs(formatDuration(probeJson(film)) - 3) < 0.5);
        QCOMPARE(eventsNamed(watch.events(), QStringLiteral("titleEnded"))
                     .first()
                     .value(QStringLiteral("output"))
                     .toString(),
                 film);
        // The image stays where it is.
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/disc.iso")));

        // The same disc under another file name: it is the content that must be recognised.
        QVERIFY(QFile::copy(m_image, folder + QStringLiteral("/copy.iso")));
        QVERIFY(watch.waitForMessage(QStringLiteral("Skipped ") + folder +
                                     QStringLiteral("/copy.iso: it holds \"SLOW_DISC\"")));
        // 143 is 128 + 15, the number of SIGTERM; the SIGINT further down gives 128 + 2 = 130. The
        // closing runEnded event must carry the same status.
        QCOMPARE(watch.stop(), 143);
        QVERIFY2(watch.outputIsJson(), qPrintable(watch.badLine()));
        const QList<QJsonObject> events = watch.events();
        // The skipped copy must not add a sourceRead event of its own.
        QCOMPARE(eventsNamed(events, QStringLiteral("sourceRead")).size(), 1);
        QCOMPARE(events.last(), (QJsonObject{{QStringLiteral("event"), QStringLiteral("runEnded")},
                                             {QStringLiteral("status"), 143}}));

        // Started again, the watch remembers both: neither is read again, and with --again the
        // copy would be converted. A new disc shows when the look has passed them.
        WatchProcess again;
        QVERIFY(again.start({QStringLiteral("--folder"), folder, QStringLiteral("-o"), out}));
        const QString other = makeOneTitleImage(m_work.path(), QStringLiteral("OTHER_DISC"), 2);
        QVERIFY(!other.isEmpty());
        QVERIFY(QFile::copy(other, folder + QStringLiteral("/other.iso")));
        QVERIFY(again.waitForEvent(eventWith(
            QStringLiteral("titleEnded"), QStringLiteral("outcome"), QStringLiteral("succeeded"))));
        // Ctrl+C ends it as SIGTERM does, with the status a shell gives it.
        QCOMPARE(again.stop(SIGINT), 130);
        const QList<QJsonObject> read = eventsNamed(again.events(), QStringLiteral("sourceRead"));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().value(QStringLiteral("label")).toString(),
                 QStringLiteral("OTHER_DISC"));
        // Files known from the earlier run are passed over without a word; the message belongs to
        // a copy met for the first time.
        QVERIFY2(!again.messages().contains(QStringLiteral("Skipped")),
                 qPrintable(again.messages()));
    }

    // SIGTERM in the middle keeps the title under way as a partial file and the journal; the
    // watch started again converts only what was left, then goes on watching.
    void sigtermThenRestartFinishesOnlyWhatWasLeft()
    {
        AuthoredTitle title;
        title.chapterSeconds = {6};
        const QString folder = m_work.filePath(QStringLiteral("shelf"));
        const QString out = m_work.filePath(QStringLiteral("shelf-films"));
        QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("three-work"))));
        QVERIFY(authorDvd(m_work.filePath(QStringLiteral("three-made")), {{title, title, title}},
                          m_work.filePath(QStringLiteral("three-work"))));
        QVERIFY(QDir().mkpath(folder));
        const QString dvd = folder + QStringLiteral("/Three Titles");
        QVERIFY(copyDvdFolder(m_work.filePath(QStringLiteral("three-made")), dvd));
        const QStringList arguments{QStringLiteral("--folder"), folder, QStringLiteral("-o"), out,
                                    QStringLiteral("--title=1,2,3")};

        WatchProcess first;
        QVERIFY(first.start(arguments));
        QVERIFY(first.waitForEvent(eventWith(
            QStringLiteral("titleEnded"), QStringLiteral("outcome"), QStringLiteral("succeeded"))));
        QCOMPARE(first.stop(), 143);
        // Read after the stop, so that a title which ended between the awaited event and the exit
        // is counted too.
        const QList<int> doneFirst = titlesSucceeded(first.events());
        // Guards the test itself: with all three titles done, nothing would be left for the second
        // watch.
        QVERIFY(doneFirst.size() < 3);
        QVERIFY(QFileInfo::exists(journalPath()));
        QVERIFY(
            first.messages().contains(QStringLiteral("takes up the rest when it starts again")));

        WatchProcess second;
        QVERIFY(second.start(arguments));
        QVERIFY(second.waitForMessage(QStringLiteral("Taking up what the watch left")));
        QVERIFY(second.waitForEvent(eventWith(QStringLiteral("sourceEnded"), QStringLiteral("end"),
                                              QStringLiteral("done"))));
        QList<int> all = doneFirst + titlesSucceeded(second.events());
        std::sort(all.begin(), all.end());
        // The two runs together must give each title once. If the first did 1 and the second 2 and
        // 3, the list fits; had the second done 1 again, it would be 1, 1, 2, 3.
        QCOMPARE(all, (QList<int>{1, 2, 3}));
        for (int number : all)
            QVERIFY(QFileInfo::exists(out +
                                      QStringLiteral("/Three Titles - Title 0%1.mp4").arg(number)));
        // The journal goes once the source is done, while the watch is still running.
        QVERIFY(!QFileInfo::exists(journalPath()));

        // The folder it took up is not converted again: the next disc is the next to show.
        title.chapterSeconds = {2};
        // Authored outside the watched folder, so that only the finished image appears there. It
        // has three titles because the arguments ask for 1, 2 and 3.
        const QString next = m_work.filePath(QStringLiteral("NEXT_DISC"));
        QVERIFY(authorDvd(next, {{title, title, title}},
                          m_work.filePath(QStringLiteral("three-work"))));
        QVERIFY(
            makeIsoImage(folder + QStringLiteral("/next.iso"), next, QStringLiteral("NEXT_DISC")));
        QVERIFY(second.waitForEvent(eventWith(QStringLiteral("sourceRead"), QStringLiteral("label"),
                                              QStringLiteral("NEXT_DISC"))));
        QCOMPARE(second.stop(), 143);
        // One event for the folder taken up and one for NEXT_DISC; a third would mean that
        // something was read again.
        QCOMPARE(eventsNamed(second.events(), QStringLiteral("sourceRead")).size(), 2);
    }

    // --jobs applies to the watch as to convert: a source's titles convert side by side.
    void convertsASourcesTitlesSideBySideWithJobs()
    {
        AuthoredTitle title;
        title.chapterSeconds = {4};
        const QString folder = m_work.filePath(QStringLiteral("side-shelf"));
        const QString out = m_work.filePath(QStringLiteral("side-films"));
        QVERIFY(QDir().mkpath(folder));
        const QString made = m_work.filePath(QStringLiteral("SIDE_DISC"));
        QVERIFY(authorDvd(made, {{title, title, title}}, m_work.filePath(QStringLiteral("side-work"))));
        QVERIFY(makeIsoImage(folder + QStringLiteral("/side.iso"), made, QStringLiteral("SIDE_DISC")));

        WatchProcess watch;
        QVERIFY(watch.start({QStringLiteral("--folder"), folder, QStringLiteral("-o"), out,
                             QStringLiteral("--title=1,2,3"), QStringLiteral("--jobs"),
                             QStringLiteral("2")}));
        QVERIFY(watch.waitForEvent(eventWith(QStringLiteral("sourceEnded"), QStringLiteral("end"),
                                             QStringLiteral("done"))));
        QCOMPARE(watch.stop(), 143);
        QList<int> done = titlesSucceeded(watch.events());
        std::sort(done.begin(), done.end());
        QCOMPARE(done, (QList<int>{1, 2, 3}));
        // The second title started before the first ended.
        qsizetype secondStarted = -1;
        // -1 stands for not seen, since 0 is a valid position in the list.
        qsizetype firstEnded = -1;
        const QList<QJsonObject> events = watch.events();
        for (qsizetype i = 0; i < events.size(); ++i) {
            const QString name = events.at(i).value(QStringLiteral("event")).toString();
            // An event without a title gives 0 here and so matches neither number below.
            const int number = events.at(i).value(QStringLiteral("title")).toInt();
            if (name == QStringLiteral("titleStarted") && number == 2 && secondStarted < 0)
                secondStarted = i;
            if (name == QStringLiteral("titleEnded") && number == 1 && firstEnded < 0)
                firstEnded = i;
        }
        QVERIFY(secondStarted >= 0 && firstEnded >= 0);
        // Positions stand for time. Were titles 1 and 2 converted one after the other, titleEnded
        // for 1 would come ahead of titleStarted for 2, and this would fail.
        QVERIFY(secondStarted < firstEnded);
    }

    // Each title's hook gets the event on its standard input and the facts in its environment;
    // a disc's hook that fails is said, and the watch goes on.
    void hooksRunForTitlesAndDiscsAndAFailingOneIsOnlySaid()
    {
        const QString folder = m_work.filePath(QStringLiteral("hooked"));
        const QString out = m_work.filePath(QStringLiteral("hooked-films"));
        const QString seen = m_work.filePath(QStringLiteral("title-hook"));
        QVERIFY(QDir().mkpath(folder));
        const QString image = makeOneTitleImage(m_work.path(), QStringLiteral("HOOK_DISC"), 2);
        QVERIFY(!image.isEmpty());
        WatchProcess watch;
        // With sh -c, the argument after the script is its $0, here the path in seen. The cat
        // creates the file with the event, then printenv appends five values, one a line, in the
        // order named.
        QVERIFY(watch.start({QStringLiteral("--folder"), folder, QStringLiteral("-o"), out,
                             QStringLiteral("--on-title-done"),
                             QStringLiteral("sh -c 'cat > \"$0\"; printenv ORVEX_OUTPUT "
                                            "ORVEX_OUTCOME ORVEX_LABEL ORVEX_TITLE ORVEX_SECONDS "
                                            ">> \"$0\"' ") +
                                 seen,
                             QStringLiteral("--on-disc-done=sh -c 'exit 4'")}));
        QVERIFY(QFile::copy(image, folder + QStringLiteral("/disc.iso")));
        QVERIFY(watch.waitForMessage(
            QStringLiteral("--on-disc-done \"sh -c exit 4\" failed with exit status 4")));
        // The file may still be growing, so its line ends are counted: one for the event and five
        // for the values, 6 in all.
        QVERIFY(waitFor([&] { return readFile(seen).count('\n') == 6; }));
        QCOMPARE(watch.stop(), 143);

        const QList<QByteArray> lines = readFile(seen).split('\n');
        QList<QJsonObject> told;
        QString bad;
        QVERIFY2(readJsonLines(lines.first(), &told, &bad), qPrintable(bad));
        const QString film = out + QStringLiteral("/HOOK_DISC - Title 01.mp4");
        QCOMPARE(told.first().value(QStringLiteral("event")).toString(),
                 QStringLiteral("titleEnded"));
        QCOMPARE(told.first().value(QStringLiteral("output")).toString(), film);
        QCOMPARE(lines.at(1), film.toUtf8());
        QCOMPARE(lines.at(2), QByteArray("succeeded"));
        QCOMPARE(lines.at(3), QByteArray("HOOK_DISC"));
        QCOMPARE(lines.at(4), QByteArray("1"));
        QVERIFY(qAbs(lines.at(5).toDouble() - 2) < 0.5);
    }

private:
    QTemporaryDir m_work;
    // Made once in initTestCase() and kept outside the watched folders; tests put copies of it
    // there.
    QString m_image;
};

QTEST_GUILESS_MAIN(WatchTest)
#include "tst_watch.moc"
