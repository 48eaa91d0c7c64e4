/*
 * Drives the main dialog through its own slots and buttons, answering the modal dialogs that come
 * up on the way, and checks the heading, title selection, preview and end message that result. One
 * DVD folder and one disc image are made for the whole run, while each test gets a fresh dialog
 * from init(). Tests bring in a source through load(), which puts the path in m_pick and works the
 * chooser dialog, whose folder picker hands m_pick back. Dialogs that block are driven by helpers
 * that must exist before the call that opens the dialog.
 */
#include "ActivityLog.h"
#include "ActivityLogWindow.h"
#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSourceViews.h"
#include "CTitleChoices.h"
#include "CTitleList.h"
#include "DialogDriver.h"
#include "DvdFixture.h"
#include "MessageBoxAnswerer.h"
#include "PreviewPane.h"
#include "SourceController.h"
#include "SourceHeading.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "WidgetLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The window says what is loaded and which title its controls are for, and the preview shows the
// selection from the moment a source loads.
class WindowFollowsTest final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, and a failed check here skips them all. The order
    // matters: the image is built from the folder that authorDvd() has just filled.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.path() + QStringLiteral("/Mixed Disc");
        QVERIFY(authorDvd(m_dvd, mixedDisc(), m_work.path()));
        m_image = m_work.path() + QStringLiteral("/mixed.iso");
        QVERIFY(makeIsoImage(m_image, m_dvd, QStringLiteral("MIXED")));
    }

    void init()
    {
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        // The hook reads m_pick when it is called, not when it is set, so load() can change the
        // source many times on one dialog.
        m_dlg->m_sources->m_pickDvdFolder = [this](QWidget *, const QString &) { return m_pick; };
        m_dlg->show();
        m_views = m_dlg->m_sourceViews;
        m_pane = m_dlg->findChild<PreviewPane *>();
        QVERIFY(m_pane);
    }

    void cleanup()
    {
        // Some tests end in the title-file view, so the title view is put back before the dialog
        // closes. After the reset m_views and m_pane dangle until the next init().
        m_views->m_btnTitles->click();
        m_dlg->close();
        m_dlg.reset();
    }

    void headingNamesTheSourceAndTheCaptionStays()
    {
        const QString caption = m_dlg->windowTitle();
        QVERIFY(m_dlg->m_heading->heading().isEmpty());
        load(m_image);
        QCOMPARE(m_dlg->m_heading->heading(), QStringLiteral("MIXED \u2014 ") + m_image);
        QVERIFY(m_dlg->m_heading->isVisible());
        QCOMPARE(m_dlg->windowTitle(), caption);

        // A source is already loaded at this point, so this load brings a Yes for the question
        // about it.
        load(m_dvd, {QMessageBox::Yes});
        const QString label = m_views->m_titleList->disc().label;
        QVERIFY(!label.isEmpty());
        QCOMPARE(m_dlg->m_heading->heading(), label + QStringLiteral(" \u2014 ") + m_dvd);

        MessageBoxAnswerer answerer;
        m_dlg->OnClear();
        QVERIFY(m_dlg->m_heading->heading().isEmpty());
        QVERIFY(m_dlg->m_heading->text().isEmpty());
    }

    void theMainTitleIsSelectedAndPreviewedAfterALoad()
    {
        QSignalSpy shown(m_pane, &PreviewPane::frameShown);
        load(m_image);
        CTitleList *list = m_views->m_titleList;
        QCOMPARE(list->currentRow(), list->rowOfTitle(1));
        QVERIFY(list->selectionModel()->isRowSelected(list->currentRow(), QModelIndex()));
        QCOMPARE(m_pane->file(), QStringLiteral("dvd://0/") + m_image);
        // The file name is set by the time load() returns, but the picture comes later: wait()
        // runs the event loop for up to 10 seconds until a frame is reported.
        QVERIFY(shown.wait(10000));
        QCOMPARE(m_views->m_titleChoices->m_labelTitle->text(), QStringLiteral("Title 01:"));
    }

    void theControlsLabelFollowsTheSelection()
    {
        load(m_dvd);
        m_views->m_checkAllTitles->click();
        CTitleList *list = m_views->m_titleList;
        QLabel *label = m_views->m_titleChoices->m_labelTitle;
        QVERIFY(label->isVisible());
        // Title 1 is current after a load, so starting at 3 makes each click a real change. Ending
        // on 1 sets up the Down key below, which must then reach title 2. Numbers are padded to
        // two digits: 3 gives "Title 03:".
        for (int number : {3, 2, 1}) {
            const int row = list->rowOfTitle(number);
            // Item views take mouse events on their viewport, and visualRect() gives viewport
            // coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(row, 1)).center());
            QCOMPARE(label->text(),
                     QStringLiteral("Title %1:").arg(number, 2, 10, QLatin1Char('0')));
        }
        // Moving with the keyboard too.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(label->text(), QStringLiteral("Title 02:"));
        m_views->m_btnTitleFiles->click();
        QVERIFY(!label->isVisible());
    }

    // The title-file view previews its selected file, whether it was switched to or loaded in,
    // and never keeps what the previous source or view showed.
    void theTitleFileViewPreviewsItsSelectedFile()
    {
        load(m_dvd);
        QCOMPARE(m_pane->file(), QStringLiteral("dvd://0/") + m_dvd);
        QSignalSpy shown(m_pane, &PreviewPane::frameShown);
        m_views->m_btnTitleFiles->click();
        QTableWidget *files = m_dlg->m_listSources;
        QCOMPARE(files->currentRow(), 0);
        QCOMPARE(m_pane->file(), files->item(0, 0)->text());
        QVERIFY(shown.wait(10000));

        files->setCurrentCell(1, 1);
        QCOMPARE(m_pane->file(), files->item(1, 0)->text());

        // Loaded straight into the title-file view, the new source's first file shows.
        const QString copy = m_work.path() + QStringLiteral("/Copy");
        // The copy lies under another path, so the startsWith() check below can tell its files
        // from those of the source loaded before.
        QVERIFY(copyDvdFolder(m_dvd, copy));
        load(copy, {QMessageBox::Yes});
        QVERIFY(files->isVisible());
        QCOMPARE(m_pane->file(), files->item(0, 0)->text());
        QVERIFY(m_pane->file().startsWith(copy));
    }

    // The end message names each title's file with its size and length; Show log opens the run's
    // log (its converter command lines and decisions) in a window beside it, the message staying
    // open for Open folder, and the log's window staying after it.
    void theEndMessageNamesTheFilesAndShowsTheLogBesideIt()
    {
        load(m_image);
        const QString out = m_work.path() + QStringLiteral("/converted");
        QVERIFY(QDir().mkpath(out));
        m_dlg->m_editOutputFolder->setText(out);
        QStringList opened;
        // Records the path in place of opening a folder, so the test can check that it was asked
        // for exactly once.
        m_dlg->m_openFolder = [&opened](const QString &path) {
            opened << path;
            return true;
        };
        const QString savedLog = m_work.path() + QStringLiteral("/saved log.txt");
        QString summary;
        QPointer<ActivityLogWindow> logWindow;
        bool messageStayed = false;
        bool besideMessage = false;
        QString clipboard;
        DialogDriver<QMessageBox> driver([&](QMessageBox *box) {
            summary = box->text();
            // Put off until the message box runs its event loop, and dropped if the box goes
            // first. The box is captured by value because the outer parameter is gone by then; the
            // other captures are locals of the test, which outlive the box.
            QTimer::singleShot(0, box, [&, box] {
                buttonNamed(box, QStringLiteral("Show log"))->click();
                logWindow = findLogWindow();
                messageStayed = box->isVisible();
                besideMessage =
                    logWindow && !logWindow->frameGeometry().intersects(box->frameGeometry());
                // Without a log window this part is skipped and besideMessage stays false for the
                // checks below to report, while Open folder is still clicked to answer the box.
                // The save path hook must be set before Save as is clicked.
                if (logWindow) {
                    logWindow->m_askSavePath = [&savedLog](QWidget *, const QString &) {
                        return savedLog;
                    };
                    logWindow->m_btnSaveAs->click();
                    logWindow->m_btnCopy->click();
                    clipboard = QGuiApplication::clipboard()->text();
                }
                buttonNamed(box, QStringLiteral("Open folder"))->click();
            });
        });
        m_dlg->OnConvert();

        const QStringList made = QDir(out).entryList(QDir::Files);
        QCOMPARE(made.size(), 1);
        const QString mp4 = out + QLatin1Char('/') + made.first();
        // Paths are escaped because their dots would match any character. The first capture is the
        // size in kB, the second the seconds; the fixed "0:00:" requires a result shorter than a
        // minute.
        const QRegularExpression said(QStringLiteral("^The conversion has ended:\n") +
                                      QRegularExpression::escape(m_image) +
                                      QStringLiteral(" \\(title 1\\): converted -> \"") +
                                      QRegularExpression::escape(made.first()) +
                                      QStringLiteral("\" \\(([0-9.]+) kB, 0:00:([0-9]{2})\\)$"));
        const QRegularExpressionMatch match = said.match(summary);
        QVERIFY2(match.hasMatch(), qPrintable(summary));
        // The size is given to one decimal of 1024 bytes, so rounding can be off by 0.05 kB, or
        // 51.2 bytes: "12.3 kB" stands for 12544 to about 12646 bytes.
        QVERIFY(qAbs(match.captured(1).toDouble() * 1024 - QFileInfo(mp4).size()) <= 52);
        QVERIFY(qAbs(match.captured(2).toInt() - probeMedia(mp4).duration) <= 1);

        QVERIFY(messageStayed);
        QVERIFY(besideMessage);
        QVERIFY(logWindow);
        QCOMPARE(opened, QStringList{out});
        // Answered, the message leaves the log's window open.
        QVERIFY(logWindow->isVisible());
        QVERIFY(logWindow->m_text->isReadOnly());
        QCOMPARE(QFileInfo(logWindow->logPath()).absolutePath(), ActivityLog::folder());
        const QString log = logWindow->m_text->toPlainText();
        for (const QString &expected :
             {QStringLiteral("Converter: "), QStringLiteral("Converter ended with exit code 0"),
              QStringLiteral("Picture check: "), QStringLiteral("Output check of ") + out,
              QStringLiteral("Job 1: converted")})
            QVERIFY2(log.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + log));
        QCOMPARE(QString::fromUtf8(readFile(savedLog)), log);
        QCOMPARE(clipboard, log);
        logWindow->close();
        // QPointer turns null once the window is destroyed, which shows that closing deletes it;
        // the retry leaves the event loop time for a deferred deletion.
        QTRY_VERIFY(!logWindow);
    }

