#include "COrvexDVDRipperDlg.h"
#include "CSourceViews.h"
#include "CTitleChoices.h"
#include "CTitleList.h"
#include "ListTabs.h"
#include "Profile.h"
#include "QueueController.h"
#include "QueuePane.h"
#include "RunJournal.h"
#include "SourceHeading.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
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

    // A size kept from a larger screen, at a position on this one, comes onto it whole.
    void aSavedSizeLargerThanTheScreenIsFittedOntoIt_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::newRow("near the left") << QPoint(120, 40);
        QTest::newRow("near the right") << QPoint(700, 300);
    }

    void aSavedSizeLargerThanTheScreenIsFittedOntoIt()
    {
        QFETCH(QPoint, position);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        {
            Profile profile;
            profile.setValue("Left", position.x());
            profile.setValue("Top", position.y());
            profile.setValue("Right", position.x() + 1300);
            profile.setValue("Bottom", position.y() + 820);
            profile.setValue("Width", 1300);
            profile.setValue("Height", 800);
        }
        COrvexDVDRipperDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY2(screen.contains(dlg.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(dlg.frameGeometry().x())
                                .arg(dlg.frameGeometry().y())
                                .arg(dlg.frameGeometry().width())
                                .arg(dlg.frameGeometry().height())));
        QVERIFY(dlg.width() <= screen.width() - 16 && dlg.height() <= screen.height() - 48);
        dlg.close();
        Profile().clear();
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

    // The queue takes the list's place, whole, beside the controls that stay.
    void theQueueFitsInTheListsPlace_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("fitted to 1024x600") << QSize();
        QTest::newRow("smallest") << QSize(1, 1);
        QTest::newRow("on a 1366x768 screen") << QSize(1366 - 16, 768 - 48);
    }

    void theQueueFitsInTheListsPlace()
    {
        QFETCH(QSize, size);
        COrvexDVDRipperDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        if (size.isValid())
            dlg.resize(size);
        RunJournal run;
        run.sourcePath = QStringLiteral("/nowhere/FILM.iso");
        run.label = QStringLiteral("FILM");
        dlg.m_queue->add(run, {});
        dlg.m_queue->add(run, {});

        QueuePane *pane = dlg.m_queue->pane();
        QTRY_VERIFY_WITH_TIMEOUT(pane->isVisible(), 10000);
        QVERIFY(!pane->isWindow());
        QCOMPARE(pane->parentWidget(), &dlg);
        QCOMPARE(dlg.m_listTabs->m_tabs->tabText(1), QStringLiteral("Queue (2)"));
        QVERIFY(!dlg.m_listSources->isVisible());
        QVERIFY(!dlg.m_sourceViews->m_titleList->isVisible());
        QCOMPARE(pane->geometry(), dlg.m_listSources->geometry());
        QVERIFY(dlg.rect().contains(pane->geometry()));
        for (QWidget *child : dlg.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child != pane && child->isVisible() && !child->isWindow())
                QVERIFY2(!child->geometry().intersects(pane->geometry()),
                         child->metaObject()->className());
        }
        // Every control whole inside the pane, and the list tall enough for both entries.
        for (QWidget *control :
             {static_cast<QWidget *>(pane->m_list), static_cast<QWidget *>(pane->m_btnRemove),
              static_cast<QWidget *>(pane->m_btnUp), static_cast<QWidget *>(pane->m_btnDown),
              static_cast<QWidget *>(pane->m_checkCopyFirst),
              static_cast<QWidget *>(pane->m_checkEject), static_cast<QWidget *>(pane->m_progress),
              static_cast<QWidget *>(pane->m_figures), static_cast<QWidget *>(pane->m_message)}) {
            QVERIFY2(control->isVisible(), control->metaObject()->className());
            QVERIFY2(pane->rect().contains(control->geometry()),
                     control->metaObject()->className());
            QVERIFY(control->width() >= control->minimumSizeHint().width());
        }
        QVERIFY(pane->m_list->viewport()->height() >= 2 * pane->m_list->rowHeight(0));
        // The tabs stand above the list, beside the heading, under the toolbar.
        const QRect tabs = dlg.m_listTabs->geometry();
        QVERIFY(dlg.rect().contains(tabs));
        QVERIFY(tabs.bottom() < pane->y());
        QVERIFY(tabs.top() > dlg.m_toolBar->geometry().bottom());
        QVERIFY(!tabs.intersects(dlg.m_heading->geometry()));
        QVERIFY(dlg.m_listTabs->rect().contains(dlg.m_listTabs->m_tabs->geometry()));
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
