// The column "Output name" of the titles and title-file views: the file each ticked row writes,
// renamed in place, refused names, shared names and existing files marked, and the names given
// reaching the run, its journal and a resume.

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
#include "TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The ways a user can open a name for editing, used as a column of test data.
enum class EditKey
{
    F2,
    Return,
    Enter,
    DoubleClick,
};

} // namespace

// Lets EditKey be the type of a test data column. The macro specialises a Qt template and so must
// stand outside any namespace, which is why the helpers' namespace is closed and opened again
// around it.
Q_DECLARE_METATYPE(EditKey)

namespace {

// Both the titles list and the title files list keep the output name in their last column, so the
// helpers here work on either.
int nameColumn(const QTableWidget *list)
{
    return list->columnCount() - 1;
}

// An item that does not exist reads as an empty name, the same as the blank cell of an unticked
// row.
QString nameOf(const QTableWidget *list, int row)
{
    const QTableWidgetItem *item = list->item(row, nameColumn(list));
    return item ? item->text() : QString();
}

void tick(QTableWidget *list, int row, bool ticked)
{
    list->item(row, 0)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// The editor open in the list, if any.
QLineEdit *openEditor(const QTableWidget *list)
{
    // An item view parents its editors to the viewport. A closed editor is only deleted later,
    // from the event loop, so it can still be found for a while; the visibility check passes over
    // it.
    for (QLineEdit *edit : list->viewport()->findChildren<QLineEdit *>()) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

// Opens the row's name as the user does with that key or a double click on the name.
void pressEditKey(QTableWidget *list, int row, EditKey key)
{
    list->setFocus();
    // The current cell is the first column and not the name, so the keys have to open the name
    // from elsewhere in the row.
    list->setCurrentCell(row, 0);
    switch (key) {
    case EditKey::F2:
        QTest::keyClick(list, Qt::Key_F2);
        break;
    case EditKey::Return:
        QTest::keyClick(list, Qt::Key_Return);
        break;
    case EditKey::Enter:
        // The Enter of the number pad is a key of its own in Qt and arrives with the keypad
        // modifier.
        QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case EditKey::DoubleClick: {
        // As the window system delivers one: a click, then a press that is a double click.
        const QPoint name = list->visualRect(list->model()->index(row, nameColumn(list))).center();
        // The point comes from visualRect, which counts in viewport coordinates, so the mouse
        // events go to the viewport and not to the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, name);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, name);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, name);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, name);
        break;
    }
    }
}

// Types a name into the row's cell and confirms it with Return.
void typeName(QTableWidget *list, int row, const QString &text)
{
    // The row must be ticked: the name of an unticked row does not open, and the wait for the
    // editor would run out.
    pressEditKey(list, row, EditKey::F2);
    QLineEdit *editor = nullptr;
    QTRY_VERIFY((editor = openEditor(list)) != nullptr);
    // The editor opens with only the part before the extension selected, so everything is selected
    // here. Backspace then clears it, which matters for an empty text: with no keys to type, the
    // old name would otherwise stay.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Waiting for the editor to close makes sure the name has been taken or refused before the
    // caller looks at the cell.
    QTRY_VERIFY(!openEditor(list));
}

} // namespace

class OutputNameColumnTest final : public QObject
{
    Q_OBJECT

private slots:
    // The disc is authored once for all tests; init loads it into a new window each time.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.filePath(QStringLiteral("Mixed Disc"));
        QVERIFY(authorDvd(m_dvd, mixedDisc(), m_work.path()));
    }

    // Order matters here: the picker is replaced before load presses Browse, and the label is read
    // only after the load has filled the list. The resume test calls this directly to get a second
    // window.
    void init()
    {
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->m_sources->m_pickDvdFolder = [this](QWidget *, const QString &) { return m_dvd; };
        m_dlg->show();
        m_views = m_dlg->m_sourceViews;
        m_titles = m_views->m_titleList;
        m_files = m_dlg->m_listSources;
        load();
        // Keys reach the window once the load's windows have gone.
        m_dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
        // Taken from the loaded disc, so the expected names follow whatever label it reports.
        m_label = m_titles->disc().label;
        QVERIFY(!m_label.isEmpty());
        m_views->m_checkAllTitles->click();
    }

    void cleanup()
    {
        // Some tests end in the title files view; this goes back to the titles before the window
        // closes.
        m_views->m_btnTitles->click();
        m_dlg->close();
        m_dlg.reset();
    }

    // Only ticked rows carry a name. Title 1 is ticked after the load and title 3 is not, so
    // swapping the ticks must fill one cell and blank the other.
    void theColumnNamesWhatEachTickedRowWrites()
    {
        QCOMPARE(m_titles->horizontalHeaderItem(nameColumn(m_titles))->text(),
                 QStringLiteral("Output name"));
        QCOMPARE(nameOf(m_titles, m_titles->rowOfTitle(1)), m_label + " - Title 01.mp4");
        QCOMPARE(nameOf(m_titles, m_titles->rowOfTitle(3)), QString());
        tick(m_titles, m_titles->rowOfTitle(3), true);
        tick(m_titles, m_titles->rowOfTitle(1), false);
        QCOMPARE(nameOf(m_titles, m_titles->rowOfTitle(3)), m_label + " - Title 03.mp4");
        QCOMPARE(nameOf(m_titles, m_titles->rowOfTitle(1)), QString());
        // The names follow the preset's extension.
        m_views->setOutputExtension(QStringLiteral("m4v"));
        QCOMPARE(nameOf(m_titles, m_titles->rowOfTitle(3)), m_label + " - Title 03.m4v");

        m_views->m_btnTitleFiles->click();
        QCOMPARE(m_files->horizontalHeaderItem(nameColumn(m_files))->text(),
                 QStringLiteral("Output name"));
        // The title files have ticks of their own: the first row is unticked and blank, whatever
        // is ticked among the titles.
        QCOMPARE(nameOf(m_files, 0), QString());
        tick(m_files, 1, true);
        // A title file is named after its source, VTS_02_1.VOB giving VTS_02_1, with the extension
        // set above while the other view was showing.
        QCOMPARE(nameOf(m_files, 1), QStringLiteral("VTS_02_1.m4v"));
        // The first column still holds the full path of the source, which the output name must not
        // change.
        QCOMPARE(m_files->item(1, 0)->text(), m_dvd + QStringLiteral("/VIDEO_TS/VTS_02_1.VOB"));
    }

    // Two views with four ways to open a name make eight rows, called for example "titles, F2" or
    // "title files, double click".
    void editKeysOpenTheNameOfATickedRowOnly_data()
    {
        QTest::addColumn<bool>("titleFiles");
        QTest::addColumn<EditKey>("key");
        for (bool titleFiles : {false, true}) {
            const char *view = titleFiles ? "title files, " : "titles, ";
            QTest::addRow("%sF2", view) << titleFiles << EditKey::F2;
            QTest::addRow("%sReturn", view) << titleFiles << EditKey::Return;
            QTest::addRow("%sEnter", view) << titleFiles << EditKey::Enter;
            QTest::addRow("%sdouble click", view) << titleFiles << EditKey::DoubleClick;
        }
    }

    void editKeysOpenTheNameOfATickedRowOnly()
    {
        QFETCH(bool, titleFiles);
        QFETCH(EditKey, key);
        if (titleFiles)
            m_views->m_btnTitleFiles->click();
        QTableWidget *list = titleFiles ? m_files : m_titles;
        // Rows of title files are addressed by position, while titles are looked up by number
        // because a title's row need not match it.
        const int ticked = titleFiles ? 0 : m_titles->rowOfTitle(1);
        const int unticked = titleFiles ? 1 : m_titles->rowOfTitle(3);
        // Title 1 is ticked by the load already, but the first title file is not.
        tick(list, ticked, true);

        // The unticked row comes first, while no editor has been opened yet, so an editor found
        // after it could only be its own.
        pressEditKey(list, unticked, key);
        QVERIFY(!openEditor(list));
        pressEditKey(list, ticked, key);
        QTRY_VERIFY(openEditor(list));
        // The editor starts with the whole name, extension included, but selects only the base
        // name: for VTS_01_1.mp4 that is VTS_01_1. baseName stops at the first dot, which suits
        // these names as they have just one.
        QCOMPARE(openEditor(list)->text(), nameOf(list, ticked));
        // The part before the extension is picked for typing over.
        QTRY_COMPARE(openEditor(list)->selectedText(), QFileInfo(nameOf(list, ticked)).baseName());
        QTest::keyClick(openEditor(list), Qt::Key_Escape);
        QTRY_VERIFY(!openEditor(list));
    }

    // The name reaches the engine's job (the file made) and the run's journal.
    void aTypedNameReachesTheRunAndItsJournal()
    {
        const int row = m_titles->rowOfTitle(3);
        // With title 1 unticked the run makes a single file, so the folder and the journal can
        // each be compared with one name.
        tick(m_titles, m_titles->rowOfTitle(1), false);
        tick(m_titles, row, true);
        // The spaces around the name are dropped and the extension is added: "  Night shot  "
        // becomes "Night shot.mp4".
        typeName(m_titles, row, QStringLiteral("  Night shot  "));
        QCOMPARE(nameOf(m_titles, row), QStringLiteral("Night shot.mp4"));
        QCOMPARE(m_views->m_titleNames->chosenName(row), QStringLiteral("Night shot.mp4"));

        const QString out = outputFolder(QStringLiteral("typed"));
        QStringList journalNames;
        QTimer reader;
        // The journal is read while the run is under way. OnConvert does not return until the run
        // is over, but timers still fire inside it, so every 10 ms this looks for names until it
        // has found some, then keeps that first reading.
        connect(&reader, &QTimer::timeout, this, [&journalNames] {
            if (journalNames.isEmpty())
                journalNames = journaledNames();
        });
        reader.start(10);
        MessageBoxAnswerer answerer;
        m_dlg->OnConvert();
        reader.stop();
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{"Night shot.mp4"});
        // The length of about 3 seconds tells that title 3 was converted under this name, and not
        // another title.
        QVERIFY(qAbs(probeMedia(out + QStringLiteral("/Night shot.mp4")).duration - 3) <= 0.5);
        QCOMPARE(journalNames, QStringList{"Night shot.mp4"});
    }

