#include "COrvexDVDRipperDlg.h"

#include "AppLifetime.h"
#include "CAboutDlg.h"
#include "CNameAsDlg.h"
#include "COptionsDlg.h"
#include "CSourceViews.h"
#include "CTitleChoices.h"
#include "CTitleList.h"
#include "ConvertEng.h"
#include "DialogUnits.h"
#include "DiscInsertions.h"
#include "EncoderAvailability.h"
#include "EncoderPresets.h"
#include "FolderFields.h"
#include "ListTabs.h"
#include "MessageBoxes.h"
#include "Options.h"
#include "PresetFigures.h"
#include "PreviewPane.h"
#include "QueueController.h"
#include "QueuePane.h"
#include "RowTicks.h"
#include "RunController.h"
#include "SettingsWriter.h"
#include "SourceController.h"
#include "TemplateLabel.h"
#include "TitleArguments.h"
#include "UDisksDiscArrivals.h"
#include "WindowGuide.h"
#include "WindowPosition.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>

namespace {

constexpr int kCommandDisc = 32771;
constexpr int kCommandFolder = 32772;
constexpr int kCommandClear = 32773;
constexpr int kCommandConvert = 32774;
constexpr int kCommandAddToQueue = 32775;
constexpr int kCommandAbout = 16;

} // namespace

COrvexDVDRipperDlg::COrvexDVDRipperDlg(QWidget *parent)
    : QDialog(parent), m_browseForFolder(FolderFields::browseWithFileDialog),
      m_openFolder(FolderFields::openInFileBrowser)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAcceptDrops(true);
    setWindowTitle(QStringLiteral("Orvex Free DVD Ripper"));
    m_folders = new FolderFields(*this, [this] { settingsChanged(); });
    createControls();

    m_pCatalogue = new PresetCatalogue;
    BuildPresetCatalogue(*m_pCatalogue);
    AddEncoderPresets(*m_pCatalogue, availableEncoderPresets(ConvertEng::makeConverterPath()));
    m_lifetime = new AppLifetime(this, [this] { saveSettings(); });
    m_sources = new SourceController(
        this, m_listSources, m_sourceViews,
        [this](const std::function<int()> &modalRun, const std::function<void()> &stop) {
            return m_lifetime->runBusy(modalRun, stop);
        });
    connect(m_sources, &SourceController::sourceReplaced, this, [this] {
        if (m_pPlayer)
            m_pPlayer->reset();
        m_previewedTitle = 0;
    });
    connect(m_sources, &SourceController::settingsChanged, this,
            &COrvexDVDRipperDlg::settingsChanged);
    m_runs = new RunController(*this, *m_lifetime);
    m_queue = new QueueController(*this);
    connect(m_queue->pane(), &QueuePane::discOptionsChanged, this,
            &COrvexDVDRipperDlg::settingsChanged);
    connect(m_listTabs, &ListTabs::queueShownChanged, this, &COrvexDVDRipperDlg::showQueue);
    connect(m_queue, &QueueController::paneWanted, this,
            [this] { m_listTabs->setQueueShown(true); });
    connect(m_queue, &QueueController::entriesShown, m_listTabs, &ListTabs::setQueueSize);
    connect(m_sources, &SourceController::allDvdsForQueue, this, &COrvexDVDRipperDlg::queueAll);
    connect(m_sources, &SourceController::sourceReplaced, this,
            [this] { m_listTabs->setQueueShown(false); });
    m_discInsertions = new DiscInsertions(*this, *m_lifetime);
    m_discInsertions->watch(
        *new UDisksDiscArrivals(QDBusConnection::systemBus(), m_discInsertions));
    followSelection();

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { OnSysCommand(kCommandAbout); });
    auto *queue = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), this);
    connect(queue, &QShortcut::activated, this,
            [this] { m_listTabs->setQueueShown(!m_listTabs->queueShown()); });
}

COrvexDVDRipperDlg::~COrvexDVDRipperDlg()
{
    OnDestroy();
    delete m_pCatalogue; // still there when the window was never shown
}

int COrvexDVDRipperDlg::DoModal()
{
    return exec();
}

void COrvexDVDRipperDlg::setVisible(bool visible)
{
    if (visible && !m_initialized) {
        m_initialized = true;
        m_lifetime->setWindowLive(true);
        OnInitDialog();
    }
    QDialog::setVisible(visible);
}

void COrvexDVDRipperDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_layout.apply(size());
    fitColumns();
    if (isVisible())
        settingsChanged();
}

void COrvexDVDRipperDlg::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (isVisible())
        settingsChanged();
}

void COrvexDVDRipperDlg::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate) {
        m_strOutputFolder = m_editOutputFolder->text();
        m_strSnapshotFolder = m_editSnapshotFolder->text();
    } else {
        m_editOutputFolder->setText(m_strOutputFolder);
        m_editSnapshotFolder->setText(m_strSnapshotFolder);
    }
    m_sourceViews->setOutputFolder(m_strOutputFolder);
}

void COrvexDVDRipperDlg::OnCommand(int commandId)
{
    switch (commandId) {
    case kCommandDisc:
        OnDisc();
        break;
    case kCommandFolder:
        OnFolder();
        break;
    case kCommandClear:
        OnClear();
        break;
    case kCommandConvert:
        OnConvert();
        break;
    case kCommandAddToQueue:
        addToQueue();
        break;
    }
}

void COrvexDVDRipperDlg::OnSysCommand(int id)
{
    if ((id & 0xFFF0) == kCommandAbout) {
        CAboutDlg about(this);
        about.exec();
    }
}

void COrvexDVDRipperDlg::OnOptions()
{
    COptionsDlg options(*g_pOptions, this);
    if (options.exec() == QDialog::Accepted) {
        m_sourceViews->m_titleChoices->setPreferredLanguage(g_pOptions->m_strAudioLanguage);
        settingsChanged();
    }
}

void COrvexDVDRipperDlg::OnNameAs()
{
    CNameAsDlg dialog(m_sourceViews->naming(), suggestedNaming(m_sourceViews->m_titleList->disc()),
                      this);
    if (dialog.exec() == QDialog::Accepted)
        m_sourceViews->setNaming(dialog.naming());
}

void COrvexDVDRipperDlg::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(tr("&Options..."), this, &COrvexDVDRipperDlg::OnOptions);
    menu.addAction(tr("&Name as..."), this, &COrvexDVDRipperDlg::OnNameAs)
        ->setEnabled(m_sourceViews->hasTitles() && m_sourceViews->titlesShown());
    menu.addAction(tr("&Help..."), this, [this] { WindowGuide::showFor(this); });
    menu.addAction(tr("&About..."), this, [this] { OnSysCommand(kCommandAbout); });
    menu.exec(event->globalPos());
}

void COrvexDVDRipperDlg::closeEvent(QCloseEvent *event)
{
    // A load or a conversion works on an engine whose runner must end first.
    if (m_lifetime->isBusy() || !m_queue->mayClose(m_lifetime->isEnding())) {
        event->ignore();
        return;
    }
    event->accept();
    OnClose();
}

void COrvexDVDRipperDlg::OnClose()
{
    QDialog::done(QDialog::Rejected);
    OnDestroy();
}

void COrvexDVDRipperDlg::OnDestroy()
{
    if (m_destroyed || !m_initialized)
        return;
    // The folder fields end their edit as they lose the focus while the window goes.
    m_editOutputFolder->disconnect(this);
    m_editSnapshotFolder->disconnect(this);
    saveSettings();
    m_destroyed = true;
    m_lifetime->setWindowLive(false);
    delete m_pPlayer;
    m_pPlayer = nullptr;
    delete g_pOptions;
    g_pOptions = nullptr;
    delete m_pCatalogue;
    m_pCatalogue = nullptr;
}

void COrvexDVDRipperDlg::saveSettings()
{
    UpdateData(true);
    writeSettings();
}

void COrvexDVDRipperDlg::settingsChanged()
{
    if (m_settingsWriter && !m_destroyed)
        m_settingsWriter->changed();
}

void COrvexDVDRipperDlg::writeSettings()
{
    if (!g_pOptions || m_destroyed)
        return;
    g_pOptions->m_strOutputPath = m_strOutputFolder;
    g_pOptions->m_strSnapshotPath = m_strSnapshotFolder;
    g_pOptions->m_strPreset = m_comboPreset->currentText();
    g_pOptions->m_bQueueCopyFirst = m_queue->pane()->copyDiscsFirst();
    g_pOptions->m_bQueueEject = m_queue->pane()->ejectWhenRead();
    SaveOptions();
    SaveWindowPosition(this);
}

