/*
 * Drives the real main window through queueing sources, converting them in the background and
 * taking an interrupted queue up again, then checks the queue, its pane and the files written. DVD
 * folders are authored once, and the tests wrap them in labelled disc images, load these in a
 * window of their own and add them with the tool bar's action. Message boxes are answered by a
 * MessageBoxAnswerer, which also records their texts, so a test can prove which questions were
 * asked or that none was. Conversion runs while the event loop turns, so results are polled with
 * the QTRY macros. The work folder and the data home are shared by the tests, which is why output
 * folders and image labels differ between them.
 */
#include "COptionsDlg.h"
#include "COrvexDVDRipperDlg.h"
#include "CSourceViews.h"
#include "CTextToolBar.h"
#include "CTitleList.h"
#include "DialogDriver.h"
#include "DiscArrivals.h"
#include "DiscInsertions.h"
#include "DvdFixture.h"
#include "ListTabs.h"
#include "MessageBoxAnswerer.h"
#include "MessageBoxes.h"
#include "QueueController.h"
#include "QueueJournal.h"
#include "QueuePane.h"
#include "SourceController.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Sources queued in the window and converted in the background, with the real converter.
class QueueWindowTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    // A DVD folder of one 3-second title, which image() uses when no folder is given.
    QString m_folder;
    // A title that converts for longer than the pane's refresh, so that its state can be seen.
    QString m_longFolder;
    // Also the duration expected of the converted files, within one second.
    static constexpr int kLongSeconds = 20;

    // Returns an empty path when the image cannot be made, so the failure shows up at the
    // loadTitles() that follows. The label names the file and also starts the names of the
    // outputs: "FIRST" gives FIRST.iso and later "FIRST - Title 01.mp4". The same label gives the
    // same path again.
    QString image(const QString &label, const QString &folder = QString())
    {
        const QString path = m_work.filePath(label + QStringLiteral(".iso"));
        return makeIsoImage(path, folder.isEmpty() ? m_folder : folder, label) ? path : QString();
    }

    // Reads the queue itself, not the table in the pane. The pane's cells can be behind it, so
    // tests that look at a cell wait for its text instead of comparing it once.
    static QStringList states(COrvexDVDRipperDlg &dlg)
    {
        QStringList texts;
        for (const QueueEntry &entry : dlg.m_queue->queue().entries())
            texts << entry.run.label + QStringLiteral(": ") + entry.stateText();
        return texts;
    }

    // Triggers the action a click would trigger and reports nothing; callers check the outcome
    // through states() or the row count.
    static void addToQueue(COrvexDVDRipperDlg &dlg)
    {
        dlg.m_toolBar->actionForCommand(32775)->trigger();
    }

    // Picks what an inserted disc does in the Options dialog, as the user does.
    static void chooseWhenDiscInserted(COrvexDVDRipperDlg &dlg, int choice)
    {
        // The driver has to exist before OnOptions() opens the dialog, because its callback is
        // what clicks OK; the count afterwards proves that the dialog appeared exactly once.
        DialogDriver<COptionsDlg> driver([choice](COptionsDlg *options) {
            options->m_comboDiscInserted->setCurrentIndex(choice);
            options->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        dlg.OnOptions();
        QCOMPARE(driver.seen(), 1);
    }

    // A short write counts as a failure too. The file is closed on return, so the content is on
    // hand for the window's own checks.
    static bool writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // A file that cannot be opened reads as empty, so comparing with non-empty content also proves
    // that the file is still there.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // Runs once before the tests. Authoring is done here so that each test only has to make images
    // from the finished folders.
    void initTestCase()
    {
        m_folder = m_work.filePath(QStringLiteral("dvd"));
        QVERIFY(authorDvdFolder(m_folder, {3}, m_work.filePath(QStringLiteral("work"))));
        m_longFolder = m_work.filePath(QStringLiteral("long"));
        QVERIFY(authorDvdFolder(m_longFolder, {kLongSeconds},
                                m_work.filePath(QStringLiteral("longwork"))));
    }

    // The queue shows in the window in the list's place; a load shows the source again.
    void addToQueueShowsTheQueueInTheWindowAndALoadTheSource()
    {
        const QString first = image(QStringLiteral("SHOWN"));
        const QString second = image(QStringLiteral("NEXT"));
        const QString out = m_work.filePath(QStringLiteral("shown"));
        QVERIFY(QDir().mkpath(out));
        MessageBoxAnswerer answerer;
        COrvexDVDRipperDlg dlg;
        dlg.show();
        dlg.m_editOutputFolder->setText(out);
        QVERIFY(dlg.loadTitles(first));
        QueuePane *pane = dlg.m_queue->pane();
        QVERIFY(!pane->isVisible());
        QVERIFY(dlg.m_sourceViews->m_titleList->isVisible());

        addToQueue(dlg);
        QTRY_VERIFY_WITH_TIMEOUT(pane->isVisible(), 10000);
        // The pane must be a child laid out inside the window and clear of the tool bar, not a
        // window of its own.
        QVERIFY(!pane->isWindow());
        QVERIFY(dlg.rect().contains(pane->geometry()));
        QVERIFY(!pane->geometry().intersects(dlg.m_toolBar->geometry()));
        QVERIFY(!dlg.m_sourceViews->m_titleList->isVisible());
        QVERIFY(!dlg.m_listSources->isVisible());
        QVERIFY(dlg.m_listTabs->queueShown());
        QCOMPARE(dlg.m_listTabs->m_tabs->tabText(1), QStringLiteral("Queue (1)"));
        QCOMPARE(pane->m_list->rowCount(), 1);

        // Ctrl+Shift+B shows the source and the queue in turn; Tab reaches the tabs.
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QTest::keyClick(&dlg, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(dlg.m_sourceViews->m_titleList->isVisible(), 10000);
        QVERIFY(!pane->isVisible());
        QTest::keyClick(&dlg, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(pane->isVisible(), 10000);
        dlg.m_listTabs->m_tabs->setFocus();
        QTest::keyClick(dlg.m_listTabs->m_tabs, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pane->m_list);

        // The titles still go to the queue as the source's view picks them.
        addToQueue(dlg);
        // The same source added twice makes two entries; duplicates are not merged.
        QCOMPARE(states(dlg), (QStringList{"SHOWN: Waiting", "SHOWN: Waiting"}));
        QVERIFY(dlg.m_queue->queue().entries().last().run.titlesView);

        QVERIFY(dlg.loadTitles(second));
        QTRY_VERIFY_WITH_TIMEOUT(dlg.m_sourceViews->m_titleList->isVisible(), 10000);
        QVERIFY(!pane->isVisible());
        QVERIFY(!dlg.m_listTabs->queueShown());
        // Loading another source changes the view but leaves both entries queued.
        QCOMPARE(dlg.m_listTabs->m_tabs->tabText(1), QStringLiteral("Queue (2)"));
        // Clicking "Queue" and then "Source" does as much.
        dlg.m_listTabs->m_tabs->setCurrentIndex(1);
        QTRY_VERIFY_WITH_TIMEOUT(pane->isVisible(), 10000);
        dlg.m_listTabs->m_tabs->setCurrentIndex(0);
        QTRY_VERIFY_WITH_TIMEOUT(dlg.m_sourceViews->m_titleList->isVisible(), 10000);
        QVERIFY(!pane->isVisible());
        QCOMPARE(answerer.texts(), QStringList());
        dlg.close();
    }

    void twoImagesQueuedConvertWhileTheWindowTakesAThird()
    {
        const QString first = image(QStringLiteral("FIRST"), m_longFolder);
        const QString second = image(QStringLiteral("SECOND"), m_longFolder);
        const QString third = image(QStringLiteral("THIRD"));
        const QString out = m_work.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));

        MessageBoxAnswerer answerer;
        COrvexDVDRipperDlg dlg;
        dlg.show();
        dlg.m_editOutputFolder->setText(out);
        QVERIFY(dlg.loadTitles(first));
        addToQueue(dlg);
        // Moved and removed while waiting.
        QVERIFY(dlg.loadTitles(second));
        addToQueue(dlg);
        addToQueue(dlg);
        QueuePane *pane = dlg.m_queue->pane();
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->m_list->rowCount(), 3);
        // The rows are FIRST, SECOND, SECOND. Removing row 2 leaves FIRST, SECOND, and moving row
        // 1 up gives SECOND, FIRST, the order in which they must then convert.
        pane->m_list->setCurrentCell(2, 0);
        pane->m_btnRemove->click();
        pane->m_list->setCurrentCell(1, 0);
        QVERIFY(pane->m_btnUp->isEnabled());
        pane->m_btnUp->click();
        QCOMPARE(states(dlg), (QStringList{"SECOND: Waiting", "FIRST: Waiting"}));

        dlg.OnConvert();
        QVERIFY(dlg.m_queue->isRunning());
        // Waits until the first entry is really converting, so that the third source is loaded and
        // added during a conversion and not before it.
        QTRY_COMPARE_WITH_TIMEOUT(pane->m_list->item(0, QueuePane::kColumnState)->text(),
                                  QStringLiteral("Converting title 1 of 1"), 120000);
        // The window is free meanwhile: a third source loads and joins the queue.
        QVERIFY(dlg.loadTitles(third));
        addToQueue(dlg);
        // The queue may stop running only after the entry added on the way is done as well.
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning(), 240000);
        QCOMPARE(states(dlg), (QStringList{"SECOND: Done", "FIRST: Done", "THIRD: Done"}));
        QTRY_COMPARE(pane->m_list->item(2, QueuePane::kColumnState)->text(),
                     QStringLiteral("Done"));
        // The listing is sorted by name, not by order of conversion, so FIRST comes before SECOND
        // here. Hidden files are listed too, so any leftover beside the three outputs fails the
        // comparison.
        QCOMPARE(
            QDir(out).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"FIRST - Title 01.mp4", "SECOND - Title 01.mp4", "THIRD - Title 01.mp4"}));
        for (const QString &name : QDir(out).entryList(QDir::Files))
            QVERIFY(std::abs(probeMedia(QDir(out).filePath(name)).duration -
                             (name.startsWith(QStringLiteral("THIRD")) ? 3 : kLongSeconds)) < 1);
        QCOMPARE(answerer.texts(), QStringList());
        // A queue that ran to its end leaves no journal, or the next start would offer to resume
        // it. The whole folder is checked, so a journal left by an earlier test would fail this
        // one.
        QTRY_VERIFY(QDir(environment().dataHome() + QStringLiteral("/Orvex DVD To MP4/runs"))
                        .entryList({QStringLiteral("queue-*.json")}, QDir::Files)
                        .isEmpty());
        dlg.close();
    }

    void anInterruptedQueueIsOfferedAtStartAndResumed()
    {
        const QString source = image(QStringLiteral("RESUMED"));
        const QString out = m_work.filePath(QStringLiteral("resumed"));
        QVERIFY(QDir().mkpath(out));
        {
            COrvexDVDRipperDlg dlg;
            dlg.show();
            dlg.m_editOutputFolder->setText(out);
            QVERIFY(dlg.loadTitles(source));
            addToQueue(dlg);
            addToQueue(dlg);
            ConversionQueue &queue = dlg.m_queue->queue();
            QString error;
            // Both entries are added before the journal is begun and one is marked Done after it.
            // The question below counts 1 of 2, so the journal must take in the entries already
            // queued as well as later changes.
            QVERIFY(queue.keepJournal(QueueJournalFile::forNewQueue(), &error));
            queue.setState(queue.entries().first().id, QueueState::Done);
            // The window goes without ending its queue, as when it is killed.
        }
        MessageBoxAnswerer answerer({QMessageBox::Yes});
        COrvexDVDRipperDlg dlg;
        dlg.show();
        dlg.offerToResume();
        QCOMPARE(answerer.texts(), QStringList{"A queue was interrupted: 1 of 2 sources are done. "
                                               "Convert the remaining sources?"});
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning(), 240000);
        // Only the remaining entry is taken up. The other was marked Done without being converted,
        // so the single output file comes from this one.
        QCOMPARE(states(dlg), QStringList{"RESUMED: Done"});
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{"RESUMED - Title 01.mp4"});
        QTRY_VERIFY(QDir(environment().dataHome() + QStringLiteral("/Orvex DVD To MP4/runs"))
                        .entryList({QStringLiteral("queue-*.json")}, QDir::Files)
                        .isEmpty());
        dlg.close();
    }

    // An image stands in for the drive's device: the window opens both alike.
    void anInsertedDiscIsHandledAsTheOptionsSay_data()
    {
        // The choice is the index picked in the Options dialog's list, loaded tells whether the
        // disc becomes the window's source, and queued is what states() must then give.
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("queued");
        QTest::newRow("do nothing") << 0 << false << QStringList();
        QTest::newRow("load it") << 1 << true << QStringList();
        QTest::newRow("load it and queue it") << 2 << true << QStringList{"INSERTED: Waiting"};
    }

    void anInsertedDiscIsHandledAsTheOptionsSay()
    {
        QFETCH(int, choice);
        QFETCH(bool, loaded);
        QFETCH(QStringList, queued);
        const QString disc = image(QStringLiteral("INSERTED"));
        const QString out = m_work.filePath(QStringLiteral("inserted"));
        QVERIFY(QDir().mkpath(out));
        MessageBoxAnswerer answerer;
        COrvexDVDRipperDlg dlg;
        dlg.show();
        dlg.m_editOutputFolder->setText(out);
        chooseWhenDiscInserted(dlg, choice);
        DiscArrivals arrivals;
        // The test emits this object's signal itself, so no drive is needed.
        dlg.m_discInsertions->watch(arrivals);

        emit arrivals.discInserted(disc);
        // Loading is polled for, but the queue is compared once: an entry has to be in place by
        // the time the source is seen as loaded.
        QTRY_COMPARE_WITH_TIMEOUT(dlg.m_sources->source() == disc, loaded, 60000);
        QCOMPARE(states(dlg), queued);
        // The queue waits for Convert, as one filled by Add to Queue does.
        QVERIFY(!dlg.m_queue->isRunning());
        QCOMPARE(answerer.texts(), QStringList());
        dlg.close();
    }

    void aDiscInsertedWhileAQuestionIsOpenIsTakenUpOnceItCloses()
    {
        const QString disc = image(QStringLiteral("DEFERRED"));
        const QString out = m_work.filePath(QStringLiteral("deferred"));
        QVERIFY(QDir().mkpath(out));
        COrvexDVDRipperDlg dlg;
        dlg.show();
        dlg.m_editOutputFolder->setText(out);
        chooseWhenDiscInserted(dlg, 2);
        DiscArrivals arrivals;
        dlg.m_discInsertions->watch(arrivals);

        MessageBoxAnswerer answerer;
        // Starts as true so that the check fails if the timer's callback never ran while the
        // question was open.
        bool loadedUnderTheQuestion = true;
        // A zero timer fires only when an event loop runs, here the one of the message box below.
        // The disc therefore arrives under the open question, and hasSource() is read before that
        // question closes.
        QTimer::singleShot(0, &dlg, [&] {
            emit arrivals.discInserted(disc);
            loadedUnderTheQuestion = dlg.m_sources->hasSource();
        });
        showMessage(&dlg, QStringLiteral("A question of the window"));
        QVERIFY(!loadedUnderTheQuestion);
        QTRY_COMPARE_WITH_TIMEOUT(states(dlg), QStringList{"DEFERRED: Waiting"}, 60000);
        QCOMPARE(dlg.m_sources->source(), disc);
        QCOMPARE(answerer.texts(), QStringList{"A question of the window"});
        dlg.close();
    }

    void queueOptionsComeBackAtTheNextStart()
    {
        // The two boxes are set to opposite values and both ways round, so neither default values
        // nor a mix-up of the two settings can pass both rounds.
        for (const bool on : {false, true}) {
            {
                COrvexDVDRipperDlg dlg;
                dlg.show();
                QueuePane *pane = dlg.m_queue->pane();
                pane->m_checkCopyFirst->setChecked(on);
                pane->m_checkEject->setChecked(!on);
                dlg.close();
            }
            COrvexDVDRipperDlg dlg;
            dlg.show();
            QCOMPARE(dlg.m_queue->pane()->copyDiscsFirst(), on);
            QCOMPARE(dlg.m_queue->pane()->ejectWhenRead(), !on);
            dlg.close();
        }
    }

    // Asked as each entry is added; a file that appears afterwards is kept and the new one
    // numbered beside it, without a question while the queue converts.
    void existingOutputsAreAskedAboutAsTheEntryIsAdded()
    {
        const QString out = m_work.filePath(QStringLiteral("existing"));
        QVERIFY(QDir().mkpath(out));
        const QByteArray older("an older file");
        const auto output = [&out](const QString &name) {
            return QDir(out).filePath(name + QStringLiteral(" - Title 01.mp4"));
        };
        QVERIFY(writeFile(output("REPLACED"), older));
        QVERIFY(writeFile(output("KEPT"), older));

        // Answers are used in order: Yes for REPLACED, No for KEPT. LATER has no file yet when it
        // is added, so it brings no question.
        MessageBoxAnswerer answerer({QMessageBox::Yes, QMessageBox::No});
        COrvexDVDRipperDlg dlg;
        dlg.show();
        dlg.m_editOutputFolder->setText(out);
        const QStringList labels{"REPLACED", "KEPT", "LATER"};
        for (const QString &label : labels) {
            QVERIFY(dlg.loadTitles(image(label)));
            addToQueue(dlg);
        }
        const QString question = QStringLiteral("'%1' already exists.\nDo you want to replace it?");
        QCOMPARE(answerer.texts(),
                 (QStringList{question.arg(output("REPLACED")), question.arg(output("KEPT"))}));
        // Written after LATER was queued, so its name is taken only by the time it converts.
        QVERIFY(writeFile(output("LATER"), older));

        dlg.OnConvert();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning(), 240000);
        QCOMPARE(states(dlg), (QStringList{"REPLACED: Done", "KEPT: Done", "LATER: Done"}));
        QCOMPARE(answerer.texts().size(), 2);
        QVERIFY(std::abs(probeMedia(output("REPLACED")).duration - 3) < 1);
        // Answering No leaves the older file untouched, and the entry still ends as Done.
        QCOMPARE(readFile(output("KEPT")), older);
        QCOMPARE(readFile(output("LATER")), older);
        QVERIFY(std::abs(probeMedia(QDir(out).filePath("LATER - Title 01 (2).mp4")).duration - 3) <
                1);
        // REPLACED, KEPT and LATER have one file each, and LATER (2) makes four. A numbered copy
        // for KEPT or a hidden leftover would make five.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 4);
        dlg.close();
    }

public:
    // Built at the first call and kept until the program exits, so it outlives the application
    // object in main().
    static TestEnvironment &environment()
    {
        static TestEnvironment env;
        return env;
    }
};

// The environment is set up before QApplication is constructed, so it is in place for everything
// the application does from its start. The result of qExec() is the exit code, which is zero only
// when no test failed.
int main(int argc, char *argv[])
{
    QueueWindowTest::environment();
    QApplication app(argc, argv);
    QueueWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_queuewindow.moc"
