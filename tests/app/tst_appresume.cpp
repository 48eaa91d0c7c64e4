// A run cut short by a killed application, taken up again when the application next starts; and
// journals that cannot be taken up.

#include "PresetCatalogue.h"
#include "ProcessFigures.h"
#include "RunJournal.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "WaitFor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <functional>
#include <memory>

namespace {

// The application as a process, with what it printed so far.
struct App
{
    QProcess process;
    QByteArray printed;

    bool hasPrinted(const QByteArray &text)
    {
        return waitFor([&] {
            process.waitForReadyRead(10);
            printed += process.readAllStandardOutput();
            return printed.contains(text);
        });
    }

    void end()
    {
        kill(pid_t(process.processId()), SIGTERM);
        process.waitForFinished(3000);
    }
};

const QByteArray kQuestionStart = "box: The last conversion was interrupted: ";

} // namespace

class AppResumeTest final : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_work;
    QString m_output;
    QString m_dvd;
    QString m_data;

    // The single journal that earlier versions kept.
    QString journalPath() const
    {
        return m_data + QStringLiteral("/Orvex DVD To MP4/run-journal.json");
    }
    QString runsFolder() const { return m_data + QStringLiteral("/Orvex DVD To MP4/runs"); }
    // The journals of the runs, oldest first.
    QStringList journals() const
    {
        QStringList paths;
        for (const QString &name :
             QDir(runsFolder()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
            paths << runsFolder() + QLatin1Char('/') + name;
        return paths;
    }
    QByteArray runJournal() const
    {
        const QStringList paths = journals();
        return paths.isEmpty() ? QByteArray() : readFile(paths.first());
    }
    QString output(const QString &name) const
    {
        return m_output + QLatin1Char('/') + name + ".mp4";
    }

    // Starts the application; with source, converting all its title files. answers ("yes,ok")
    // answer its message boxes.
    std::unique_ptr<App> startApp(const QString &source, const QString &answers)
    {
        auto app = std::make_unique<App>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_work->filePath("config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_data);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("ORVEX_TEST_ANSWERS"), answers);
        app->process.setProcessEnvironment(environment);
        QStringList arguments{m_output};
        if (!source.isEmpty())
            arguments << source;
        app->process.start(QCoreApplication::applicationDirPath() + "/app_under_test", arguments);
        if (!app->process.waitForStarted() || !app->hasPrinted("ready"))
            return nullptr;
        return app;
    }

    // The preset the window starts with.
    static QString windowPreset()
    {
        PresetCatalogue catalogue;
        BuildPresetCatalogue(catalogue);
        return GetPresetName(catalogue, kDefaultCategory, 0);
    }

    // The journal of a run of the DVD folder's title files, none of them done yet.
    RunJournal journalOf(const QString &source)
    {
        RunJournal run;
        run.sourcePath = source;
        run.label = QFileInfo(source).fileName();
        run.titlesView = false;
        run.outputFolder = m_output;
        for (const char *name : {"VTS_01_1", "VTS_02_1"}) {
            JournalEntry entry;
            entry.file = source + QLatin1Char('/') + name + ".VOB";
            entry.preset = windowPreset();
            run.entries << entry;
        }
        return run;
    }

    QStringList journalsAside() const
    {
        return QDir(QFileInfo(journalPath()).path())
            .entryList({QStringLiteral("run-journal.json.*")}, QDir::Files);
    }

private slots:
    void init()
    {
        m_work = std::make_unique<QTemporaryDir>();
        m_output = m_work->filePath(QStringLiteral("out"));
        m_dvd = m_work->filePath(QStringLiteral("dvd"));
        m_data = m_work->filePath(QStringLiteral("data"));
        QDir().mkpath(m_output);
        writeFile(m_dvd + "/VTS_01_1.VOB", "duration=2 pace=20");
        writeFile(m_dvd + "/VTS_02_1.VOB", "duration=30 pace=60");
        writeFile(m_dvd + "/VTS_03_1.VOB", "duration=2 pace=20");
    }

    void aKilledRunIsTakenUpWhereItWasCut()
    {
        const auto killed = startApp(m_dvd, QString());
        QVERIFY(killed);
        // Killed during the second title, once the journal has the first one done.
        QVERIFY(waitFor([this] {
            return QFileInfo::exists(output("VTS_01_1")) &&
                   runJournal().contains("\"converted\"") && !processesNaming(m_output).isEmpty();
        }));
        kill(pid_t(killed->process.processId()), SIGKILL);
        QVERIFY(killed->process.waitForFinished(3000));
        QVERIFY(waitFor([this] { return processesNaming(m_output).isEmpty(); }));
        QVERIFY(!QFileInfo::exists(output("VTS_02_1")));
        const QDateTime firstMade = QFileInfo(output("VTS_01_1")).lastModified();
        QThread::msleep(20); // a file written again would show a later time

        const auto resumed = startApp(QString(), QStringLiteral("yes,ok"));
        QVERIFY(resumed);
        QVERIFY(resumed->hasPrinted("box: The conversion has ended:"));
        QVERIFY2(resumed->printed.contains(kQuestionStart +
                                           "1 of 3 titles of dvd are done. Convert the remaining "
                                           "titles?\n"),
                 resumed->printed.constData());
        QVERIFY(!resumed->printed.contains("already exists"));
        // The summary names the two remaining titles only.
        QVERIFY(!resumed->printed.contains("VTS_01_1.VOB: "));
        QVERIFY(resumed->printed.contains("VTS_02_1.VOB: converted"));
        QVERIFY(resumed->printed.contains("VTS_03_1.VOB: converted"));
        QVERIFY(readFile(output("VTS_02_1")).endsWith("complete\n"));
        QVERIFY(readFile(output("VTS_03_1")).endsWith("complete\n"));
        QCOMPARE(QFileInfo(output("VTS_01_1")).lastModified(), firstMade);
        QCOMPARE(QDir(m_output).entryList(QDir::Files | QDir::Hidden).size(), 3);
        QCOMPARE(journals(), QStringList());
        resumed->end();
    }

    // A signal is no stop that the user confirmed: the run stays to be taken up.
    void aRunEndedBySignalKeepsItsJournal()
    {
        const auto app = startApp(m_dvd, QString());
        QVERIFY(app);
        QVERIFY(waitFor([this] {
            return runJournal().contains("\"converted\"") && !processesNaming(m_output).isEmpty();
        }));
        kill(pid_t(app->process.processId()), SIGTERM);
        QVERIFY(app->process.waitForFinished(3000));
        QCOMPARE(app->process.exitCode(), 0);

        RunJournal run;
        QString error;
        QCOMPARE(journals().size(), 1);
        QVERIFY2(RunJournalFile(journals().first()).load(&run, &error), qPrintable(error));
        QCOMPARE(run.doneCount(), 1);
        QCOMPARE(run.entries.size(), 3);
        QCOMPARE(run.sourcePath, m_dvd);
        QCOMPARE(run.outputFolder, m_output);
        QVERIFY(!run.titlesView);
    }

    void aJournalThatCannotBeReadIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("damaged") << QByteArray("{\"version\": 1, \"source\": ")
                                 << QByteArray("is damaged.");
        QTest::newRow("newer") << QByteArray("{\"version\": 99}")
                               << QByteArray("was written by a newer version of the program.");
    }

    void aJournalThatCannotBeReadIsSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, message);
        writeFile(journalPath(), content);
        const auto app = startApp(QString(), QStringLiteral("ok"));
        QVERIFY(app);
        QVERIFY(app->hasPrinted(message + " It was set aside as"));
        QVERIFY(!app->printed.contains(kQuestionStart));
        QVERIFY(!QFileInfo::exists(journalPath()));
        QCOMPARE(journalsAside().size(), 1);
        QCOMPARE(readFile(QFileInfo(journalPath()).path() + '/' + journalsAside().first()),
                 content);
        app->end();
    }

    void aMissingSourceIsNamedAndTheJournalKept()
    {
        const QString gone = m_work->filePath(QStringLiteral("gone"));
        QString error;
        QVERIFY(RunJournalFile(journalPath()).save(journalOf(gone), &error));
        const auto app = startApp(QString(), QStringLiteral("yes,ok"));
        QVERIFY(app);
        QVERIFY(app->hasPrinted("box: The source of the interrupted conversion, \"" +
                                gone.toUtf8() + "\" (gone), cannot be read."));
        QVERIFY(app->printed.contains(kQuestionStart + "0 of 2 titles of gone are done."));
        QVERIFY(QFileInfo::exists(journalPath()));
        QCOMPARE(QDir(m_output).entryList(QDir::Files | QDir::Hidden), QStringList());
        app->end();
        QVERIFY(QFileInfo::exists(journalPath()));
    }

    void noDiscardsTheJournal()
    {
        QString error;
        QVERIFY(RunJournalFile(journalPath()).save(journalOf(m_dvd), &error));
        const auto app = startApp(QString(), QStringLiteral("no"));
        QVERIFY(app);
        QVERIFY(app->hasPrinted(kQuestionStart + "0 of 2 titles of dvd are done."));
        QVERIFY(waitFor([this] { return !QFileInfo::exists(journalPath()); }));
        QThread::msleep(300);
        QCOMPARE(QDir(m_output).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(journalsAside(), QStringList());
        app->end();
    }

    // Each interrupted run is asked about in turn, the journal of an earlier version first.
    void eachInterruptedRunIsOfferedInTurn()
    {
        QString error;
        RunJournal first = journalOf(m_dvd);
        first.label = QStringLiteral("first");
        QVERIFY(RunJournalFile(journalPath()).save(first, &error));
        RunJournal second = journalOf(m_dvd);
        second.label = QStringLiteral("second");
        QVERIFY(RunJournalFile(runsFolder() + "/run-20260101.json").save(second, &error));
        const auto app = startApp(QString(), QStringLiteral("no,no"));
        QVERIFY(app);
        QVERIFY(app->hasPrinted("box: Interrupted conversion 2 of 2: 0 of 2 titles of second are "
                                "done. Convert the remaining titles?"));
        QVERIFY(app->printed.contains(
            "box: Interrupted conversion 1 of 2: 0 of 2 titles of first are done."));
        QVERIFY(app->printed.indexOf("of first") < app->printed.indexOf("of second"));
        QVERIFY(
            waitFor([this] { return journals().isEmpty() && !QFileInfo::exists(journalPath()); }));
        QCOMPARE(QDir(m_output).entryList(QDir::Files | QDir::Hidden), QStringList());
        app->end();
    }

    // The window takes a run up with the answer it was given for existing files, unasked.
    void theRunsAnswerForExistingFilesHolds_data()
    {
        QTest::addColumn<int>("overwrite");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("keep") << int(OverwritePolicy::Keep) << false;
        QTest::newRow("replace") << int(OverwritePolicy::Replace) << true;
    }

    void theRunsAnswerForExistingFilesHolds()
    {
        QFETCH(int, overwrite);
        QFETCH(bool, replaced);
        RunJournal run = journalOf(m_dvd);
        run.overwrite = OverwritePolicy(overwrite);
        run.entries[1].file = m_dvd + "/VTS_03_1.VOB";
        writeFile(output("VTS_03_1"), "the user's own file");
        QString error;
        QVERIFY(RunJournalFile(runsFolder() + "/run-20260101.json").save(run, &error));
        const auto app = startApp(QString(), QStringLiteral("yes,ok"));
        QVERIFY(app);
        QVERIFY(app->hasPrinted("box: The conversion has ended:"));
        QVERIFY2(!app->printed.contains("already exists"), app->printed.constData());
        QVERIFY(readFile(output("VTS_01_1")).endsWith("complete\n"));
        QCOMPARE(readFile(output("VTS_03_1")) == "the user's own file", !replaced);
        QCOMPARE(journals(), QStringList());
        app->end();
    }
};

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QCoreApplication app(argc, argv);
    AppResumeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appresume.moc"