    // An interrupted run's names are converted into again and shown in the list.
    void aResumeKeepsTheNames()
    {
        // The first window goes before the journal is written, so that only the window made by
        // init below can offer it.
        m_dlg->close();
        m_dlg.reset();
        RunJournal run;
        run.sourcePath = m_dvd;
        run.label = m_label;
        run.outputFolder = m_work.filePath(QStringLiteral("resumed"));
        QVERIFY(QDir().mkpath(run.outputFolder));
        JournalEntry entry;
        // The outcome is left at its default, which the resume treats as a title still to be
        // converted.
        entry.title = 3;
        entry.preset = QStringLiteral("MPEG-4 H.264 video (high quality)");
        entry.choices.audioTracks = {0};
        entry.outputName = QStringLiteral("Kept name.mp4");
        run.entries << entry;
        QString error;
        QVERIFY2(RunJournalFile::forNewRun().save(run, &error), qPrintable(error));

        init();
        // Yes accepts the resume and Ok closes the message after it; the count of two below makes
        // sure no further question, such as one about replacing a file, came up.
        MessageBoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
        m_dlg->offerToResume();
        QCOMPARE(answerer.texts().size(), 2);
        QCOMPARE(QDir(run.outputFolder).entryList(QDir::Files), QStringList{"Kept name.mp4"});
        QCOMPARE(nameOf(m_titles, m_titles->rowOfTitle(3)), QStringLiteral("Kept name.mp4"));
        // Once the resumed run has finished, its journal must no longer count as interrupted, or
        // the same run would be offered again.
        QCOMPARE(RunJournalFile::interruptedPaths(), QStringList());
    }