private:
    static ActivityLogWindow *findLogWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<ActivityLogWindow *>(widget);
                window && window->isVisible())
                return window;
        }
        return nullptr;
    }

    // The chooser driver is set up before OnFolder() opens the dialog. It clicks Browse, waits up
    // to a minute for OK to be enabled, then accepts. With no answers given, no message box
    // answerer is installed; otherwise it lasts until load() returns.
    void load(const QString &source, QList<QMessageBox::StandardButton> answers = {})
    {
        m_pick = source;
        std::unique_ptr<MessageBoxAnswerer> replace;
        if (!answers.isEmpty())
            replace = std::make_unique<MessageBoxAnswerer>(answers);
        DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *dlg) {
            for (QPushButton *button : dlg->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Browse..."))
                    button->click();
            }
            QTRY_VERIFY_WITH_TIMEOUT(dlg->m_btnOK->isEnabled(), 60000);
            dlg->m_btnOK->click();
        });
        m_dlg->OnFolder();
    }

    QTemporaryDir m_work;
    QString m_dvd;
    QString m_image;
    QString m_pick;
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
    // This and m_pane point into the dialog that m_dlg owns, and init() sets them anew for each
    // test.
    CSourceViews *m_views = nullptr;
    PreviewPane *m_pane = nullptr;
};

int main(int argc, char *argv[])
{
    // Built before the application object and so destroyed after it.
    TestEnvironment env;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    WindowFollowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfollows.moc"
