// The window's "Name as": the loaded disc's titles named for a media library, shown in the
// Output name column as paths inside the output folder, a row's own name in the naming's folder,
// and the naming kept by the run's journal and taken up by a resume.

#include "CNameAsDlg.h"
#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSourceViews.h"
#include "CTitleList.h"
#include "DialogDriver.h"
#include "DvdFixture.h"
#include "MessageBoxAnswerer.h"
#include "OutputNameColumn.h"
#include "RunJournal.h"
#include "SourceController.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Built during static initialisation, so it is in place before the main that QTEST_MAIN writes
// creates the application and any window.
TestEnvironment environment;

// Reads the last column, which is where the output name stands. A cell without an item reads as an
// empty string, so a comparison fails instead of crashing.
QString nameOf(const QTableWidget *list, int row)
{
    const QTableWidgetItem *item = list->item(row, list->columnCount() - 1);
    return item ? item->text() : QString();
}

void tick(QTableWidget *list, int row)
{
    list->item(row, 0)->setCheckState(Qt::Checked);
}

// The paths are relative to the folder, so a check sees the subfolders a naming makes as well as
// the file names. They are sorted because QDirIterator promises no order.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class NameAsTest final : public QObject
{
    Q_OBJECT

private slots:
    // The disc is authored once and shared by the tests. Its folder name matters: it comes back in
    // the plain output names and in what the dialog suggests.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.filePath(QStringLiteral("MIXED_DISC_1999"));
        QVERIFY(authorDvd(m_dvd, mixedDisc(), m_work.path()));
    }

    // Gives each test a new window with the disc loaded through the folder dialog. The resume test
    // also calls it directly, once its journal is on disk.
    void init()
    {
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->m_sources->m_pickDvdFolder = [this](QWidget *, const QString &) { return m_dvd; };
        m_dlg->show();
        m_views = m_dlg->m_sourceViews;
        m_titles = m_views->m_titleList;
        // The driver has to exist before OnFolder runs, since its function works the dialog that
        // OnFolder opens: it presses Browse, which gets the disc's path from the picker set above,
        // then waits for OK to be enabled.
        DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *dlg) {
            for (QPushButton *button : dlg->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Browse..."))
                    button->click();
            }
            QTRY_VERIFY_WITH_TIMEOUT(dlg->m_btnOK->isEnabled(), 60000);
            dlg->m_btnOK->click();
        });
        m_dlg->OnFolder();
        QTRY_VERIFY_WITH_TIMEOUT(m_titles->rowCount() > 0, 60000);
    }

    void cleanup()
    {
        m_dlg->close();
        m_dlg.reset();
    }

    // The dialog opens on what the label suggests; a film fills the column with its folder.
    void aFilmFillsTheOutputNames()
    {
        QCOMPARE(nameOf(m_titles, m_titles->rowOfTitle(1)), "MIXED_DISC_1999 - Title 01.mp4");
        tick(m_titles, m_titles->rowOfTitle(3));
        QString opened;
        {
            // What the dialog suggests is copied before the fields are overwritten, so the check
            // after it sees the suggestion and not the typed values.
            DialogDriver<CNameAsDlg> nameAs([&opened](CNameAsDlg *dlg) {
                opened = QStringLiteral("%1 %2 %3")
                             .arg(dlg->m_comboLayout->currentText(), dlg->m_editName->text())
                             .arg(dlg->m_spinYear->value());
                dlg->m_editName->setText(QStringLiteral("Mixed"));
                dlg->m_spinYear->setValue(2001);
                dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            });
            m_dlg->OnNameAs();
        }
        // The label MIXED_DISC_1999 is split: its words become the name "Mixed Disc" and the
        // number at its end goes to the year field.
        QCOMPARE(opened, QStringLiteral("Film Mixed Disc 1999"));
        // Title 1 is the film itself and takes the name and year for both folder and file. Title
        // 3, ticked beside it, goes under extras with its title number.
        QCOMPARE(nameOf(m_titles, m_titles->rowOfTitle(1)),
                 QStringLiteral("Mixed (2001)/Mixed (2001).mp4"));
        QCOMPARE(nameOf(m_titles, m_titles->rowOfTitle(3)),
                 QStringLiteral("Mixed (2001)/extras/Mixed - Title 03.mp4"));

        // A row's own name goes into the naming's folder, and wins.
        m_views->m_titleNames->setChosenName(m_titles->rowOfTitle(3), QStringLiteral("Wide"));
        QCOMPARE(nameOf(m_titles, m_titles->rowOfTitle(3)),
                 QStringLiteral("Mixed (2001)/extras/Wide.mp4"));

        // Back to plain names.
        DialogDriver<CNameAsDlg> plain([](CNameAsDlg *dlg) {
            // The first entry of the layout list is the one for plain names, as the isPlain check
            // below confirms.
            dlg->m_comboLayout->setCurrentIndex(0);
            dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        m_dlg->OnNameAs();
        QCOMPARE(nameOf(m_titles, m_titles->rowOfTitle(1)), "MIXED_DISC_1999 - Title 01.mp4");
        QVERIFY(m_views->naming().isPlain());
    }

    // A run cut short takes its naming up again: the window shows it and the files follow it.
    void aResumeKeepsTheNaming()
    {
        // The window made by init goes first, so the journal is written while none is open and the
        // init call below starts a new one that finds it.
        m_dlg->close();
        m_dlg.reset();
        RunJournal run;
        run.sourcePath = m_dvd;
        run.label = QStringLiteral("MIXED_DISC_1999");
        run.outputFolder = m_work.filePath(QStringLiteral("resumed"));
        run.naming.layout = LibraryNaming::Layout::Series;
        run.naming.name = QStringLiteral("Show");
        run.naming.season = 4;
        // Episodes count on from here in the order of the entries: title 2 is episode 7 and title
        // 3 is episode 8, which gives S04E08 below.
        run.naming.firstEpisode = 7;
        run.naming.cover = QStringLiteral("none");
        QVERIFY(QDir().mkpath(run.outputFolder));
        for (int title : {2, 3}) {
            JournalEntry entry;
            entry.title = title;
            entry.preset = QStringLiteral("MPEG-4 H.264 video (high quality)");
            entry.choices.audioTracks = {0};
            // Title 2 counts as done, so the resume converts title 3 alone. It must still use up
            // its episode number, or title 3 would be written as S04E07.
            entry.outcome = title == 2 ? JobOutcome::Succeeded : JobOutcome::Pending;
            run.entries << entry;
        }
        QString error;
        QVERIFY2(RunJournalFile::forNewRun().save(run, &error), qPrintable(error));

        init();
        // Yes accepts the offer to resume, and Ok is for the message box that comes after it.
        MessageBoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
        m_dlg->offerToResume();
        // Checked without waiting, so offerToResume has to return only when the conversion is
        // over. A second file here would mean that title 2 was converted again.
        QCOMPARE(filesUnder(run.outputFolder), QStringList{"Show/Season 04/Show S04E08.mp4"});
        QCOMPARE(m_views->naming(), run.naming);
        QCOMPARE(nameOf(m_titles, m_titles->rowOfTitle(3)),
                 QStringLiteral("Show/Season 04/Show S04E08.mp4"));
    }

private:
    QTemporaryDir m_work;
    QString m_dvd;
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
    // This pointer and the next belong to the window's own parts. They are stale from the reset of
    // m_dlg until init sets them again.
    CSourceViews *m_views = nullptr;
    CTitleList *m_titles = nullptr;
};

QTEST_MAIN(NameAsTest)
#include "tst_nameas.moc"
