#include "COrvexDVDRipperDlg.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// The main window on a 1024x600 screen (the test runs on such a screen).
class SmallScreenTest final : public QObject
{
    Q_OBJECT

private slots:
    void opensInsideTheScreenWithEveryControlOnIt()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(1024, 600));
        COrvexDVDRipperDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));

        // Room is left for a frame and a title bar.
        QVERIFY(dlg.width() <= screen.width() - 16 && dlg.height() <= screen.height() - 48);
        QCOMPARE(dlg.size(), dlg.size().expandedTo(dlg.minimumSize()));
        for (QWidget *child : dlg.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->isWindow())
                QVERIFY2(dlg.rect().contains(child->geometry()), child->metaObject()->className());
        }
        QVERIFY(dlg.m_btnBrowseSnapshot->isVisible());
        dlg.close();
    }
};

int main(int argc, char *argv[])
{
    TestEnvironment env;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    SmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