void COrvexDVDRipperDlg::endOnSignal()
{
    m_lifetime->endOnSignal();
}

void COrvexDVDRipperDlg::OnSelchangeCategory()
{
    m_comboPreset->clear();
    for (const Preset &preset : OfferedPresets(*m_pCatalogue, m_comboCategory->currentIndex())) {
        m_comboPreset->addItem(preset.name);
        const QString description = encoderPresetDescription(preset.name);
        if (!description.isEmpty())
            m_comboPreset->setItemData(m_comboPreset->count() - 1, description, Qt::ToolTipRole);
    }
    m_comboPreset->setCurrentIndex(0);
    OnSelchangePreset();
}

void COrvexDVDRipperDlg::OnSelchangePreset()
{
    m_strPresetArgs = OfferedPresets(*m_pCatalogue, m_comboCategory->currentIndex())
                          .value(m_comboPreset->currentIndex())
                          .args;
    m_sourceViews->setOutputExtension(presetExtension());
    m_labelPresetGuide->setText(presetGuideLine(
        *m_pCatalogue, OfferedPresets(*m_pCatalogue, m_comboCategory->currentIndex())
                           .value(m_comboPreset->currentIndex())));
}

void COrvexDVDRipperDlg::selectPreset(const QString &name)
{
    const int preset = m_comboPreset->findText(name);
    if (preset >= 0) {
        m_comboPreset->setCurrentIndex(preset);
        OnSelchangePreset();
    }
}

QString COrvexDVDRipperDlg::presetExtension() const
{
    return OfferedPresets(*m_pCatalogue, m_comboCategory->currentIndex())
        .value(m_comboPreset->currentIndex())
        .extension;
}

void COrvexDVDRipperDlg::OnClickSourceList(int row)
{
    if (row < 0 || row >= m_listSources->rowCount())
        return;
    m_listSources->selectRow(row);
    // A row already in the preview keeps its place in the title.
    const QString path = m_listSources->item(row, 0)->text();
    if (m_pPlayer->file() != path) {
        m_pPlayer->setFile(path);
        m_previewedTitle = 0;
    }
}

void COrvexDVDRipperDlg::previewTitle(const DvdTitle &title)
{
    // libmpv's DVD reader plays the whole title, cell after cell, from a folder as from an image.
    m_pPlayer->setDvdTitle(m_sourceViews->m_titleList->disc().source, title.number);
    m_previewedTitle = title.number;
    previewSubtitles(title);
}

void COrvexDVDRipperDlg::previewSubtitles(const DvdTitle &title)
{
    if (title.number != m_previewedTitle)
        return;
    const TitleChoices choices = m_sourceViews->m_titleChoices->choicesFor(title);
    const int stream = burnInStreamId(title, choices);
    m_pPlayer->setSubtitleStream(stream, stream > 0 && choices.forcedOnly);
}

void COrvexDVDRipperDlg::OnDisc()
{
    m_sources->chooseDisc();
}

void COrvexDVDRipperDlg::OnFolder()
{
    m_sources->chooseFolder();
}

void COrvexDVDRipperDlg::OnClear()
{
    m_sources->clear();
}

bool COrvexDVDRipperDlg::loadTitles(const QString &source)
{
    return m_sources->load(source);
}

void COrvexDVDRipperDlg::dragEnterEvent(QDragEnterEvent *event)
{
    if (!SourceController::droppedSource(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void COrvexDVDRipperDlg::dropEvent(QDropEvent *event)
{
    const QString path = SourceController::droppedSource(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The drag source waits for the drop to end; the questions and the load come after it.
    QTimer::singleShot(0, this, [this, path] { openGiven(path); });
}

void COrvexDVDRipperDlg::openGiven(const QString &source)
{
    raise();
    activateWindow();
    if (!m_lifetime->isBusy() && isEnabled())
        m_sources->openDropped(source);
}

void COrvexDVDRipperDlg::OnConvert()
{
    if (m_queue->hasWaiting() || m_queue->isRunning())
        m_queue->run();
    else
        m_runs->convertTicked();
}

void COrvexDVDRipperDlg::offerToResume()
{
    m_runs->offerToResume();
    m_queue->offerToResume();
}
