#include "COrvexDVDRipperDlg.h"
#include "CSourceViews.h"
#include "CTitleChoices.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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

    // The title's controls stand under the snapshot folder, whole, without touching it.
    void titleChoicesFitAtTheSmallestSize()
    {
        COrvexDVDRipperDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.resize(dlg.minimumSize());
        DvdReadResult source;
        DvdTitle title;
        title.number = 1;
        title.seconds = 600;
        title.angles = 2;
        title.audio = {{QStringLiteral("en"), QStringLiteral("ac3"), 6, 0x80},
                       {QStringLiteral("fr"), QStringLiteral("ac3"), 6, 0x81}};
        title.subtitles = {{QStringLiteral("en"), 0x20}};
        source.disc.titles = {title};
        dlg.m_sourceViews->showSource(source);

        CTitleChoices *choices = dlg.m_sourceViews->m_titleChoices;
        const QRect area = choices->geometry();
        QVERIFY(dlg.rect().contains(area));
        QVERIFY(!area.intersects(dlg.m_editSnapshotFolder->geometry()));
        QVERIFY(!area.intersects(dlg.m_btnBrowseSnapshot->geometry()));
        for (QWidget *control : {static_cast<QWidget *>(choices->m_comboAudio),
                                 static_cast<QWidget *>(choices->m_comboSubtitles),
                                 static_cast<QWidget *>(choices->m_comboAngle),
                                 static_cast<QWidget *>(choices->m_btnOptions)}) {
            QVERIFY(control->isVisible());
            QVERIFY(choices->rect().contains(control->geometry()));
            QVERIFY(control->width() >= control->minimumSizeHint().width());
        }
        // The audio track's text is not cut.
        QVERIFY(choices->m_comboAudio->width() >=
                choices->m_comboAudio->fontMetrics().horizontalAdvance(
                    choices->m_comboAudio->currentText()));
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
