#include "CLoadingDlg.h"
#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSelectDVDDiscDlg.h"
#include "DialogDriver.h"
#include "DvdFixture.h"
#include "MessageBoxAnswerer.h"
#include "OpticalDrives.h"
#include "Options.h"
#include "PreviewPane.h"
#include "SourceController.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "WidgetLookup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kQuestion = QStringLiteral(
    "You can add only one media source!\nIf you continue, the previously added will be "
    "removed.\nAre you sure that you want to continue?");

QPushButton *browseButton(QWidget *dialog)
{
    return buttonNamed(dialog, QStringLiteral("Browse..."));
}

QStringList column(QTableWidget *list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, column)->text();
    return texts;
}

} // namespace

class SourceCommandsTest final : public QObject
{
    Q_OBJECT

public:
    explicit SourceCommandsTest(TestEnvironment &env) : m_env(env) {}

private slots:
    void initTestCase()
    {
        m_dvd = m_work.path() + QStringLiteral("/My DVD");
        QVERIFY(authorDvdFolder(m_dvd, {3, 2}, m_work.path()));
        // Menu and manager files that a DVD with menus holds; they are never titles.
        for (const char *menu : {"VIDEO_TS.VOB", "VTS_01_0.VOB", "VTS_02_0.VOB"})
            QVERIFY(QFile::copy(m_dvd + QStringLiteral("/VIDEO_TS/VTS_02_1.VOB"),
                                m_dvd + QStringLiteral("/VIDEO_TS/") + QLatin1String(menu)));
        m_titles = QStringList{m_dvd + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"),
                               m_dvd + QStringLiteral("/VIDEO_TS/VTS_02_1.VOB")};
        for (const QString &title : m_titles)
            QVERIFY(QFile::exists(title));

        // One optical drive, sr0, holding the authored DVD; sr1 is a drive without a medium.
        const QString root = m_work.path() + QStringLiteral("/system");
        writeFile(root + "/sys/block/sr0/device/type", "5\n");
        writeFile(root + "/sys/block/sr0/dev", "11:0\n");
        writeFile(root + "/sys/block/sr1/device/type", "5\n");
        writeFile(root + "/sys/block/sr1/dev", "11:1\n");
        writeFile(root + "/proc/self/mountinfo", "36 25 11:0 / " +
                                                     m_dvd.toUtf8().replace(" ", "\\040") +
                                                     " ro,nosuid - udf /dev/sr0 ro\n");
        QDir().mkpath(root + "/dev/disk/by-label");
        QVERIFY(QFile::link("../../sr0", root + "/dev/disk/by-label/MY_DVD"));
        setSystemRoot(root);
    }

    void init()
    {
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->m_sources->m_pickDvdFolder = [this](QWidget *, const QString &start) {
            m_pickerStarts << start;
            return m_dvd;
        };
        m_dlg->show();
        m_pane = m_dlg->findChild<PreviewPane *>();
        QVERIFY(m_pane);
        m_pickerStarts.clear();
    }

    void cleanup()
    {
        m_dlg->close();
        m_dlg.reset();
    }

    void folderListsTheTitleFilesWithDurationAndFormat()
    {
        MessageBoxAnswerer answerer({QMessageBox::Yes});
        DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *dlg) {
            QTest::mouseClick(browseButton(dlg), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(dlg->m_btnOK->isEnabled(), 60000);
            dlg->m_btnOK->click();
        });
        const QString remembered = g_pOptions->m_strInitDirectory;
        m_dlg->OnFolder();