    // Two refusals are for a character and one is for a whole name: dots are allowed in names, but
    // ".." alone is not.
    void refusedNamesKeepTheCellAndSayWhy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        QTest::newRow("slash") << "AC/DC"
                               << "A file name cannot contain /";
        QTest::newRow("question mark")
            << "Why?"
            << "A file name cannot contain ?: USB sticks and memory cards formatted for Windows "
               "cannot hold it";
        QTest::newRow("dot dot") << ".."
                                 << "A file name cannot be \"..\"";
    }

    void refusedNamesKeepTheCellAndSayWhy()
    {
        QFETCH(QString, typed);
        QFETCH(QString, note);
        const int row = m_titles->rowOfTitle(1);
        // An accepted name is set first, so that a refusal can be seen to keep it. Starting from
        // the usual name would not tell keeping the cell from falling back to the default.
        typeName(m_titles, row, QStringLiteral("Film"));
        typeName(m_titles, row, typed);
        QCOMPARE(nameOf(m_titles, row), QStringLiteral("Film.mp4"));
        QCOMPARE(m_views->m_titleNames->chosenName(row), QStringLiteral("Film.mp4"));
        QVERIFY(m_views->m_nameNote->isVisible());
        QCOMPARE(m_views->m_nameNote->text(), note);

        // A name taken ends the note; an empty one brings the usual name back.
        typeName(m_titles, row, QString());
        // An empty name is not refused: it clears the chosen name, so the cell shows the label and
        // title number again and the note is hidden.
        QVERIFY(!m_views->m_nameNote->isVisible());
        QCOMPARE(nameOf(m_titles, row), m_label + " - Title 01.mp4");
        QCOMPARE(m_views->m_titleNames->chosenName(row), QString());
    }

    // Shared names are marked before Convert, and the run numbers the later one as the mark says.
    void sharedNamesAreMarkedAndTheLaterOneNumbered()
    {
        const int first = m_titles->rowOfTitle(1);
        const int third = m_titles->rowOfTitle(3);
        tick(m_titles, third, true);
        // Both rows are ticked but their usual names differ, so nothing is marked yet. Typing
        // title 1's name into title 3 below makes the clash; the extension is added to it.
        QVERIFY(m_titles->item(first, nameColumn(m_titles))->background().style() == Qt::NoBrush);
        typeName(m_titles, third, m_label + QStringLiteral(" - Title 01"));

        // These two items are looked up once, and the first is read again after the run. That
        // holds only as long as the column updates its items in place instead of replacing them.
        const QTableWidgetItem *firstName = m_titles->item(first, nameColumn(m_titles));
        const QTableWidgetItem *thirdName = m_titles->item(third, nameColumn(m_titles));
        // Both rows are marked, each naming the other. The row further up keeps the plain name,
        // and the one below it gets the number.
        QCOMPARE(firstName->toolTip(),
                 QStringLiteral("Same name as Title 03: the later one is numbered (2)"));
        QCOMPARE(thirdName->toolTip(),
                 QStringLiteral("Same name as Title 01: this one is numbered (2)"));
        // Marked on the background and with a sign that the selected row's highlight leaves.
        for (const QTableWidgetItem *name : {firstName, thirdName}) {
            QVERIFY(name->background().style() != Qt::NoBrush);
            QVERIFY(!name->icon().isNull());
        }

        const QString out = outputFolder(QStringLiteral("shared"));
        MessageBoxAnswerer answerer;
        m_dlg->OnConvert();
        // Sorted by name, the numbered file comes first, because the space before "(2)" sorts
        // ahead of the dot in ".mp4".
        QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
                 (QStringList{m_label + " - Title 01 (2).mp4", m_label + " - Title 01.mp4"}));
        // Title 3 lasts about 3 seconds, so this shows that the number went to its file and not to
        // title 1's.
        QVERIFY(qAbs(probeMedia(out + "/" + m_label + " - Title 01 (2).mp4").duration - 3) <= 0.5);

        // Told apart again, the shared name's mark goes; the file the run made is marked now.
        tick(m_titles, third, false);
        QCOMPARE(firstName->toolTip(),
                 QStringLiteral("A file of this name is in the output folder: you are asked "
                                "before it is replaced"));
        // An unticked row writes nothing, so its tooltip, background and icon must all be cleared,
        // not just its text.
        QVERIFY(m_titles->item(third, nameColumn(m_titles))->toolTip().isEmpty());
        QVERIFY(m_titles->item(third, nameColumn(m_titles))->background().style() == Qt::NoBrush);
        QVERIFY(m_titles->item(third, nameColumn(m_titles))->icon().isNull());
    }

    void aNameTakenInTheOutputFolderIsMarked()
    {
        // The files are put in place before the folder becomes the output folder, so the marks
        // must come from looking into it when it is taken. One file matches a title and the other
        // a title file, to cover both views.
        const QString out = m_work.filePath(QStringLiteral("taken"));
        QVERIFY(QDir().mkpath(out));
        writeFile(out + QStringLiteral("/") + m_label + QStringLiteral(" - Title 01.mp4"), "old");
        m_views->m_btnTitleFiles->click();
        tick(m_files, 0, true);
        writeFile(out + QStringLiteral("/VTS_01_1.mp4"), "old");
        m_dlg->m_editOutputFolder->setText(out);
        // Setting the text from code does not emit this signal, so it is sent by hand to make the
        // window take the folder as if it had been typed.
        emit m_dlg->m_editOutputFolder->editingFinished();

        const QString taken = QStringLiteral(
            "A file of this name is in the output folder: you are asked before it is replaced");
        QCOMPARE(m_files->item(0, nameColumn(m_files))->toolTip(), taken);
        m_views->m_btnTitles->click();
        QCOMPARE(m_titles->item(m_titles->rowOfTitle(1), nameColumn(m_titles))->toolTip(), taken);
        typeName(m_titles, m_titles->rowOfTitle(1), QStringLiteral("Free name"));
        // A name that is free has its own text as the tooltip, so the earlier warning has to be
        // replaced and not merely removed.
        QCOMPARE(m_titles->item(m_titles->rowOfTitle(1), nameColumn(m_titles))->toolTip(),
                 QStringLiteral("Free name.mp4"));
    }

