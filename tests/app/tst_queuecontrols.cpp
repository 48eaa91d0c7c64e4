#include "COrvexDVDRipperDlg.h"
#include "CSourceViews.h"
#include "CTextToolBar.h"
#include "CTitleList.h"
#include "DvdFixture.h"
#include "MessageBoxAnswerer.h"
#include "Options.h"
#include "QueueController.h"
#include "QueueJournal.h"
#include "QueuePane.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The queue's controls in the window: Stop, Pause and Continue, removing entries, what each entry
// shows and the question as the window closes, with the real converter.
class QueueControlsTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_short; // a DVD folder of one 3-second title
    // A main title that converts for long enough to be stopped or paused under way on a busy
    // machine, then a short one.
    QString m_pair;
    QString m_three; // a short title, a long one and a short one
    static constexpr int kLongSeconds = 60;

    QString image(const QString &label, const QString &folder)
    {
        const QString path = m_work.filePath(label + QStringLiteral(".iso"));
        return makeIsoImage(path, folder, label) ? path : QString();
    }

    QString outputFolder(const QString &name)
    {
        const QString out = m_work.filePath(name);
        return QDir().mkpath(out) ? out : QString();
    }

    static QStringList states(COrvexDVDRipperDlg &dlg)
    {
        QStringList texts;
        for (const QueueEntry &entry : dlg.m_queue->queue().entries())
            texts << entry.run.label + QStringLiteral(": ") + entry.stateText();
        return texts;
    }

    static QString cell(COrvexDVDRipperDlg &dlg, int row, int column)
    {
        const QTableWidgetItem *item = dlg.m_queue->pane()->m_list->item(row, column);
        return item ? item->text() : QString();
    }

    static QString figures(COrvexDVDRipperDlg &dlg)
    {
        return dlg.m_queue->pane()->m_figures->text();
    }

    // Loads the source and adds its titles to the queue, every title ticked when all is set.
    static bool queue(COrvexDVDRipperDlg &dlg, const QString &source, const QString &out,
                      bool all = false)
    {
        dlg.m_editOutputFolder->setText(out);
        if (!dlg.loadTitles(source))
            return false;
        CTitleList *titles = dlg.m_sourceViews->m_titleList;
        for (int row = 0; all && row < titles->rowCount(); ++row)
            titles->item(row, 0)->setCheckState(Qt::Checked);
        const qsizetype before = dlg.m_queue->queue().size();
        dlg.m_toolBar->actionForCommand(32775)->trigger();
        return dlg.m_queue->queue().size() == before + 1;
    }

    static QStringList queueJournals()
    {
        return QDir(environment().dataHome() + QStringLiteral("/Orvex DVD To MP4/runs"))
            .entryList({QStringLiteral("queue-*.json")}, QDir::Files);
    }

    static QStringList filesIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    // Keys reach the list as the user's do: in the active window, with the list focused.
    static bool focusList(COrvexDVDRipperDlg &dlg)
    {
        dlg.activateWindow();
        if (!QTest::qWaitForWindowActive(&dlg))
            return false;
        dlg.m_queue->pane()->m_list->setFocus();
        return QApplication::focusWidget() == dlg.m_queue->pane()->m_list;
    }

    // Until the converter has written some of the title under way.
    static bool convertingUnderWay(COrvexDVDRipperDlg &dlg)
    {
        return QTest::qWaitFor([&] { return dlg.m_queue->pane()->m_progress->value() > 0; },
                               120000);
    }

