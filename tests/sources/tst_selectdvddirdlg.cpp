/*
 * Drives the DVD folder dialog as a user would, by browsing, typing, Return and the ways of
 * cancelling, and checks the OK button, the notice about missing titles and GetFolder() along the
 * way. A scripted picker set as m_pickFolder replaces the real one and takes its answers from
 * lists that the test owns. Whether a path is accepted depends on a search that may answer later,
 * so the tests wait for the outcome with a time limit. The sample files are made once and shared
 * by the dialog tests, while the last test runs the title search by itself on a tree of its own.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "CSelectDVDDirDlg.h"
#include "OpticalDriveFixture.h"
#include "TitleFiles.h"
#include "WidgetLookup.h"

namespace {

// Far above what a search of these small trees takes on a busy machine.
constexpr int kSearchTimeoutMs = 20000;

// Stands in for the folder picker: answers each browse with the next scripted folder ("" for a
// cancelled picker) and records where each browse started.
struct ScriptedPicker
{
    // The start folder is recorded even when the answer is a cancel. Once the answers run out,
    // further browses count as cancelled.
    QString operator()(QWidget *, const QString &startFolder)
    {
        startFolders->append(startFolder);
        return answers->isEmpty() ? QString() : answers->takeFirst();
    }

    // Pointers, because the tests hand the picker over as a temporary: the dialog's copy then uses
    // up and fills the test's own lists. Those lists are declared before the dialog, so they
    // outlive it.
    QStringList *answers;
    QStringList *startFolders;
};

} // namespace

class SelectDVDDirDlgTest final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the data functions as well, which need these paths for their rows.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_remembered = m_dir.filePath(QStringLiteral("remembered"));
        m_menusOnly = m_dir.filePath(QStringLiteral("menus/VIDEO_TS"));
        // VIDEO_TS.VOB and VTS_01_0.VOB are the names of menu files on a DVD. Titles start at part
        // 1, as in VTS_01_1.VOB below, so this folder has VOB files and yet no title.
        OpticalDriveFixture::touch(m_menusOnly + QStringLiteral("/VIDEO_TS.VOB"));
        OpticalDriveFixture::touch(m_menusOnly + QStringLiteral("/VTS_01_0.VOB"));
        m_movie = m_dir.filePath(QStringLiteral("movie"));
        OpticalDriveFixture::touch(m_movie + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
        // The upper-case ending shows that images are recognised whatever the case.
        m_image = m_dir.filePath(QStringLiteral("film.ISO"));
        OpticalDriveFixture::touch(m_image);
        m_notes = m_dir.filePath(QStringLiteral("notes.txt"));
        OpticalDriveFixture::touch(m_notes);
    }

    // The remembered folder is not shown in the field and does not enable OK, yet GetFolder()
    // returns it as long as nothing has been picked.
    void opensEmptyWithOkDisabled()
    {
        CSelectDVDDirDlg dialog;
        dialog.m_strFolder = m_remembered;
        dialog.open();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select DVD Folder"));
        // Equal limits mean that the dialog has a fixed size.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(dialog.m_editFolder->text().isEmpty());
        QVERIFY(!dialog.m_editFolder->isReadOnly());
        QVERIFY(!dialog.m_btnOK->isEnabled());
        QVERIFY(dialog.m_btnOK->isDefault());
        QVERIFY(dialog.m_labelNoTitles->isHidden());
        QCOMPARE(dialog.m_labelNoTitles->text(),
                 QStringLiteral("No DVD title files in this folder"));
        QCOMPARE(dialog.GetFolder(), m_remembered);
        const QLabel *label = dialog.findChild<QLabel *>();
        QCOMPARE(label->text(), QStringLiteral("Browse & select the DVD folder path:"));
        // The label must be wide enough to show its whole text.
        QVERIFY(label->width() >= label->sizeHint().width());
        // OK is the default button, but while it is disabled Return must not close the dialog.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
    }

    void browsesMoveBetweenAcceptedAndRejected()
    {
        // Read in step with the table below: the first answer belongs to the first step, and so on
        // for all nine. A new step needs its answer at the same position.
        QStringList answers{m_menusOnly, m_dir.filePath(QStringLiteral("menus")),
                            m_movie,     "",
                            m_menusOnly, m_movie,
                            m_image,     m_notes,
                            m_movie};
        QStringList startFolders;
        CSelectDVDDirDlg dialog;
        dialog.m_strFolder = m_remembered;
        dialog.m_pickFolder = ScriptedPicker{&answers, &startFolders};
        dialog.open();
        QPushButton *browse = buttonNamed(&dialog, QStringLiteral("Browse..."));

        // Each browse starts at the path shown after the step before, even when that path was
        // rejected; the first starts at the remembered folder. A cancelled picker leaves path, OK
        // and result as they were.
        const struct
        {
            const char *what;
            QString startsAt;
            QString shown;
            bool okEnabled;
            // The expected GetFolder(): the shown path when it was accepted, empty when it was
            // rejected. The remembered folder does not come back after a rejection.
            QString folder;
        } steps[] = {
            {"only menu files: rejected", m_remembered, m_menusOnly, false, ""},
            {"its folder below holds only menus: rejected", m_menusOnly,
             m_dir.filePath(QStringLiteral("menus")), false, ""},
            {"title file in a folder below: accepted", m_dir.filePath(QStringLiteral("menus")),
             m_movie, true, m_movie},
            {"picker cancelled: unchanged", m_movie, m_movie, true, m_movie},
            {"rejected after accepted", m_movie, m_menusOnly, false, ""},
            {"accepted again", m_menusOnly, m_movie, true, m_movie},
            {"ISO image: accepted", m_movie, m_image, true, m_image},
            {"other file: rejected", m_image, m_notes, false, ""},
            {"folder after files", m_notes, m_movie, true, m_movie},
        };
        for (const auto &step : steps) {
            browse->click();
            // The picker answers within the click, so its start folder and the shown path can be
            // compared without waiting.
            QVERIFY2(startFolders.last() == step.startsAt, step.what);
            QVERIFY2(dialog.m_editFolder->text() == step.shown, step.what);
            // The search for title files may answer later; a disabled OK says why.
            QTRY_VERIFY2_WITH_TIMEOUT(dialog.m_btnOK->isEnabled() == step.okEnabled &&
                                          dialog.m_labelNoTitles->isVisible() == !step.okEnabled,
                                      step.what, kSearchTimeoutMs);
            // Compared after the wait above, when the search has answered for this step.
            QVERIFY2(dialog.GetFolder() == step.folder, step.what);
        }

        dialog.m_btnOK->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetFolder(), m_movie);
    }

    // A typed or pasted path is checked as a picked one once its edit ends.
    void typedPathIsCheckedAsAPickedOne_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("folder with a title file") << m_movie << true;
        QTest::newRow("folder of menus") << m_menusOnly << false;
        QTest::newRow("ISO image") << m_image << true;
        QTest::newRow("other file") << m_notes << false;
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("gone")) << false;
    }

    // The path is typed with a slash at its end, also after the names of files. The check has to
    // remove it, since the field and GetFolder() are compared with the path without it.
    void typedPathIsCheckedAsAPickedOne()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        CSelectDVDDirDlg dialog;
        dialog.m_strFolder = m_remembered;
        dialog.show();
        // The window has to be on screen and active before the field can take the keyboard focus.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        dialog.m_editFolder->setFocus();
        QTest::keyClicks(dialog.m_editFolder, typed + QStringLiteral("/"));
        QVERIFY(!dialog.m_btnOK->isEnabled());
        // Stands in for leaving the field, the point at which even a path without a DVD gets its
        // verdict.
        emit dialog.m_editFolder->editingFinished();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.m_btnOK->isEnabled() == accepted &&
                                     dialog.m_labelNoTitles->isVisible() == !accepted,
                                 kSearchTimeoutMs);
        QCOMPARE(dialog.m_editFolder->text(), typed);
        QCOMPARE(dialog.GetFolder(), accepted ? typed : QString());

        // Typing again takes the check back until the new path is checked.
        QTest::keyClick(dialog.m_editFolder, Qt::Key_Backspace);
        // For the movie folder the path now ends in "movi", so neither the earlier approval nor
        // the earlier notice may stand.
        QVERIFY(!dialog.m_btnOK->isEnabled());
        QVERIFY(dialog.m_labelNoTitles->isHidden());
    }

    // A typed path that holds a DVD enables OK while the edit is still open, and Return then
    // takes it; one that holds none says so only once its edit ends.
    void typedDvdPathEnablesOkBeforeReturn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("folder with a title file") << m_movie << true;
        QTest::newRow("ISO image") << m_image << true;
        QTest::newRow("folder of menus") << m_menusOnly << false;
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("gone")) << false;
    }

    void typedDvdPathEnablesOkBeforeReturn()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        CSelectDVDDirDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        dialog.m_editFolder->setFocus();
        QTest::keyClicks(dialog.m_editFolder, typed);
        if (accepted) {
            // No end of the edit is signalled here: the dialog has to look at the path on its own
            // while the field keeps the focus.
            QTRY_VERIFY_WITH_TIMEOUT(dialog.m_btnOK->isEnabled(), kSearchTimeoutMs);
            QCOMPARE(dialog.GetFolder(), typed);
            // The typing goes on where it was.
            QVERIFY(dialog.m_editFolder->hasFocus());
            QTest::keyClick(dialog.m_editFolder, Qt::Key_Return);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.GetFolder(), typed);
            return;
        }
        // Well past the pause and the search, the half-typed path says nothing.
        QTest::qWait(1500);
        QVERIFY(!dialog.m_btnOK->isEnabled());
        QVERIFY(dialog.m_labelNoTitles->isHidden());
        // The first Return ends the edit and brings up the notice; it must not close the dialog,
        // as OK is still disabled.
        QTest::keyClick(dialog.m_editFolder, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.m_labelNoTitles->isVisible(), kSearchTimeoutMs);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.m_btnOK->isEnabled());
    }

    // The list of answers is empty, so the browse counts as cancelled. It starts at the remembered
    // folder, and GetFolder() goes on returning that folder instead of an empty path.
    void cancelledPickerOnAFreshDialogChangesNothing()
    {
        QStringList answers;
        QStringList startFolders;
        CSelectDVDDirDlg dialog;
        dialog.m_strFolder = m_remembered;
        dialog.m_pickFolder = ScriptedPicker{&answers, &startFolders};
        dialog.open();
        buttonNamed(&dialog, QStringLiteral("Browse..."))->click();
        QCOMPARE(startFolders, QStringList{m_remembered});
        QVERIFY(dialog.m_editFolder->text().isEmpty());
        QVERIFY(!dialog.m_btnOK->isEnabled());
        QCOMPARE(dialog.GetFolder(), m_remembered);
    }

    void cancelEscapeAndCloseBoxReject_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close";
    }

    void cancelEscapeAndCloseBoxReject()
    {
        QFETCH(QString, how);
        // A real DVD folder is picked first, so the dialog holds an acceptable choice when it is
        // left and must still report a rejection.
        QStringList answers{m_movie};
        QStringList startFolders;
        CSelectDVDDirDlg dialog;
        dialog.m_pickFolder = ScriptedPicker{&answers, &startFolders};
        // Queued before DoModal(), which blocks until the dialog closes; the steps run once its
        // event loop has started.
        QTimer::singleShot(0, &dialog, [&] {
            buttonNamed(&dialog, QStringLiteral("Browse..."))->click();
            if (how == QLatin1String("Cancel"))
                buttonNamed(&dialog, QStringLiteral("Cancel"))->click();
            else if (how == QLatin1String("Escape"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        QCOMPARE(dialog.DoModal(), int(QDialog::Rejected));
    }

    // Folders four levels deep with a fan-out of five, each leaf holding a link back to the top
    // and a link to a folder outside that holds a title file.
    void titleSearchOnALargeTreeWithLinkLoops_data()
    {
        QTest::addColumn<QString>("titleFile"); // relative to the tree, "" for none
        QTest::addColumn<bool>("found");
        // The one title file lies outside the tree and can be reached through the "elsewhere"
        // links alone, so finding nothing shows that links are not followed.
        QTest::newRow("only through links") << QString() << false;
        // Folder 4/4/4/4 is the last one built. Its title file lies in a folder five levels below
        // the tree and must be found; the one in the next row lies seven levels down and must not.
        QTest::newRow("in the last folder")
            << QStringLiteral("4/4/4/4/VIDEO_TS/VTS_01_1.VOB") << true;
        QTest::newRow("below the depth limit")
            << QStringLiteral("4/4/4/4/a/b/c/VTS_01_1.VOB") << false;
    }

    void titleSearchOnALargeTreeWithLinkLoops()
    {
        QFETCH(QString, titleFile);
        QFETCH(bool, found);
        QTemporaryDir dir;
        const QString tree = dir.filePath(QStringLiteral("tree"));
        const QString outside = dir.filePath(QStringLiteral("outside"));
        OpticalDriveFixture::touch(outside + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
        // Grows level by level from the top: 1, 5, 25, 125 and at last 625 paths. Just the last
        // level is kept, because mkpath() also makes the folders above each leaf.
        QStringList level{tree};
        for (int depth = 0; depth < 4; ++depth) {
            QStringList next;
            for (const QString &folder : std::as_const(level)) {
                for (int i = 0; i < 5; ++i)
                    next << folder + QLatin1Char('/') + QString::number(i);
            }
            level = next;
        }
        for (const QString &leaf : std::as_const(level)) {
            QVERIFY(QDir().mkpath(leaf));
            // Each of the 625 leaves leads back to the top, so a search that followed these links
            // would walk the tree over and over.
            QVERIFY(QFile::link(tree, leaf + QStringLiteral("/loop")));
            QVERIFY(QFile::link(outside, leaf + QStringLiteral("/elsewhere")));
        }
        if (!titleFile.isEmpty())
            OpticalDriveFixture::touch(tree + QLatin1Char('/') + titleFile);

        TitleFileSearch search;
        // Collects the answers as they arrive, each with the folder it is for, so the comparison
        // also shows that the search names the folder it was started on.
        QList<std::pair<QString, bool>> answers;
        connect(&search, &TitleFileSearch::done, this,
                [&answers](const QString &folder, bool result) {
                    answers.append({folder, result});
                });
        search.start(QStringLiteral(".VOB"), tree);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 20000);
        QCOMPARE(answers.first(), std::pair(tree, found));
    }

private:
    // Holds the sample files below and removes them when the test object goes.
    QTemporaryDir m_dir;
    // A path that is never made on disk; the dialog merely has to hand it on.
    QString m_remembered;
    QString m_menusOnly;
    QString m_movie;
    QString m_image;
    QString m_notes;
};

QTEST_MAIN(SelectDVDDirDlgTest)
#include "tst_selectdvddirdlg.moc"
