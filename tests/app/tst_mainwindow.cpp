#include "CAboutDlg.h"
#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSourceViews.h"
#include "CTitleChoices.h"
#include "CTitleList.h"
#include "DialogDriver.h"
#include "DialogUnits.h"
#include "DvdFixture.h"
#include "ListTabs.h"
#include "MessageBoxAnswerer.h"
#include "OpticalDrives.h"
#include "Options.h"
#include "PresetCatalogue.h"
#include "PreviewPane.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Closes the next About box that opens and keeps the text of its version line.
class AboutBoxCloser : public QObject
{
public:
    AboutBoxCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *about = qobject_cast<CAboutDlg *>(widget);
                if (about && about->isVisible()) {
                    m_text = about->m_version->text();
                    m_caption = about->windowTitle();
                    about->accept();
                }
            }
        });
        m_timer.start(20);
    }
    QString m_text;
    QString m_caption;

private:
    QTimer m_timer;
};

void addRow(QTableWidget *list, const QString &path)
{
    const int row = list->rowCount();
    list->insertRow(row);
    auto *item = new QTableWidgetItem(path);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    list->setItem(row, 0, item);
    list->setItem(row, 1, new QTableWidgetItem(QStringLiteral(" 00:00:02")));
    list->setItem(row, 2, new QTableWidgetItem(QStringLiteral(" MPEG2")));
}

// Records the width and caption of the next message box and closes it.
struct MessageBoxMeasure : QObject
{
    MessageBoxMeasure()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (box && box->isVisible()) {
                    width = box->width();
                    caption = box->windowTitle();
                    captionWidth = box->fontMetrics().horizontalAdvance(caption);
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        timer.start(20);
    }
    QTimer timer;
    int width = 0;
    int captionWidth = 0;
    QString caption;
};

