#include "CAboutDlg.h"
#include "COrvexDVDRipperDlg.h"
#include "DialogUnits.h"
#include "DvdFixture.h"
#include "MessageBoxAnswerer.h"
#include "Options.h"
#include "PreviewPane.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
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

        QCOMPARE(m_dlg->m_comboCategory->count(), 22);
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
                                       "MP4 Widescreen"}));
        QCOMPARE(m_dlg->m_comboPreset->currentIndex(), 0);
        QCOMPARE(m_dlg->m_strPresetArgs,
                 QStringLiteral("-crf 35.0 -vcodec libx264 -acodec libvo_aacenc -ar 48000 -b:a "
                                "128k -coder 1 -rc_lookahead 50 -threads 0"));

        QTableWidget *list = m_dlg->m_listSources;
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(list->columnCount(), 3);
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("FileName"));
        QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("Duration"));
        QCOMPARE(list->horizontalHeaderItem(2)->text(), QStringLiteral("Format"));
        QVERIFY(list->showGrid());
        QVERIFY(list->verticalHeader()->isHidden());
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        const auto widths = COrvexDVDRipperDlg::sourceColumnWidths(list->viewport()->width());
        QVERIFY(list->viewport()->width() > 300);
        for (int column = 0; column < 3; ++column)
            QCOMPARE(list->columnWidth(column), widths[column]);

        QCOMPARE(m_dlg->m_editOutputFolder->text(), g_pOptions->m_strOutputPath);
        QCOMPARE(m_dlg->m_editSnapshotFolder->text(), g_pOptions->m_strSnapshotPath);
        QVERIFY(m_dlg->m_editOutputFolder->isReadOnly());
        QVERIFY(m_dlg->m_editSnapshotFolder->isReadOnly());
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

    void toolbarHasFourEqualLabelledButtonsAboveTheControls()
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
        QCOMPARE(labels, (QStringList{"Disc", "Folder", "Clear", "Convert"}));
        QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        for (const QSize &size : sizes)
            QCOMPARE(size, toolBar->m_rcButton.size());
        QVERIFY(std::is_sorted(lefts.begin(), lefts.end()));

        // The template's controls keep their places, lower by the toolbar's height.
        const DialogUnits du(m_dlg->font());
        const int offset = toolBar->height();
        QCOMPARE(m_dlg->m_listSources->geometry(), du.rect(7, 7, 368, 186).translated(0, offset));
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

        picked = QStringLiteral("/tmp/new output");
        QTest::mouseClick(m_dlg->m_btnBrowseOutput, Qt::LeftButton);
        QCOMPARE(m_dlg->m_editOutputFolder->text(), picked);
        QCOMPARE(m_dlg->m_editSnapshotFolder->text(), snapshots);
        QCOMPARE(pane->snapshotFolder(), snapshots);

        picked = QStringLiteral("/tmp/new snapshots");
        QTest::mouseClick(m_dlg->m_btnBrowseSnapshot, Qt::LeftButton);
        QCOMPARE(m_dlg->m_editSnapshotFolder->text(), picked);
        QCOMPARE(pane->snapshotFolder(), picked);
        QCOMPARE(m_dlg->m_editOutputFolder->text(), QStringLiteral("/tmp/new output"));
    }

    void openShowsTheOutputFolderUnlessItIsEmpty()
    {
        QStringList opened;
        m_dlg->m_openFolder = [&opened](const QString &folder) { opened << folder; };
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
    }

private:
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
