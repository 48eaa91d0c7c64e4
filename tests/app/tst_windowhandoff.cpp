// The window given a DVD from outside: "OrvexDVDRipper SOURCE" loads it, or hands it to the window
// already open in the session; the arguments it answers on the terminal.

#include "COrvexDVDRipperDlg.h"
#include "DvdFixture.h"
#include "PrivateBus.h"
#include "SourceController.h"
#include "TestEnvironment.h"
#include "WindowHandoff.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int kWaitMs = 60000;

struct Started
{
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

class WindowHandoffTest final : public QObject
{
    Q_OBJECT

    // Runs the application with the arguments on the test's bus; its exit code and output, or
    // -1 when it did not end in time. The test's own window answers it meanwhile.
    Started runApp(const QStringList &arguments)
    {
        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_environment.configHome());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_environment.dataHome());
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(ORVEX_APP_PROGRAM), arguments);
        Started started;
        if (!app.waitForStarted() ||
            !QTest::qWaitFor([&] { return app.state() == QProcess::NotRunning; }, kWaitMs)) {
            app.kill();
            app.waitForFinished();
            return started;
        }
        started.exitCode = app.exitCode();
        started.out = QString::fromUtf8(app.readAllStandardOutput());
        started.err = QString::fromUtf8(app.readAllStandardError());
        return started;
    }

private slots:
    void initTestCase()
    {
        m_busAddress = m_bus.start();
        QVERIFY(!m_busAddress.isEmpty());
        // The test's own connection is made on first use, after this.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress.toUtf8());
        QVERIFY(m_work.isValid());
        m_dvd = m_work.filePath(QStringLiteral("Film"));
        QVERIFY(authorDvdFolder(m_dvd, {2}, m_work.path()));
    }

    void theArgumentsAnsweredWithoutAWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: OrvexDVDRipper [SOURCE]";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: OrvexDVDRipper [SOURCE]";
        QTest::newRow("an unknown option")
            << QStringList{"--fullscreen"} << 2 << "OrvexDVDRipper: unknown arguments";
        QTest::newRow("two sources")
            << QStringList{"a.iso", "b.iso"} << 2 << "OrvexDVDRipper: unknown arguments";
    }

    void theArgumentsAnsweredWithoutAWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, firstLine);
        const Started started = runApp(arguments);
        QCOMPARE(started.exitCode, exitCode);
        const QString said = exitCode == 0 ? started.out : started.err;
        QCOMPARE(said.section(QLatin1Char('\n'), 0, 0), firstLine);
    }

    // A second start with a source gives it to the window that is open and ends at once.
    void aSourceGoesToTheOpenWindow()
    {
        COrvexDVDRipperDlg window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WindowHandoff handoff;
        QObject::connect(&handoff, &WindowHandoff::openRequested, &window,
                         &COrvexDVDRipperDlg::openGiven);
        QVERIFY(handoff.listen());
        // One window takes the requests.
        WindowHandoff second;
        QVERIFY(!second.listen());

        const Started started = runApp({m_dvd});
        QCOMPARE(started.exitCode, 0);
        QVERIFY(QTest::qWaitFor([&] { return window.m_sources->source() == m_dvd; }, kWaitMs));
    }

    void withNoWindowOpenNothingIsHanded()
    {
        QVERIFY(!WindowHandoff::handToOpenWindow(m_dvd));
    }

private:
    TestEnvironment m_environment;
    PrivateBus m_bus;
    QString m_busAddress;
    QTemporaryDir m_work;
    QString m_dvd;
};

QTEST_MAIN(WindowHandoffTest)
#include "tst_windowhandoff.moc"