// A system tree with one optical drive and no medium in it.
void makeEmptyDrive(const QString &root)
{
    QDir().mkpath(root + QStringLiteral("/sys/block/sr0/device"));
    QDir().mkpath(root + QStringLiteral("/proc/self"));
    const QList<QPair<QString, QByteArray>> files = {
        {QStringLiteral("/sys/block/sr0/device/type"), "5\n"},
        {QStringLiteral("/sys/block/sr0/dev"), "11:0\n"},
        {QStringLiteral("/proc/self/mountinfo"), ""},
    };
    for (const auto &[path, content] : files) {
        QFile file(root + path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
}

QList<QWidget *> toolButtons(CTextToolBar *toolBar)
{
    QList<QWidget *> buttons;
    for (QAction *action : toolBar->actions())
        buttons << toolBar->widgetForAction(action);
    return buttons;
}

} // namespace

class MainWindowTest final : public QObject
{
    Q_OBJECT

public:
    explicit MainWindowTest(TestEnvironment &env) : m_env(env) {}

private slots:
    void init()
    {
        QFile::remove(m_env.settingsFile());
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    }

    void cleanup()
    {
        if (m_dlg && m_dlg->isVisible())
            m_dlg->close();
        m_dlg.reset();
    }

    void startsWithCaptionPresetsAndEmptyList()
    {
        QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Orvex Free DVD To MP4 Converter"));

        QCOMPARE(m_dlg->m_comboCategory->count(), 23);
        QCOMPARE(m_dlg->m_comboCategory->currentIndex(), 10);
        QCOMPARE(m_dlg->m_comboCategory->currentText(), QStringLiteral("MPEG-4"));
        QVERIFY(m_dlg->m_comboCategory->isHidden());
        QVERIFY(m_dlg->m_editCategory->isVisible());
        QVERIFY(m_dlg->m_editCategory->isReadOnly());
        QCOMPARE(m_dlg->m_editCategory->text(), QStringLiteral("MPEG-4"));
        QCOMPARE(m_dlg->m_editCategory->geometry(), m_dlg->m_comboCategory->geometry());

        QStringList presets;
        for (int i = 0; i < m_dlg->m_comboPreset->count(); ++i)
            presets << m_dlg->m_comboPreset->itemText(i);
        QCOMPARE(presets, (QStringList{"MPEG-4 H.264 video (high quality)",
                                       "MPEG-4 H.264 video (super high quality)",
                                       "MPEG-4 H.264 video (very high quality)", "MP4 Fullscreen",
                                       "MP4 Widescreen", "H.264 - looks like the DVD (recommended)",
                                       "H.264 - small file", "H.265 - smaller file",
                                       "H.264 - keep surround"}));
        QCOMPARE(m_dlg->m_comboPreset->currentIndex(), 0);
        QCOMPARE(m_dlg->m_strPresetArgs,
                 QStringLiteral("-crf 35.0 -vcodec libx264 -acodec libvo_aacenc -ar 48000 -b:a "
                                "128k -coder 1 -rc_lookahead 50 -threads 0"));

        QTableWidget *list = m_dlg->m_listSources;
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(list->columnCount(), 4);
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("FileName"));
        QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("Duration"));
        QCOMPARE(list->horizontalHeaderItem(2)->text(), QStringLiteral("Format"));
        QCOMPARE(list->horizontalHeaderItem(3)->text(), QStringLiteral("Output name"));
        QVERIFY(list->showGrid());
        QVERIFY(list->verticalHeader()->isHidden());
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        const int client = list->viewport()->width();
        const int nameWidth = COrvexDVDRipperDlg::outputNameColumnWidth(client);
        const auto widths = COrvexDVDRipperDlg::sourceColumnWidths(client - nameWidth);
        QVERIFY(client > 300);
        for (int column = 0; column < 3; ++column)
            QCOMPARE(list->columnWidth(column), widths[column]);
        QCOMPARE(list->columnWidth(3), nameWidth);

        QCOMPARE(m_dlg->m_editOutputFolder->text(), g_pOptions->m_strOutputPath);
        QCOMPARE(m_dlg->m_editSnapshotFolder->text(), g_pOptions->m_strSnapshotPath);
        QVERIFY(!m_dlg->m_editOutputFolder->isReadOnly());
        QVERIFY(!m_dlg->m_editSnapshotFolder->isReadOnly());
    }

    void columnWidthsFollowTheTwelfthsRule_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("610") << 610 << QList<int>{400, 100, 110};
        QTest::newRow("612") << 612 << QList<int>{408, 102, 102};
        QTest::newRow("11") << 11 << QList<int>{0, 0, 11};
    }

    void columnWidthsFollowTheTwelfthsRule()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, expected);
        const auto widths = COrvexDVDRipperDlg::sourceColumnWidths(width);
        QCOMPARE((QList<int>{widths[0], widths[1], widths[2]}), expected);
    }

    void toolbarHasFiveEqualLabelledButtonsAboveTheControls()
    {
        CTextToolBar *toolBar = m_dlg->m_toolBar;
        QVERIFY(toolBar && toolBar->isVisible());
        QCOMPARE(toolBar->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(toolBar->width(), m_dlg->width());
        QStringList labels;
        QList<QSize> sizes;
        QList<int> lefts;
        for (QAction *action : toolBar->actions()) {
            labels << action->text();
            QWidget *button = toolBar->widgetForAction(action);
            sizes << button->size();
            lefts << button->x();
            QCOMPARE(toolBar->iconSize(), QSize(48, 48));
            QVERIFY(!action->icon().isNull());
            QVERIFY(action->isEnabled());
        }
        QCOMPARE(labels, (QStringList{"Disc", "Folder", "Clear", "Convert", "Add to Queue"}));
        QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        for (const QSize &size : sizes)
            QCOMPARE(size, toolBar->m_rcButton.size());
        QVERIFY(std::is_sorted(lefts.begin(), lefts.end()));

        // The template's controls keep their places, lower by the toolbar's height.
        const DialogUnits du(m_dlg->font());
        const int offset = toolBar->height();
        QCOMPARE(m_dlg->m_listSources->geometry(), du.rect(7, 18, 368, 175).translated(0, offset));
        QCOMPARE(m_dlg->m_editOutputFolder->geometry(),
                 du.rect(7, 270, 301, 14).translated(0, offset));
        QCOMPARE(m_dlg->m_btnBrowseSnapshot->geometry(),
                 du.rect(583, 227, 25, 14).translated(0, offset));
        QCOMPARE(m_dlg->m_previewFrame->geometry(),
                 du.rect(380, 7, 239, 185).translated(0, offset));
        QCOMPARE(m_dlg->size(), QSize(du.x(626), du.y(291) + offset));

        const QRect before = toolBar->m_rcButton;
        toolBar->ApplyButtonTexts();
        QCOMPARE(toolBar->m_rcButton, before);
    }

    void enterAndEscapeKeepTheWindowOpen()
    {
        QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
        QTest::keyClick(m_dlg.get(), Qt::Key_Return);
        QTest::keyClick(m_dlg.get(), Qt::Key_Enter);
        QVERIFY(m_dlg->isVisible());
    }

    void aboutBoxOpensFromF1TheMenuAndItsCommandRange()
    {
        for (int command : {16, 31, 0x10010}) {
            AboutBoxCloser closer;
            m_dlg->OnSysCommand(command);
            QCOMPARE(closer.m_text, QStringLiteral("Orvex Free DVD To MP4 Converter, version 1.0"));
            QCOMPARE(closer.m_caption, QStringLiteral("About OrvexDVDRipper"));
        }
        {
            AboutBoxCloser closer;
            m_dlg->OnSysCommand(32);
            QVERIFY(closer.m_text.isEmpty());
        }
        AboutBoxCloser closer;
        m_dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
        QTest::keyClick(m_dlg.get(), Qt::Key_F1);
        QTRY_COMPARE(closer.m_text, QStringLiteral("Orvex Free DVD To MP4 Converter, version 1.0"));
    }

    void aboutBoxShowsTheLicenceAndCreditsWithTheirLicences()
    {
        CAboutDlg about;
        QCOMPARE(about.m_licence->text(),
                 QStringLiteral("Free software under the GNU General Public License, version 3 "
                                "or later."));
        const QString credits = about.m_credits->toPlainText();
        QVERIFY(credits.contains(QStringLiteral("\nLicence: GPL-3.0-or-later.")));
        const QStringList lines = credits.split(QLatin1Char('\n'));
        const QList<std::pair<QString, QString>> used = {
            {QStringLiteral("Qt %1: ").arg(QLatin1String(qVersion())), QStringLiteral("LGPL-3.0")},
            {QStringLiteral("FFmpeg: "), QStringLiteral("LGPL-2.1-or-later")},
            {QStringLiteral("libmpv: "), QStringLiteral("GPL-2.0-or-later")},
            {QStringLiteral("libdvdread: "), QStringLiteral("GPL-2.0-or-later")},
        };
        for (const auto &[name, licence] : used) {
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](const QString &l) { return l.startsWith(name); });
            QVERIFY2(line != lines.end(), qPrintable(name));
            QVERIFY2(line->contains(QStringLiteral("Licence: ") + licence), qPrintable(*line));
        }
        QVERIFY(about.m_credits->isReadOnly());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(about.rect().contains(about.m_credits->geometry()));
        QTest::keyClick(&about, Qt::Key_Return);
        QVERIFY(!about.isVisible());
    }

    void choosingAPresetKeepsItsArguments()
    {
        PresetCatalogue catalogue;
        BuildPresetCatalogue(catalogue);
        addRow(m_dlg->m_listSources, QStringLiteral("/dvd/VTS_01_1.VOB"));
        QComboBox *combo = m_dlg->m_comboPreset;
        combo->setCurrentIndex(4);
        emit combo->activated(4);
        QCOMPARE(m_dlg->m_strPresetArgs, GetPresetArgs(catalogue, 10, 4));
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        QCOMPARE(m_dlg->m_strPresetArgs, GetPresetArgs(catalogue, 10, 0));
        QCOMPARE(m_dlg->m_listSources->rowCount(), 1);
    }

    void folderButtonsChangeOnlyTheirOwnFolder()
    {
        PreviewPane *pane = m_dlg->findChild<PreviewPane *>();
        QVERIFY(pane);
        QCOMPARE(pane->snapshotFolder(), g_pOptions->m_strSnapshotPath);
        const QString output = m_dlg->m_editOutputFolder->text();
        const QString snapshots = m_dlg->m_editSnapshotFolder->text();

        QString picked; // what the browser returns; empty means cancelled
        QList<QWidget *> owners;
        m_dlg->m_browseForFolder = [&](QWidget *owner) {
            owners << owner;
            return picked;
        };

        QTest::mouseClick(m_dlg->m_btnBrowseOutput, Qt::LeftButton);
        QTest::mouseClick(m_dlg->m_btnBrowseSnapshot, Qt::LeftButton);
        QCOMPARE(owners, (QList<QWidget *>{m_dlg.get(), m_dlg.get()}));
        QCOMPARE(m_dlg->m_editOutputFolder->text(), output);
        QCOMPARE(m_dlg->m_editSnapshotFolder->text(), snapshots);
        QCOMPARE(pane->snapshotFolder(), snapshots);

        // The browser picks existing folders; the output folder is checked for being writable.
        const QString newOutput = m_env.root() + QStringLiteral("/new output");
        QVERIFY(QDir().mkpath(newOutput));
        picked = newOutput;
        QTest::mouseClick(m_dlg->m_btnBrowseOutput, Qt::LeftButton);
        QCOMPARE(m_dlg->m_editOutputFolder->text(), picked);
        QCOMPARE(m_dlg->m_editSnapshotFolder->text(), snapshots);
        QCOMPARE(pane->snapshotFolder(), snapshots);

        picked = m_env.root() + QStringLiteral("/new snapshots");
        QTest::mouseClick(m_dlg->m_btnBrowseSnapshot, Qt::LeftButton);
        QCOMPARE(m_dlg->m_editSnapshotFolder->text(), picked);
        QCOMPARE(pane->snapshotFolder(), picked);
        QCOMPARE(m_dlg->m_editOutputFolder->text(), newOutput);
    }

    void openShowsTheOutputFolderUnlessItIsEmpty()
    {
        QStringList opened;
        m_dlg->m_openFolder = [&opened](const QString &folder) {
            opened << folder;
            return true;
        };
        m_dlg->m_editOutputFolder->setText(QString());
        QTest::mouseClick(m_dlg->m_btnOpenOutput, Qt::LeftButton);
        QVERIFY(opened.isEmpty());
        m_dlg->m_editOutputFolder->setText(QStringLiteral("/tmp/out folder"));
        QTest::mouseClick(m_dlg->m_btnOpenOutput, Qt::LeftButton);
        QCOMPARE(opened, QStringList{"/tmp/out folder"});
    }

    void closingSavesTheFoldersAndThePosition()
    {
        m_dlg->m_editOutputFolder->setText(QStringLiteral("/tmp/out folder"));
        m_dlg->m_editSnapshotFolder->setText(QStringLiteral("/tmp/snapshots"));
        const QRect frame = m_dlg->frameGeometry();
        const QSize size = m_dlg->size();
        QVERIFY(m_dlg->close());
        QVERIFY(!g_pOptions);

        QSettings settings(m_env.settingsFile(), QSettings::IniFormat);
        QCOMPARE(settings.value("OutputPath").toString(), QStringLiteral("/tmp/out folder"));
        QCOMPARE(settings.value("SnapshotPath").toString(), QStringLiteral("/tmp/snapshots"));
        QCOMPARE(settings.value("Maximized").toInt(), 0);
        QCOMPARE(settings.value("Left").toInt(), frame.left());
        QCOMPARE(settings.value("Top").toInt(), frame.top());
        QCOMPARE(settings.value("Right").toInt(), frame.left() + frame.width());
        QCOMPARE(settings.value("Bottom").toInt(), frame.top() + frame.height());
        QCOMPARE(settings.value("Width").toInt(), size.width());
        QCOMPARE(settings.value("Height").toInt(), size.height());
    }

    // Without a clean exit (the process killed), the choices made before it stay.
    void settingsAreWrittenSoonAfterTheyChange()
    {
        const QString picked = m_env.root() + QStringLiteral("/picked output");
        QVERIFY(QDir().mkpath(picked));
        m_dlg->m_browseForFolder = [picked](QWidget *) { return picked; };
        QTest::mouseClick(m_dlg->m_btnBrowseOutput, Qt::LeftButton);
        m_dlg->m_comboPreset->setCurrentIndex(2);
        emit m_dlg->m_comboPreset->activated(2);
        m_dlg->m_editSnapshotFolder->setText(m_env.root());
        emit m_dlg->m_editSnapshotFolder->editingFinished();
        m_dlg->move(m_dlg->pos() + QPoint(17, 11));
        const QPoint frame = m_dlg->frameGeometry().topLeft();

        const auto stored = [this](const char *key) {
            return QSettings(m_env.settingsFile(), QSettings::IniFormat).value(key).toString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(stored("OutputPath"), picked, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(stored("Left"), QString::number(frame.x()), 20000);
        QCOMPARE(stored("Top"), QString::number(frame.y()));
        QCOMPARE(stored("Preset"), m_dlg->m_comboPreset->itemText(2));
        QCOMPARE(stored("SnapshotPath"), m_env.root());
        QVERIFY(g_pOptions); // still open
    }

    // A position kept from a larger screen, or from one no longer there.
    void aPositionOffTheScreenIsBroughtOntoIt()
    {
        QVERIFY(m_dlg->close());
        {
            QSettings settings(m_env.settingsFile(), QSettings::IniFormat);
            settings.setValue("Left", 5000);
            settings.setValue("Top", 3000);
            settings.setValue("Right", 5900);
            settings.setValue("Bottom", 3700);
        }
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
        const QRect screen = m_dlg->screen()->availableGeometry();
        const QRect frame = m_dlg->frameGeometry();
        // Its title bar and the most of it: the frame's margins were not known before it showed.
        QVERIFY2(screen.contains(frame.topLeft()) &&
                     screen.contains(frame.bottomRight() - QPoint(16, 16)),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(screen.width())
                                .arg(screen.height())));
    }

    // A typed or pasted folder is taken as a picked one: an existing folder, or nothing (a missing
    // output folder is offered to be made; see tst_outputfolder).
    void typedFoldersAreTakenWhenTheyAreFolders()
    {
        QVERIFY(!m_dlg->m_editOutputFolder->isReadOnly());
        QVERIFY(!m_dlg->m_editSnapshotFolder->isReadOnly());
        const QString output = m_dlg->m_editOutputFolder->text();
        const QString snapshots = m_dlg->m_editSnapshotFolder->text();
        const QString missing = m_env.root() + QStringLiteral("/no such folder");
        {
            MessageBoxAnswerer answerer({QMessageBox::No});
            m_dlg->m_editOutputFolder->setText(missing);
            emit m_dlg->m_editOutputFolder->editingFinished();
            QCOMPARE(answerer.texts(),
                     QStringList{QStringLiteral("The output folder \"%1\" does not exist.\nDo you "
                                                "want to create it?")
                                     .arg(missing)});
        }
        QCOMPARE(m_dlg->m_editOutputFolder->text(), output);
        QVERIFY(!QFileInfo::exists(missing));
        {
            MessageBoxAnswerer answerer;
            m_dlg->m_editSnapshotFolder->setText(missing);
            emit m_dlg->m_editSnapshotFolder->editingFinished();
            QCOMPARE(answerer.texts(),
                     QStringList{QStringLiteral("\"%1\" is not a folder.").arg(missing)});
        }
        QCOMPARE(m_dlg->m_editSnapshotFolder->text(), snapshots);

        MessageBoxAnswerer none;
        m_dlg->m_editOutputFolder->setText(QStringLiteral("  ") + m_env.root() +
                                           QStringLiteral("/home/"));
        emit m_dlg->m_editOutputFolder->editingFinished();
        QCOMPARE(m_dlg->m_editOutputFolder->text(), m_env.home());
        PreviewPane *pane = m_dlg->findChild<PreviewPane *>();
        m_dlg->m_editSnapshotFolder->setText(m_env.root());
        emit m_dlg->m_editSnapshotFolder->editingFinished();
        QCOMPARE(pane->snapshotFolder(), m_env.root());
        QVERIFY(none.seen().isEmpty());
        QVERIFY(m_dlg->close());
        QSettings settings(m_env.settingsFile(), QSettings::IniFormat);
        QCOMPARE(settings.value("OutputPath").toString(), m_env.home());
        QCOMPARE(settings.value("SnapshotPath").toString(), m_env.root());
    }

    // Tab passes over the titles list as one control; Space ticks the current row in either list
    // whichever cell is current.
    void listsTakeTabOnceAndSpaceTicksTheRow()
    {
        DvdReadResult titles;
        titles.disc.label = QStringLiteral("KEYS");
        for (int number : {1, 2}) {
            DvdTitle title;
            title.number = number;
            title.seconds = 600 * number;
            title.chapterStarts = {0};
            titles.disc.titles << title;
        }
        m_dlg->m_sourceViews->showSource(titles);
        CTitleList *list = m_dlg->m_sourceViews->m_titleList;
        QVERIFY(list->isVisible());
        m_dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
        list->setFocus();
        list->setCurrentCell(0, 2);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->tickedTitleNumbers(), (QList<int>{1, 2}));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->tickedTitleNumbers(), QList<int>{2});
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_dlg->m_editCategory);

        m_dlg->m_sourceViews->clear();
        addRow(m_dlg->m_listSources, QStringLiteral("/dvd/VTS_01_1.VOB"));
        QTableWidget *files = m_dlg->m_listSources;
        files->setFocus();
        files->setCurrentCell(0, 1);
        QTest::keyClick(files, Qt::Key_Space);
        QCOMPARE(files->item(0, 0)->checkState(), Qt::Checked);
        QTest::keyClick(files, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_dlg->m_editCategory);
    }

    void listAndPreviewTakeTheExtraRoomDownToASmallMinimum()
    {
        QVERIFY(m_dlg->windowFlags() & Qt::WindowMaximizeButtonHint);
        auto *pane = m_dlg->findChild<PreviewPane *>();
        const QSize base = m_dlg->size();
        const QRect list = m_dlg->m_listSources->geometry();
        const QRect preview = pane->geometry();
        const QRect output = m_dlg->m_editOutputFolder->geometry();
        const QRect open = m_dlg->m_btnOpenOutput->geometry();
        const QRect snapshots = m_dlg->m_editSnapshotFolder->geometry();
        const QRect browseSnapshots = m_dlg->m_btnBrowseSnapshot->geometry();

        m_dlg->resize(base + QSize(200, 100));
        QCOMPARE(m_dlg->m_listSources->geometry(), list.adjusted(0, 0, 100, 100));
        QCOMPARE(pane->geometry(), preview.adjusted(100, 0, 200, 100));
        QCOMPARE(m_dlg->m_editOutputFolder->geometry(), output.adjusted(0, 100, 100, 100));
        QCOMPARE(m_dlg->m_editCategory->geometry(), m_dlg->m_comboCategory->geometry());
        QCOMPARE(m_dlg->m_btnOpenOutput->geometry(), open.translated(100, 100));
        QCOMPARE(m_dlg->m_editSnapshotFolder->geometry(), snapshots.adjusted(100, 100, 200, 100));
        QCOMPARE(m_dlg->m_btnBrowseSnapshot->geometry(), browseSnapshots.translated(200, 100));
        QCOMPARE(m_dlg->m_toolBar->width(), m_dlg->width());
        QTableWidget *sources = m_dlg->m_listSources;
        const int client = sources->viewport()->width();
        const auto widths = COrvexDVDRipperDlg::sourceColumnWidths(
            client - COrvexDVDRipperDlg::outputNameColumnWidth(client));
        QCOMPARE(sources->columnWidth(0), widths[0]);

        // The smallest window, with a frame and a title bar, fits a 1024x600 screen whose panel
        // takes 40 pixels; every control stays whole and in its column.
        const QSize minimum = m_dlg->minimumSize();
        QVERIFY2(minimum.width() <= 1000 && minimum.height() <= 520,
                 qPrintable(QStringLiteral("%1x%2").arg(minimum.width()).arg(minimum.height())));
        m_dlg->resize(1, 1);
        QCOMPARE(m_dlg->size(), minimum);
        for (QWidget *child : m_dlg->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->isWindow())
                QVERIFY2(m_dlg->rect().contains(child->geometry()),
                         child->metaObject()->className());
        }
        QVERIFY(m_dlg->m_btnOpenOutput->geometry().right() < pane->geometry().left());
        QVERIFY(pane->height() > 150 && sources->height() > 150);

        m_dlg->resize(base);
        QCOMPARE(m_dlg->m_listSources->geometry(), list);
        QCOMPARE(pane->geometry(), preview);
    }

    void sizeAndPresetSurviveARestart()
    {
        m_dlg->resize(m_dlg->size() + QSize(120, 60));
        const QSize size = m_dlg->size();
        const QRect list = m_dlg->m_listSources->geometry();
        m_dlg->m_comboPreset->setCurrentIndex(3);
        emit m_dlg->m_comboPreset->activated(3);
        QVERIFY(m_dlg->close());

        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
        QCOMPARE(m_dlg->size(), size);
        QCOMPARE(m_dlg->m_listSources->geometry(), list);
        QCOMPARE(m_dlg->m_comboPreset->currentIndex(), 3);
        PresetCatalogue catalogue;
        BuildPresetCatalogue(catalogue);
        QCOMPARE(m_dlg->m_strPresetArgs, GetPresetArgs(catalogue, 10, 3));
    }

    void toolbarCommandsHaveShortcutsShownInTheirTooltips()
    {
        QStringList tips;
        for (QAction *action : m_dlg->m_toolBar->actions())
            tips << action->toolTip();
        QCOMPARE(tips, (QStringList{"Disc (Ctrl+D)", "Folder (Ctrl+O)", "Clear (Ctrl+Del)",
                                    "Convert (Ctrl+Return)", "Add to Queue (Ctrl+B)"}));

        QTemporaryDir system;
        makeEmptyDrive(system.path());
        setSystemRoot(system.path());
        m_dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
        {
            MessageBoxAnswerer answerer;
            DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *dlg) { dlg->reject(); });
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_D, Qt::Key_O})
                pressInTheWindow(key, Qt::ControlModifier);
            QCOMPARE(chooser.seen(), 1);
            QCOMPARE(
                answerer.texts(),
                (QStringList{"There is nothing to convert. Add a DVD with Disc or Folder first.",
                             "There is no disc in the DVD drive."}));
        }
        setSystemRoot(system.path() + QStringLiteral("/none"));
        {
            MessageBoxAnswerer answerer;
            m_dlg->OnDisc();
            QCOMPARE(answerer.texts(), QStringList{"No DVD drive was found."});
        }
        setSystemRoot(QString());

        addRow(m_dlg->m_listSources, QStringLiteral("/dvd/VTS_01_1.VOB"));
        pressInTheWindow(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(m_dlg->m_listSources->rowCount(), 0);
    }

    void tabFollowsTheLayoutFromTheToolbar()
    {
        m_dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
        QList<QWidget *> expected = toolButtons(m_dlg->m_toolBar);
        expected << m_dlg->m_listTabs->m_tabs << m_dlg->m_listSources << m_dlg->m_editCategory
                 << m_dlg->m_comboPreset << m_dlg->m_editOutputFolder << m_dlg->m_btnBrowseOutput
                 << m_dlg->m_btnOpenOutput << m_dlg->m_sourceViews->m_btnTitles
                 << m_dlg->m_editSnapshotFolder << m_dlg->m_btnBrowseSnapshot
                 << m_dlg->m_sourceViews->m_titleChoices->m_btnOptions << expected.first();
        QCOMPARE(QApplication::focusWidget(), expected.first());
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
        // Space on a toolbar button runs its command.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        addRow(m_dlg->m_listSources, QStringLiteral("/dvd/VTS_01_1.VOB"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(m_dlg->m_listSources->rowCount(), 0);
    }

    void messageBoxesAreWideEnoughForTheirCaption()
    {
        MessageBoxMeasure measure;
        m_dlg->OnConvert();
        QCOMPARE(measure.caption, QStringLiteral("Orvex Free DVD To MP4 Converter"));
        QVERIFY2(measure.width >= measure.captionWidth + 120,
                 qPrintable(QStringLiteral("%1 %2").arg(measure.width).arg(measure.captionWidth)));
    }

    void openSaysSoWhenNoFileManagerStarts()
    {
        m_dlg->m_openFolder = [](const QString &) { return false; };
        m_dlg->m_editOutputFolder->setText(m_env.root());
        MessageBoxAnswerer answerer;
        QTest::mouseClick(m_dlg->m_btnOpenOutput, Qt::LeftButton);
        QCOMPARE(answerer.texts(),
                 QStringList{QStringLiteral("No file manager could be started to show \"%1\".")
                                 .arg(m_env.root())});
    }

private:
    // Presses a key in the main window once it is active again, e.g. after a message box.
    void pressInTheWindow(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        m_dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
        QTest::keyClick(m_dlg.get(), key, modifiers);
    }

    TestEnvironment &m_env;
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
};

int main(int argc, char *argv[])
{
    TestEnvironment env;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    MainWindowTest test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