private slots:
    void initTestCase()
    {
        m_short = m_work.filePath(QStringLiteral("short"));
        QVERIFY(authorDvdFolder(m_short, {3}, m_work.filePath(QStringLiteral("shortwork"))));
        m_pair = m_work.filePath(QStringLiteral("pair"));
        QVERIFY(authorDvdFolder(m_pair, {kLongSeconds, 3}, m_work.filePath(QStringLiteral("pw"))));
        m_three = m_work.filePath(QStringLiteral("three"));
        QVERIFY(
            authorDvdFolder(m_three, {3, kLongSeconds, 3}, m_work.filePath(QStringLiteral("tw"))));
    }

    void init()
    {
        for (const QString &journal : queueJournals())
            QFile::remove(environment().dataHome() + QStringLiteral("/Orvex DVD To MP4/runs/") +
                          journal);
    }

    // Stop ends the title under way as a stop does (its part kept) and marks its entry; the
    // entries behind it wait, and an entry under way cannot be removed, a stopped one can.
    void stopEndsTheTitleUnderWayAndMarksItsEntryStopped()
    {
        const QString out = outputFolder(QStringLiteral("stop"));
        MessageBoxAnswerer answerer({QMessageBox::Yes});
        COrvexDVDRipperDlg dlg;
        dlg.show();
        QVERIFY(queue(dlg, image(QStringLiteral("STOPPED"), m_pair), out));
        QVERIFY(queue(dlg, image(QStringLiteral("BEHIND"), m_short), out));
        QueuePane *pane = dlg.m_queue->pane();
        QVERIFY(!pane->m_btnStop->isEnabled());
        QVERIFY(!pane->m_btnPause->isEnabled());

        dlg.OnConvert();
        QVERIFY(convertingUnderWay(dlg));
        QVERIFY(focusList(dlg));
        pane->m_list->setCurrentCell(0, 0);
        QVERIFY(!pane->m_btnRemove->isEnabled());
        QTest::keyClick(pane->m_list, Qt::Key_Delete);
        QCOMPARE(pane->m_list->rowCount(), 2);
        QVERIFY(pane->m_btnStop->isEnabled());
        pane->m_btnStop->click();
        QCOMPARE(answerer.texts(), QStringList{"Are you sure that you want to stop the queue?"});
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning(), 60000);
        QCOMPARE(states(dlg), (QStringList{"STOPPED: Stopped", "BEHIND: Waiting"}));
        QTRY_COMPARE(cell(dlg, 0, QueuePane::kColumnState), QStringLiteral("Stopped"));
        QCOMPARE(filesIn(out), QStringList{"STOPPED - Title 01 (partial).mp4"});
        QVERIFY(probeMedia(QDir(out).filePath(filesIn(out).first())).duration > 0);
        // The journal stays, so that the stopped entry is offered again at the next start.
        QCOMPARE(queueJournals().size(), 1);
        QVERIFY(!pane->m_btnStop->isEnabled());

        QVERIFY(pane->m_btnRemove->isEnabled());
        QVERIFY(focusList(dlg));
        QTest::keyClick(pane->m_list, Qt::Key_Delete);
        QCOMPARE(states(dlg), QStringList{"BEHIND: Waiting"});
        QCOMPARE(pane->m_list->rowCount(), 1);
        dlg.close();
    }

    // Pause holds the queue before its next title, the one under way converted first; Continue
    // goes on, and Convert takes a stopped entry up again where it was stopped.
    void pauseHoldsBeforeTheNextTitleAndContinueGoesOn()
    {
        const QString out = outputFolder(QStringLiteral("pause"));
        MessageBoxAnswerer answerer({QMessageBox::Yes});
        COrvexDVDRipperDlg dlg;
        dlg.show();
        // One title at a time, so that there is a next title to hold before.
        g_pOptions->m_nTitlesAtOnce = 1;
        QVERIFY(queue(dlg, image(QStringLiteral("PAUSED"), m_pair), out, true));
        QCOMPARE(cell(dlg, 0, QueuePane::kColumnTitles), QStringLiteral("1, 2"));
        QueuePane *pane = dlg.m_queue->pane();

        // Asked for before the first title begins: the queue holds before it.
        dlg.OnConvert();
        QCOMPARE(pane->m_btnPause->text(), QStringLiteral("Pause"));
        pane->m_btnPause->click();
        QCOMPARE(pane->m_btnPause->text(), QStringLiteral("Continue"));
        QTRY_COMPARE_WITH_TIMEOUT(cell(dlg, 0, QueuePane::kColumnState),
                                  QStringLiteral("Paused before title 1 of 2"), 60000);
        QVERIFY(figures(dlg).startsWith(QStringLiteral("Paused before title 1 of 2")));
        QVERIFY(dlg.m_queue->isRunning());
        QCOMPARE(filesIn(out), QStringList());

        // Asked for while a title converts: that title ends and the queue holds before the next.
        pane->m_btnPause->click();
        QCOMPARE(pane->m_btnPause->text(), QStringLiteral("Pause"));
        QTRY_COMPARE_WITH_TIMEOUT(states(dlg), QStringList{"PAUSED: Converting title 1 of 2"},
                                  60000);
        pane->m_btnPause->click();
        QTRY_COMPARE_WITH_TIMEOUT(cell(dlg, 0, QueuePane::kColumnState),
                                  QStringLiteral("Paused before title 2 of 2"), 120000);
        QVERIFY(figures(dlg).startsWith(QStringLiteral("Paused before title 2 of 2")));
        QCOMPARE(filesIn(out), QStringList{"PAUSED - Title 01.mp4"});
        QVERIFY(std::abs(probeMedia(QDir(out).filePath("PAUSED - Title 01.mp4")).duration -
                         kLongSeconds) < 1);

        // Stopped while held: nothing was under way, so nothing is left but the entry's state.
        pane->m_btnStop->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning(), 60000);
        QCOMPARE(states(dlg), QStringList{"PAUSED: Stopped"});
        QCOMPARE(filesIn(out), QStringList{"PAUSED - Title 01.mp4"});

        dlg.OnConvert();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning(), 120000);
        QCOMPARE(states(dlg), QStringList{"PAUSED: Done"});
        QCOMPARE(filesIn(out), (QStringList{"PAUSED - Title 01.mp4", "PAUSED - Title 02.mp4"}));
        QCOMPARE(answerer.texts(), QStringList{"Are you sure that you want to stop the queue?"});
        dlg.close();
    }

    // Each entry names its titles, preset and output folder; the finished ones go at once, a
    // waiting one with the Delete key.
    void finishedEntriesAreClearedAndTheOthersRemovedOneByOne()
    {
        const QString out = outputFolder(QStringLiteral("clear"));
        const QString gone = outputFolder(QStringLiteral("gone"));
        MessageBoxAnswerer answerer;
        COrvexDVDRipperDlg dlg;
        dlg.show();
        QVERIFY(queue(dlg, image(QStringLiteral("DONE"), m_short), out));
        QVERIFY(queue(dlg, image(QStringLiteral("FAILED"), m_short), gone));
        QVERIFY(QDir(gone).removeRecursively());
        QCOMPARE(cell(dlg, 0, QueuePane::kColumnTitles), QStringLiteral("1"));
        QCOMPARE(cell(dlg, 0, QueuePane::kColumnPreset), dlg.m_comboPreset->currentText());
        QCOMPARE(cell(dlg, 0, QueuePane::kColumnOutputFolder), QDir::toNativeSeparators(out));
        QCOMPARE(cell(dlg, 1, QueuePane::kColumnOutputFolder), QDir::toNativeSeparators(gone));
        QueuePane *pane = dlg.m_queue->pane();
        QVERIFY(!pane->m_btnClearFinished->isEnabled());

        dlg.OnConvert();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning(), 120000);
        QCOMPARE(states(dlg).value(0), QStringLiteral("DONE: Done"));
        QVERIFY(states(dlg).value(1).startsWith(QStringLiteral("FAILED: Failed: ")));
        QVERIFY(queue(dlg, image(QStringLiteral("LATER"), m_short), out));
        QVERIFY(queue(dlg, image(QStringLiteral("LAST"), m_short), out));
        QVERIFY(pane->isVisible());
        QTRY_VERIFY(pane->m_btnClearFinished->isEnabled());
        pane->m_btnClearFinished->click();
        QCOMPARE(states(dlg), (QStringList{"LATER: Waiting", "LAST: Waiting"}));
        QCOMPARE(pane->m_list->rowCount(), 2);
        QVERIFY(!pane->m_btnClearFinished->isEnabled());

        QVERIFY(focusList(dlg));
        pane->m_list->setCurrentCell(1, 0);
        QTest::keyClick(pane->m_list, Qt::Key_Delete);
        QCOMPARE(states(dlg), QStringList{"LATER: Waiting"});
        QCOMPARE(cell(dlg, 0, QueuePane::kColumnSource).left(5), QStringLiteral("LATER"));
        QCOMPARE(answerer.texts(), QStringList());
        dlg.close();
    }

    // The entry behind the one converting is read ahead; removed meanwhile, it does not convert.
    void anEntryRemovedWhileTheOneBeforeItConvertsIsNotConverted()
    {
        const QString out = outputFolder(QStringLiteral("removed"));
        MessageBoxAnswerer answerer;
        COrvexDVDRipperDlg dlg;
        dlg.show();
        QVERIFY(queue(dlg, image(QStringLiteral("KEPT"), m_pair), out));
        QVERIFY(queue(dlg, image(QStringLiteral("REMOVED"), m_short), out));
        dlg.OnConvert();
        QTRY_COMPARE_WITH_TIMEOUT(states(dlg).value(0),
                                  QStringLiteral("KEPT: Converting title 1 of 1"), 60000);
        QueuePane *pane = dlg.m_queue->pane();
        pane->m_list->setCurrentCell(1, 0);
        QTRY_VERIFY(pane->m_btnRemove->isEnabled());
        pane->m_btnRemove->click();
        QCOMPARE(states(dlg), QStringList{"KEPT: Converting title 1 of 1"});
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning(), 120000);
        QCOMPARE(states(dlg), QStringList{"KEPT: Done"});
        QCOMPARE(filesIn(out), QStringList{"KEPT - Title 01.mp4"});
        QCOMPARE(answerer.texts(), QStringList());
        dlg.close();
    }

    // Closing the window while the queue converts asks first: No keeps it converting, Yes stops
    // the title under way as Stop does and closes, the queue left to be taken up again.
    void closingWhileTheQueueConvertsAsksFirst()
    {
        const QString out = outputFolder(QStringLiteral("close"));
        const QString question = QStringLiteral("The queue is converting. Stop it and quit?");
        {
            MessageBoxAnswerer answerer({QMessageBox::No, QMessageBox::Yes});
            COrvexDVDRipperDlg dlg;
            dlg.show();
            QVERIFY(queue(dlg, image(QStringLiteral("CLOSED"), m_pair), out));
            dlg.OnConvert();
            QVERIFY(convertingUnderWay(dlg));

            QVERIFY(!dlg.close());
            QCOMPARE(answerer.texts(), QStringList{question});
            QVERIFY(dlg.isVisible());
            QVERIFY(dlg.m_queue->isRunning());
            QCOMPARE(states(dlg), QStringList{"CLOSED: Converting title 1 of 1"});

            QVERIFY(dlg.close());
            QCOMPARE(answerer.texts(), (QStringList{question, question}));
            QVERIFY(!dlg.isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning(), 60000);
            QCOMPARE(states(dlg), QStringList{"CLOSED: Stopped"});
            QCOMPARE(filesIn(out), QStringList{"CLOSED - Title 01 (partial).mp4"});
        }
        QCOMPARE(queueJournals().size(), 1);
        MessageBoxAnswerer answerer({QMessageBox::No});
        COrvexDVDRipperDlg dlg;
        dlg.show();
        dlg.offerToResume();
        QCOMPARE(answerer.texts(), QStringList{"A queue was interrupted: 0 of 1 sources are done. "
                                               "Convert the remaining sources?"});
        dlg.close();
    }

    // An entry taken up with its first title done counts its titles as it did before, in its
    // state and in the figures under the list alike.
    void aResumedEntryAndTheFiguresCountTheTitlesAlike()
    {
        const QString out = outputFolder(QStringLiteral("resumed"));
        const QString source = image(QStringLiteral("RESUMED"), m_three);
        {
            COrvexDVDRipperDlg dlg;
            dlg.show();
            QVERIFY(queue(dlg, source, out, true));
            ConversionQueue &entries = dlg.m_queue->queue();
            QCOMPARE(entries.entries().first().run.entries.size(), 3);
            QString error;
            QVERIFY(entries.keepJournal(QueueJournalFile::forNewQueue(), &error));
            entries.setOutcome(entries.entries().first().id, 0, JobOutcome::Succeeded);
            // The window goes without ending its queue, as when it is killed.
        }
        MessageBoxAnswerer answerer({QMessageBox::Yes});
        COrvexDVDRipperDlg dlg;
        dlg.show();
        dlg.offerToResume();
        QVERIFY(dlg.m_queue->isRunning());
        QueuePane *pane = dlg.m_queue->pane();
        // The resumed queue may have begun title 2 before Pause lands on a busy machine; either
        // way the state and the figures name the same title of the three.
        pane->m_btnPause->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            cell(dlg, 0, QueuePane::kColumnState).startsWith(QStringLiteral("Paused before title")),
            60000);
        const QString paused = cell(dlg, 0, QueuePane::kColumnState);
        QVERIFY2(paused == QStringLiteral("Paused before title 2 of 3") ||
                     paused == QStringLiteral("Paused before title 3 of 3"),
                 qPrintable(paused));
        QVERIFY2(figures(dlg).startsWith(paused), qPrintable(figures(dlg)));
        const QString next = paused.section(QLatin1Char(' '), 3, 3);

        pane->m_btnPause->click();
        const QString converting = QStringLiteral("Converting title %1 of 3").arg(next);
        QTRY_COMPARE_WITH_TIMEOUT(cell(dlg, 0, QueuePane::kColumnState), converting, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(
            figures(dlg).startsWith(QStringLiteral("Title %1 of 3").arg(next)), 60000);
        QCOMPARE(cell(dlg, 0, QueuePane::kColumnState), converting);
        pane->m_btnStop->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning(), 60000);
        QCOMPARE(states(dlg), QStringList{"RESUMED: Stopped"});
        dlg.close();
    }

public:
    static TestEnvironment &environment()
    {
        static TestEnvironment env;
        return env;
    }
};

int main(int argc, char *argv[])
{
    QueueControlsTest::environment();
    QApplication app(argc, argv);
    QueueControlsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_queuecontrols.moc"
