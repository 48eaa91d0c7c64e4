#include "Options.h"
#include "Profile.h"
#include "TestEnvironment.h"
#include "WindowPosition.h"

#include <QFile>
#include <QTest>
#include <QWidget>

namespace {

// Before the application object, so that the settings are temporary.
TestEnvironment environment;

void storeEdges(const WindowEdges &edges)
{
    Profile profile;
    profile.setValue("Left", edges.left);
    profile.setValue("Top", edges.top);
    profile.setValue("Bottom", edges.bottom);
    profile.setValue("Right", edges.right);
}

WindowEdges storedEdges()
{
    Profile profile;
    return {profile.value("Left").toInt(), profile.value("Top").toInt(),
            profile.value("Bottom").toInt(), profile.value("Right").toInt()};
}

} // namespace

class WindowPositionTest final : public QObject
{
    Q_OBJECT

private slots:
    void init() { Profile().clear(); }

    void restoredPosition_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<QPoint>("position");

        QTest::newRow("empty profile") << 0 << 0 << 0 << false << QPoint();
        QTest::newRow("both pulled back to (0, 0)") << -8 << -8 << 1288 << false << QPoint();
        QTest::newRow("left -500 takes right to 0") << -500 << 40 << 500 << false << QPoint();
        QTest::newRow("top pulled back") << 100 << -20 << 900 << true << QPoint(100, 0);
        QTest::newRow("left pulled back") << -100 << 50 << 1000 << true << QPoint(0, 50);
        QTest::newRow("right left negative") << -200 << 30 << 100 << true << QPoint(0, 30);
        QTest::newRow("right 0 with a position") << 200 << 100 << 0 << false << QPoint();
        QTest::newRow("beyond the screen") << 5000 << 4000 << 5800 << true << QPoint(5000, 4000);
    }

    void restoredPosition()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, right);
        QFETCH(bool, moves);
        QFETCH(QPoint, position);

        const std::optional<QPoint> restored = restoredWindowPosition({left, top, 777, right});
        QCOMPARE(restored.has_value(), moves);
        if (moves)
            QCOMPARE(*restored, position);
    }

    // Two screens side by side, the primary first; a frame of 800 x 600.
    void positionOffTheScreensComesOntoThePrimary_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("on the primary") << QPoint(100, 100) << QPoint(100, 100);
        QTest::newRow("on the second") << QPoint(2000, 300) << QPoint(2000, 300);
        QTest::newRow("half over the edge, title bar on") << QPoint(1500, 900) << QPoint(1500, 900);
        QTest::newRow("right of both") << QPoint(4000, 100) << QPoint(1120, 100);
        QTest::newRow("below the primary") << QPoint(100, 2000) << QPoint(100, 480);
        QTest::newRow("above and left") << QPoint(-3000, -900) << QPoint(0, 0);
    }

    void positionOffTheScreensComesOntoThePrimary()
    {
        QFETCH(QPoint, position);
        QFETCH(QPoint, expected);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(positionOnScreens(position, QSize(800, 600), screens), expected);
        // A frame larger than the screen keeps its top left corner on it.
        QCOMPARE(positionOnScreens(QPoint(5000, 5000), QSize(2500, 1200), screens), QPoint(0, 0));
    }

    void edgesLieJustPastTheFrame()
    {
        const WindowEdges edges = windowEdges(QRect(100, 50, 800, 600));
        QCOMPARE(edges.left, 100);
        QCOMPARE(edges.top, 50);
        QCOMPARE(edges.bottom, 650);
        QCOMPARE(edges.right, 900);
    }

    void loadMovesTheWindowKeepingItsSize()
    {
        storeEdges({100, -20, 580, 900});
        QWidget window;
        window.resize(640, 480);

        QVERIFY(LoadWindowPosition(&window));

        QCOMPARE(window.pos(), QPoint(100, 0));
        QCOMPARE(window.size(), QSize(640, 480));
    }

    void loadRestoresTheSizeAndTheMaximizedState()
    {
        storeEdges({100, 40, 580, 900});
        {
            Profile profile;
            profile.setValue("Width", 700);
            profile.setValue("Height", 450);
        }
        QWidget window;
        window.setMinimumSize(200, 500);
        window.resize(640, 480);
        QVERIFY(LoadWindowPosition(&window));
        QCOMPARE(window.pos(), QPoint(100, 40));
        QCOMPARE(window.size(), QSize(700, 500));
        QVERIFY(!(window.windowState() & Qt::WindowMaximized));

        Profile().setValue("Maximized", 1);
        QWidget maximized;
        LoadWindowPosition(&maximized);
        QVERIFY(maximized.windowState() & Qt::WindowMaximized);
    }

    void loadLeavesTheWindowWhenNothingIsStored()
    {
        QWidget window;
        window.move(30, 40);

        QVERIFY(!LoadWindowPosition(&window));

        QCOMPARE(window.pos(), QPoint(30, 40));
    }

    void loadTreatsUnreadableValuesAsZero()
    {
        {
            Profile profile;
            profile.setValue("Left", "wide");
            profile.setValue("Top", 10);
            profile.setValue("Right", "");
        }
        QWidget window;
        QVERIFY(!LoadWindowPosition(&window));
    }

    void saveWritesTheFrameOfANormalWindow()
    {
        QWidget window;
        window.setGeometry(120, 70, 400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        SaveWindowPosition(&window);

        const QRect frame = window.frameGeometry();
        const WindowEdges edges = storedEdges();
        QCOMPARE(Profile().value("Maximized").toInt(), 0);
        QCOMPARE(edges.left, frame.x());
        QCOMPARE(edges.top, frame.y());
        QCOMPARE(edges.bottom, frame.y() + frame.height());
        QCOMPARE(edges.right, frame.x() + frame.width());
        QCOMPARE(Profile().value("Width").toInt(), 400);
        QCOMPARE(Profile().value("Height").toInt(), 300);
    }

    void saveOfAMaximizedWindowKeepsTheStoredEdges()
    {
        storeEdges({10, 20, 500, 700});
        QWidget window;
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isMaximized());

        SaveWindowPosition(&window);

        const WindowEdges edges = storedEdges();
        QCOMPARE(Profile().value("Maximized").toInt(), 1);
        QCOMPARE(edges.left, 10);
        QCOMPARE(edges.top, 20);
        QCOMPARE(edges.bottom, 500);
        QCOMPARE(edges.right, 700);
    }

    void firstExitWritesEverythingAtTheTopLevel()
    {
        COptions options;
        g_pOptions = &options;
        LoadOptions();
        QWidget window;
        window.setGeometry(120, 70, 400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        SaveOptions();
        SaveWindowPosition(&window);
        g_pOptions = nullptr;

        const QRect frame = window.frameGeometry();
        QFile file(environment.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        const QStringList expected = {
            "[General]",
            "AudioLanguage=" + options.m_strAudioLanguage,
            QStringLiteral("Bottom=%1").arg(frame.y() + frame.height()),
            "CropBlackBars=recommended",
            "Deinterlace=auto",
            QStringLiteral("Height=%1").arg(window.height()),
            "InitDirectory=" + options.m_strInitDirectory,
            QStringLiteral("Left=%1").arg(frame.x()),
            "Maximized=0",
            "OutputPath=" + options.m_strOutputPath,
            "Preset=",
            "QueueCopyFirst=true",
            "QueueEject=true",
            QStringLiteral("Right=%1").arg(frame.x() + frame.width()),
            "SnapshotPath=" + options.m_strSnapshotPath,
            "TitlesAtOnce=auto",
            QStringLiteral("Top=%1").arg(frame.y()),
            "WhenDiscInserted=none",
            QStringLiteral("Width=%1").arg(window.width()),
        };
        QCOMPARE(lines, expected);
    }

    void positionAndSizeSurviveARestart()
    {
        QPoint savedFrame;
        {
            QWidget window;
            window.setGeometry(130, 90, 320, 240);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            SaveWindowPosition(&window);
            savedFrame = window.frameGeometry().topLeft();
        }
        QWidget window;
        window.resize(500, 400);

        QVERIFY(LoadWindowPosition(&window));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.frameGeometry().topLeft(), savedFrame);
        QCOMPARE(window.size(), QSize(320, 240));
    }
};

QTEST_MAIN(WindowPositionTest)
#include "tst_windowposition.moc"
