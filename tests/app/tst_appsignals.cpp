// The application process ended from outside: by the signals of a logout, a Ctrl+C or a closed
// terminal, twice in a row, or by SIGKILL; and what a later instance tidies up after it.

#include "ProcessFigures.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <functional>
#include <memory>

namespace {

constexpr int kWaitMs = 20000;

QStringList hiddenFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}

} // namespace

class AppSignalsTest final : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_work;
    QString m_output;
    QString m_title;
    QString m_config;
    QString m_data;

    // Starts the application on the output folder, converting the title when it is given.
    std::unique_ptr<QProcess> startApp(const QString &title = QString())
    {
        auto app = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_data);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        app->setProcessEnvironment(environment);
        QStringList arguments{m_output};
        if (!title.isEmpty())
            arguments << title;
        app->start(QCoreApplication::applicationDirPath() + QStringLiteral("/app_under_test"),
                   arguments);
        if (!app->waitForStarted() || !waitFor(
                                          [&] {
                                              app->waitForReadyRead(10);
                                              return app->peek(64).contains("ready");
                                          },
                                          kWaitMs))
            return nullptr;
        return app;
    }

    bool converterRuns() const { return !processesNaming(m_output).isEmpty(); }

    bool waitForConversion() const
    {
        return waitFor([this] { return converterRuns() && !hiddenFiles(m_output).isEmpty(); },
                       kWaitMs);
    }

    QString scriptFolder() const { return m_data + QStringLiteral("/Zudoz Evoridode"); }

    QStringList scripts() const
    {
        return QDir(scriptFolder()).entryList({QStringLiteral("mconv*")}, QDir::Files);
    }

    QString settings() const
    {
        return QString::fromUtf8(
            readFile(m_config + QStringLiteral("/Local AppWizard-Generated Applications/"
                                               "app_under_test.conf")));
    }

private slots:
    void init()
    {
        m_work = std::make_unique<QTemporaryDir>();
        m_output = m_work->filePath(QStringLiteral("out"));
        m_config = m_work->filePath(QStringLiteral("config"));
        m_data = m_work->filePath(QStringLiteral("data"));
        QDir().mkpath(m_output);
        m_title = m_work->filePath(QStringLiteral("dvd/VTS_01_1.VOB"));
        writeFile(m_title, "duration=60 pace=100");
    }

    void signalStopsTheRunSavesTheSettingsAndEnds_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void signalStopsTheRunSavesTheSettingsAndEnds()
    {
        QFETCH(int, signal);
        const auto app = startApp(m_title);
        QVERIFY(app);
        QVERIFY(waitForConversion());

        kill(pid_t(app->processId()), signal);
        QVERIFY(app->waitForFinished(3000));
        QCOMPARE(app->exitCode(), 0); // ended the ordinary way, not at once
        QVERIFY(!converterRuns());
        QCOMPARE(hiddenFiles(m_output), QStringList());
        QVERIFY(readFile(m_output + QStringLiteral("/VTS_01_1 (partial).mp4"))
                    .endsWith("stopped\n"));
        QCOMPARE(scripts(), QStringList());
        QVERIFY2(settings().contains(QStringLiteral("OutputPath=") + m_output),
                 qPrintable(settings()));
    }

    void signalClosesTheMessageAtTheEndOfARun()
    {
        writeFile(m_title, "duration=1 pace=10");
        const auto app = startApp(m_title);
        QVERIFY(app);
        QVERIFY(waitFor(
            [this] { return QFile::exists(m_output + QStringLiteral("/VTS_01_1.mp4")); }, kWaitMs));
        QThread::msleep(300);

        kill(pid_t(app->processId()), SIGTERM);
        QVERIFY(app->waitForFinished(2000));
        QCOMPARE(app->exitCode(), 0);
        QVERIFY(settings().contains(QStringLiteral("OutputPath=") + m_output));
    }

    void secondSignalEndsAConverterThatDoesNotStop()
    {
        writeFile(m_title, "duration=60 silent=1 quitafter=1000 ignoreterm=1");
        const auto app = startApp(m_title);
        QVERIFY(app);
        QVERIFY(waitForConversion());

        kill(pid_t(app->processId()), SIGTERM);
        QThread::msleep(200);
        QVERIFY(app->state() == QProcess::Running); // still waiting for the converter
        kill(pid_t(app->processId()), SIGTERM);
        QVERIFY(app->waitForFinished(1000));
        QVERIFY(waitFor([this] { return !converterRuns(); }, 1000));
        QCOMPARE(hiddenFiles(m_output), QStringList());
        QCOMPARE(scripts(), QStringList());
        QVERIFY(settings().contains(QStringLiteral("OutputPath=") + m_output));
    }

    void converterEndsWithAKilledAppAndTheNextInstanceTidiesUp()
    {
        const auto killed = startApp(m_title);
        QVERIFY(killed);
        QVERIFY(waitForConversion());
        const QStringList partial = hiddenFiles(m_output);

        kill(pid_t(killed->processId()), SIGKILL);
        QVERIFY(killed->waitForFinished(3000));
        QVERIFY(waitFor([this] { return !converterRuns(); }, 10000));
        QCOMPARE(hiddenFiles(m_output), partial);

        // Not while another instance runs.
        const auto first = startApp();
        QVERIFY(first);
        QCOMPARE(hiddenFiles(m_output), QStringList());
        writeFile(m_output + QLatin1Char('/') + partial.first(), "left by another instance");
        const auto second = startApp();
        QVERIFY(second);
        QCOMPARE(hiddenFiles(m_output), partial);

        for (QProcess *app : {first.get(), second.get()}) {
            kill(pid_t(app->processId()), SIGTERM);
            QVERIFY(app->waitForFinished(3000));
        }
    }
};

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QCoreApplication app(argc, argv);
    AppSignalsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appsignals.moc"