        QVERIFY(answerer.seen().isEmpty());
        QCOMPARE(chooser.seen(), 1);
        QCOMPARE(m_pickerStarts, QStringList{remembered});
        QCOMPARE(g_pOptions->m_strInitDirectory, m_dvd);
        QTableWidget *list = m_dlg->m_listSources;
        QCOMPARE(column(list, 0), m_titles);
        QCOMPARE(column(list, 1), (QStringList{" 00:00:03", " 00:00:02"}));
        QCOMPARE(column(list, 2), (QStringList{" MPEG2", " MPEG2"}));
        for (int row = 0; row < list->rowCount(); ++row)
            QCOMPARE(list->item(row, 0)->checkState(), Qt::Unchecked);
    }

    void replacingAskedNoKeepsEverything()
    {
        loadSampleFolder();
        m_dlg->m_listSources->item(1, 0)->setCheckState(Qt::Checked);
        m_dlg->OnClickSourceList(1);
        const int titlesBefore = m_dlg->m_sources->m_pLoadingDlg->m_titleFiles.size();

        MessageBoxAnswerer answerer({QMessageBox::No});
        DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *dlg) { dlg->reject(); });
        m_dlg->OnFolder();
        m_dlg->OnDisc();

        QCOMPARE(answerer.texts(), (QStringList{kQuestion, kQuestion}));
        QCOMPARE(answerer.seen().first().icon, QMessageBox::Warning);
        QCOMPARE(answerer.seen().first().caption,
                 QStringLiteral("Orvex Free DVD To MP4 Converter"));
        QCOMPARE(answerer.seen().first().owner, m_dlg.get());
        QCOMPARE(chooser.seen(), 0);
        QCOMPARE(column(m_dlg->m_listSources, 0), m_titles);
        QCOMPARE(m_dlg->m_listSources->item(1, 0)->checkState(), Qt::Checked);
        QCOMPARE(m_pane->file(), m_titles.at(1));
        QCOMPARE(m_dlg->m_sources->m_pLoadingDlg->m_titleFiles.size(), titlesBefore);
    }

    void replacingAskedYesThenCancelledKeepsTheList()
    {
        loadSampleFolder();
        m_dlg->m_listSources->item(1, 0)->setCheckState(Qt::Checked);
        m_dlg->OnClickSourceList(0);
        const QString remembered = g_pOptions->m_strInitDirectory;
        const int titlesBefore = m_dlg->m_sources->m_pLoadingDlg->m_titleFiles.size();

        MessageBoxAnswerer answerer({QMessageBox::Yes});
        DialogDriver<CSelectDVDDirDlg> folderChooser([](CSelectDVDDirDlg *dlg) { dlg->reject(); });
        DialogDriver<CSelectDVDDiscDlg> discChooser([](CSelectDVDDiscDlg *dlg) { dlg->reject(); });
        m_dlg->OnFolder();
        m_dlg->OnDisc();

        QCOMPARE(answerer.texts(), (QStringList{kQuestion, kQuestion}));
        QCOMPARE(folderChooser.seen(), 1);
        QCOMPARE(discChooser.seen(), 1);
        QCOMPARE(column(m_dlg->m_listSources, 0), m_titles);
        QCOMPARE(m_dlg->m_listSources->item(1, 0)->checkState(), Qt::Checked);
        QCOMPARE(m_pane->file(), m_titles.at(0));
        QCOMPARE(m_dlg->m_sources->m_pLoadingDlg->m_titleFiles.size(), titlesBefore);
        QCOMPARE(g_pOptions->m_strInitDirectory, remembered);
    }

    void replacingAskedYesThenConfirmedLoadsTheNewSource()
    {
        loadSampleFolder();
        m_dlg->m_listSources->item(1, 0)->setCheckState(Qt::Checked);
        m_dlg->OnClickSourceList(1);
        loadSampleFolder();
        QCOMPARE(column(m_dlg->m_listSources, 0), m_titles);
        QCOMPARE(m_dlg->m_listSources->item(1, 0)->checkState(), Qt::Unchecked);
        // The preview shows the new source's main title, through the DVD reader.
        QCOMPARE(m_pane->file(), QStringLiteral("dvd://0/") + m_dvd);
    }

    void returnInTheListTakesNoSnapshotAndArrowsMoveThePreview()
    {
        QTemporaryDir snapshots;
        m_dlg->m_browseForFolder = [&snapshots](QWidget *) { return snapshots.path(); };
        m_dlg->OnBrowseSnapshotFolder();
        loadSampleFolder();
        QTableWidget *list = m_dlg->m_listSources;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 1)).center());
        QCOMPARE(m_pane->file(), m_titles.at(0));
        QTRY_VERIFY(
            m_pane->findChild<QPushButton *>(QStringLiteral("snapshotButton"))->isEnabled());

        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_Enter);
        QTest::qWait(300);
        QVERIFY(QDir(snapshots.path()).isEmpty());
        QVERIFY(m_pane->status().isEmpty());
        QVERIFY(m_dlg->isVisible());

        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(m_pane->file(), m_titles.at(1));
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(m_pane->file(), m_titles.at(0));
    }

    void droppedFoldersLoadAsFolderWouldAfterTheSameQuestion()
    {
        QCOMPARE(drop(QStringList{m_dvd}), true);
        QTRY_COMPARE(column(m_dlg->m_listSources, 0), m_titles);
        QCOMPARE(g_pOptions->m_strInitDirectory, m_dvd);

        {
            MessageBoxAnswerer answerer({QMessageBox::No});
            QVERIFY(drop(QStringList{m_dvd + QStringLiteral("/VIDEO_TS")}));
            QTRY_COMPARE(answerer.texts(), QStringList{kQuestion});
            QCOMPARE(g_pOptions->m_strInitDirectory, m_dvd);
        }
        {
            MessageBoxAnswerer answerer({QMessageBox::Yes});
            m_dlg->m_listSources->item(0, 0)->setCheckState(Qt::Checked);
            QVERIFY(drop(QStringList{m_dvd + QStringLiteral("/VIDEO_TS")}));
            QTRY_COMPARE(g_pOptions->m_strInitDirectory, m_dvd + QStringLiteral("/VIDEO_TS"));
            QCOMPARE(answerer.texts(), QStringList{kQuestion});
            QCOMPARE(column(m_dlg->m_listSources, 0), m_titles);
            QCOMPARE(m_dlg->m_listSources->item(0, 0)->checkState(), Qt::Unchecked);
        }
        {
            const QString noDvd = m_work.path() + QStringLiteral("/no DVD");
            QVERIFY(QDir().mkpath(noDvd));
            MessageBoxAnswerer answerer;
            QVERIFY(drop(QStringList{noDvd}));
            QTRY_COMPARE(answerer.texts(),
                         QStringList{QStringLiteral("No DVD title files in \"%1\".").arg(noDvd)});
            QCOMPARE(column(m_dlg->m_listSources, 0), m_titles);
        }
        // Files other than ISO images, several items and remote places are refused at the door.
        QVERIFY(!drop(QStringList{m_titles.at(0)}));
        QVERIFY(!drop(QStringList{m_dvd, m_work.path()}));
        QVERIFY(!drop(QStringList{QStringLiteral("https://example.org/dvd")}));
    }

    void clearEmptiesTheListAndResetsThePreviewOnlyWhenThereAreRows()
    {
        MessageBoxAnswerer answerer;
        m_dlg->OnClear();
        QCOMPARE(m_dlg->m_listSources->rowCount(), 0);

        loadSampleFolder();
        m_dlg->OnClickSourceList(0);
        QCOMPARE(m_pane->file(), m_titles.at(0));
        m_dlg->OnClear();
        QCOMPARE(m_dlg->m_listSources->rowCount(), 0);
        QVERIFY(m_pane->file().isEmpty());
        QVERIFY(m_dlg->m_sources->m_pLoadingDlg->m_titleFiles.isEmpty());
        QVERIFY(answerer.seen().isEmpty());
    }

    void rowClickPreviewsItsTitleAndEmptySpaceNothing()
    {
        loadSampleFolder();
        QTableWidget *list = m_dlg->m_listSources;
        const QPoint second = list->visualRect(list->model()->index(1, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(m_pane->file(), m_titles.at(1));

        const QPoint below(10, list->viewport()->height() - 5);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(m_pane->file(), m_titles.at(1));
    }

    void discListsTheDrivesAndLoadsTheChosenOne()
    {
        DialogDriver<CSelectDVDDiscDlg> chooser([](CSelectDVDDiscDlg *dlg) {
            QCOMPARE(dlg->m_comboDisc->count(), 1);
            QCOMPARE(dlg->m_comboDisc->itemText(0), QStringLiteral("MY_DVD"));
            QVERIFY(dlg->m_btnOK->isEnabled());
            dlg->m_btnOK->click();
        });
        m_dlg->OnDisc();
        QCOMPARE(chooser.seen(), 1);
        QCOMPARE(column(m_dlg->m_listSources, 0), m_titles);
    }

private:
    // Drags the paths (or URLs) onto the window and drops them there; true when it accepted them.
    bool drop(const QStringList &places)
    {
        QList<QUrl> urls;
        for (const QString &place : places)
            urls << (place.contains(QStringLiteral("://")) ? QUrl(place)
                                                           : QUrl::fromLocalFile(place));
        QMimeData data;
        data.setUrls(urls);
        const QPoint point = m_dlg->rect().center();
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_dlg.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_dlg.get(), &dropped);
        return dropped.isAccepted();
    }

    void loadSampleFolder()
    {
        MessageBoxAnswerer answerer({QMessageBox::Yes});
        DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *dlg) {
            browseButton(dlg)->click();
            // The search for title files may answer later on a busy machine.
            QTRY_VERIFY_WITH_TIMEOUT(dlg->m_btnOK->isEnabled(), 60000);
            dlg->m_btnOK->click();
        });
        m_dlg->OnFolder();
        QCOMPARE(m_dlg->m_listSources->rowCount(), 2);
    }

    TestEnvironment &m_env;
    QTemporaryDir m_work;
    QString m_dvd;
    QStringList m_titles;
    QStringList m_pickerStarts;
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
    PreviewPane *m_pane = nullptr;
};

int main(int argc, char *argv[])
{
    TestEnvironment env;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    SourceCommandsTest test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sourcecommands.moc"