private:
    // Collects the output names from the journals in the journal folder. It is called while a run
    // may be writing there, so a file that cannot be loaded is passed over and left for the next
    // call. An entry without a chosen name adds an empty string, which still makes the list
    // non-empty.
    static QStringList journaledNames()
    {
        QStringList names;
        const QDir runs(RunJournalFile::folder());
        for (const QString &file : runs.entryList({QStringLiteral("run-*.json")}, QDir::Files)) {
            RunJournal journal;
            QString error;
            if (!RunJournalFile(runs.filePath(file)).load(&journal, &error))
                continue;
            for (const JournalEntry &entry : std::as_const(journal.entries))
                names << entry.outputName;
        }
        return names;
    }

    // Only the field is filled, without the signal that ends an edit; Convert reads the folder
    // from the field itself. The folder is made first, so Convert has no need to ask about
    // creating it.
    QString outputFolder(const QString &name)
    {
        const QString out = m_work.filePath(name);
        QDir().mkpath(out);
        m_dlg->m_editOutputFolder->setText(out);
        return out;
    }

    void load()
    {
        // Set up before OnFolder, which opens the dialog this function works. The Browse button is
        // found by its caption, so a change of that text must be made here too.
        DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *dlg) {
            for (QPushButton *button : dlg->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Browse..."))
                    button->click();
            }
            QTRY_VERIFY_WITH_TIMEOUT(dlg->m_btnOK->isEnabled(), 60000);
            dlg->m_btnOK->click();
        });
        m_dlg->OnFolder();
        // The titles may arrive after OnFolder has returned, so the rows are waited for, up to a
        // minute.
        QTRY_VERIFY_WITH_TIMEOUT(m_titles->rowCount() > 0, 60000);
    }

    QTemporaryDir m_work;
    QString m_dvd;
    QString m_label;
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
    // These three point into the window held by m_dlg and are valid only between init and the
    // reset of that window.
    CSourceViews *m_views = nullptr;
    CTitleList *m_titles = nullptr;
    QTableWidget *m_files = nullptr;
};

// Written out instead of using QTEST_MAIN so that the test environment exists before the
// application and outlives it, and so that the resources can be registered by hand before the
// first window is made.
int main(int argc, char *argv[])
{
    TestEnvironment env;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    OutputNameColumnTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_outputnamecolumn.moc"
