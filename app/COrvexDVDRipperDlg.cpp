#include "COrvexDVDRipperDlg.h"

#include "CAboutDlg.h"
#include "CConvertDlg.h"
#include "CLoadingDlg.h"
#include "COptionsDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSelectDVDDiscDlg.h"
#include "CSourceViews.h"
#include "CTitleChoices.h"
#include "CTitleList.h"
#include "ConversionSession.h"
#include "ConverterProcess.h"
#include "DesktopNotification.h"
#include "DialogUnits.h"
#include "DvdFolderFiles.h"
#include "InterruptedRun.h"
#include "MessageBoxes.h"
#include "OpticalDrives.h"
#include "Options.h"
#include "Player.h"
#include "PollingDialog.h"
#include "RowTicks.h"
#include "RunJournal.h"
#include "SettingsWriter.h"
#include "TemplateLabel.h"
#include "TitleFiles.h"
#include "TypedFolder.h"
#include "WindowPosition.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

#include <cstdlib>
#include <numeric>
#include <optional>

namespace {

constexpr int kCommandDisc = 32771;
constexpr int kCommandFolder = 32772;
constexpr int kCommandClear = 32773;
constexpr int kCommandConvert = 32774;
constexpr int kCommandAbout = 16;

// How long the work under way may take to end after the application was asked to end.
constexpr int kSignalGraceMs = 2500;
constexpr int kMaxNestedWindows = 8;

// Client size of the window below the toolbar, in dialog units.
constexpr int kClientWidth = 626;
constexpr int kClientHeight = 291;
// The smallest client size below the toolbar, in dialog units: with the default font the window
// fits a 1024x600 screen with a panel.
constexpr int kMinClientWidth = 540;
constexpr int kMinClientHeight = 250;
// A run at least this long ends with a desktop notification when the window is not active.
constexpr qint64 kNotifyAfterMs = 30000;
// Room that a window manager's frame and title bar take around the window.
constexpr QSize kFrameAllowance(16, 48);
// The list's share of extra width; the preview takes the rest. Both take all extra height.
constexpr double kListShare = 0.5;

QString browseWithFileDialog(QWidget *owner)
{
    return QFileDialog::getExistingDirectory(owner, QStringLiteral("Select a folder"), QString(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly |
                                                 QFileDialog::DontResolveSymlinks);
}

bool openInFileBrowser(const QString &folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// The one local folder or ISO image a drag carries, or "" when it carries anything else.
QString droppedSource(const QMimeData *data)
{
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QFileInfo info(urls.first().toLocalFile());
    const bool isImage =
        info.isFile() && info.suffix().compare(QLatin1String("iso"), Qt::CaseInsensitive) == 0;
    return info.isDir() || isImage ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

QLineEdit *addEdit(QWidget *parent, const QRect &rect)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(rect);
    return edit;
}

QLineEdit *addReadOnlyEdit(QWidget *parent, const QRect &rect)
{
    QLineEdit *edit = addEdit(parent, rect);
    edit->setReadOnly(true);
    return edit;
}

QPushButton *addButton(QWidget *parent, const QString &text, const QRect &rect)
{
    auto *button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setGeometry(rect);
    return button;
}

QComboBox *addDropDownList(QWidget *parent, const QRect &rect)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setGeometry(rect.x(), rect.y(), rect.width(), combo->sizeHint().height());
    return combo;
}

QString interruptedRunQuestion(const RunJournal &run, qsizetype number, qsizetype count)
{
    const QString interrupted =
        count == 1 ? QStringLiteral("The last conversion was interrupted")
                   : QStringLiteral("Interrupted conversion %1 of %2").arg(number).arg(count);
    return QStringLiteral("%1: %2 of %3 titles of %4 are done. Convert the remaining titles?")
        .arg(interrupted)
        .arg(run.doneCount())
        .arg(run.entries.size())
        .arg(run.label);
}

} // namespace

COrvexDVDRipperDlg::COrvexDVDRipperDlg(QWidget *parent)
    : QDialog(parent), m_browseForFolder(browseWithFileDialog), m_openFolder(openInFileBrowser)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAcceptDrops(true);
    setWindowTitle(QStringLiteral("Orvex Free DVD Ripper"));
    createControls();

    m_pCatalogue = new PresetCatalogue;
    BuildPresetCatalogue(*m_pCatalogue);
}

COrvexDVDRipperDlg::~COrvexDVDRipperDlg()
{
    OnDestroy();
    delete m_pCatalogue; // still there when the window was never shown
}

void COrvexDVDRipperDlg::createControls()
{
    const DialogUnits du(font());

    // Controls under the list grow with its width; those under the preview follow it.
    using Shares = GrowingLayout::Shares;
    const Shares underList{0, kListShare, 1, 0};
    const Shares atListEnd{kListShare, 0, 1, 0};
    const Shares underPreview{kListShare, 1 - kListShare, 1, 0};
    const Shares atPreviewEnd{1, 0, 1, 0};
    const Shares fixedBelow{0, 0, 1, 0};

    m_listSources = new QTableWidget(0, 3, this);
    m_listSources->setGeometry(du.rect(7, 7, 368, 186));
    m_layout.add(m_listSources, {0, kListShare, 0, 1});
    m_layout.add(addTemplateLabel(this, QStringLiteral("Convert to:"), du.rect(7, 196, 38, 8)),
                 fixedBelow);
    m_comboCategory = addDropDownList(this, du.rect(6, 209, 368, 30));
    m_layout.add(m_comboCategory, underList);
    m_layout.add(addTemplateLabel(this, QStringLiteral("Preset:"), du.rect(8, 227, 24, 8)),
                 fixedBelow);
    m_comboPreset = addDropDownList(this, du.rect(6, 240, 368, 30));
    m_layout.add(m_comboPreset, underList);
    m_layout.add(addTemplateLabel(this, QStringLiteral("Output Folder:"), du.rect(8, 258, 48, 8)),
                 fixedBelow);
    m_btnBrowseOutput = addButton(this, QStringLiteral("..."), du.rect(312, 270, 23, 14));
    m_layout.add(m_btnBrowseOutput, atListEnd);
    m_btnOpenOutput = addButton(this, QStringLiteral("Open"), du.rect(340, 270, 34, 14));
    m_layout.add(m_btnOpenOutput, atListEnd);
    m_editOutputFolder = addEdit(this, du.rect(7, 270, 301, 14));
    m_layout.add(m_editOutputFolder, underList);
    m_previewFrame = new QFrame(this);
    m_previewFrame->setFrameShape(QFrame::Box);
    m_previewFrame->setGeometry(du.rect(380, 7, 239, 185));
    m_previewFrame->hide();
    m_layout.add(m_previewFrame, {kListShare, 1 - kListShare, 0, 1});
    m_btnBrowseSnapshot = addButton(this, QStringLiteral("..."), du.rect(583, 227, 25, 14));
    m_layout.add(m_btnBrowseSnapshot, atPreviewEnd);
    m_editSnapshotFolder = addEdit(this, du.rect(392, 227, 178, 14));
    m_layout.add(m_editSnapshotFolder, underPreview);
    m_layout.add(
        addTemplateLabel(this, QStringLiteral("Snapshot Folder:"), du.rect(393, 216, 56, 8)),
        atListEnd);
    m_editCategory = addReadOnlyEdit(this, du.rect(63, 194, 310, 14));
    m_editCategory->hide();
    m_layout.add(m_editCategory, underList);
    m_sourceViews = new CSourceViews(this, m_listSources, du.rect(380, 194, 239, 12),
                                     du.rect(392, 252, 216, 32));
    m_layout.add(m_sourceViews->m_titleList, {0, kListShare, 0, 1});
    m_layout.add(m_sourceViews->m_switchBar, underPreview);
    m_layout.add(m_sourceViews->m_titleChoices, underPreview);

    resize(du.x(kClientWidth), du.y(kClientHeight));

    connect(m_btnBrowseOutput, &QPushButton::clicked, this,
            &COrvexDVDRipperDlg::OnBrowseOutputFolder);
    connect(m_btnOpenOutput, &QPushButton::clicked, this, &COrvexDVDRipperDlg::OnOpenOutputFolder);
    connect(m_editOutputFolder, &QLineEdit::editingFinished, this,
            &COrvexDVDRipperDlg::OnEditOutputFolder);
    connect(m_editSnapshotFolder, &QLineEdit::editingFinished, this,
            &COrvexDVDRipperDlg::OnEditSnapshotFolder);
    connect(m_comboCategory, &QComboBox::activated, this, &COrvexDVDRipperDlg::OnSelchangeCategory);
    connect(m_comboPreset, &QComboBox::activated, this, &COrvexDVDRipperDlg::OnSelchangePreset);
    connect(m_comboPreset, &QComboBox::activated, this, &COrvexDVDRipperDlg::settingsChanged);
    connect(m_listSources, &QTableWidget::cellClicked, this,
            [this](int row, int) { OnClickSourceList(row); });
    // Moving through the list with the keyboard previews the title too.
    connect(m_listSources, &QTableWidget::currentCellChanged, this,
            [this](int row) { OnClickSourceList(row); });
    connect(m_btnBrowseSnapshot, &QPushButton::clicked, this,
            &COrvexDVDRipperDlg::OnBrowseSnapshotFolder);
    connect(m_sourceViews, &CSourceViews::titleClicked, this, &COrvexDVDRipperDlg::previewTitle);
    connect(m_sourceViews->m_titleChoices, &CTitleChoices::optionsRequested, this,
            &COrvexDVDRipperDlg::OnOptions);

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { OnSysCommand(kCommandAbout); });
}

int COrvexDVDRipperDlg::DoModal()
{
    return exec();
}

void COrvexDVDRipperDlg::setVisible(bool visible)
{
    if (visible && !m_initialized) {
        m_initialized = true;
        OnInitDialog();
    }
    QDialog::setVisible(visible);
}

void COrvexDVDRipperDlg::OnInitDialog()
{
    setWindowTitle(applicationTitle());
    CreateToolBar();
    CreatePreview();
    // The template's arrangement, which the window keeps at this size and stretches from.
    const QSize templateSize = size();
    const DialogUnits du(font());
    setMinimumSize(du.x(kMinClientWidth),
                   du.y(kMinClientHeight) + templateSize.height() - du.y(kClientHeight));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));

    g_pOptions = new COptions;
    LoadOptions();
    m_settingsWriter = new SettingsWriter([this] { writeSettings(); }, this);
    m_sourceViews->m_titleChoices->setPreferredLanguage(g_pOptions->m_strAudioLanguage);
    // Without a stored position, or with one at the origin, the window opens centred.
    const bool moved = LoadWindowPosition(this);
    setAttribute(Qt::WA_Moved, moved && pos() != QPoint(0, 0));
    // A window larger than the work area (a small screen, or a size kept from a larger one)
    // shrinks to fit, down to its minimum size.
    if (QScreen *screen = this->screen())
        resize(size().boundedTo(screen->availableGeometry().size() - kFrameAllowance));

    m_strOutputFolder = g_pOptions->m_strOutputPath;
    m_strSnapshotFolder = g_pOptions->m_strSnapshotPath;
    m_pLoadingDlg = new CLoadingDlg(this);

    m_listSources->setHorizontalHeaderLabels(
        {QStringLiteral("FileName"), QStringLiteral("Duration"), QStringLiteral("Format")});
    fitColumns();
    m_listSources->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_listSources->horizontalHeader()->setHighlightSections(false);
    m_listSources->verticalHeader()->hide();
    m_listSources->verticalHeader()->setDefaultSectionSize(m_listSources->fontMetrics().height() +
                                                           6);
    m_listSources->setShowGrid(true);
    m_listSources->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listSources->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listSources->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are chosen whole: Tab leaves the list, Space ticks the current row.
    useRowTicksByKeyboard(m_listSources);
    m_listSources->setWordWrap(false);
    m_listSources->setTextElideMode(Qt::ElideMiddle);
    QPalette palette = m_listSources->palette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                     palette.brush(QPalette::Active, QPalette::Highlight));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     palette.brush(QPalette::Active, QPalette::HighlightedText));
    m_listSources->setPalette(palette);

    m_comboCategory->clear();
    m_comboPreset->clear();
    for (int i = 0; i < m_pCatalogue->size(); ++i)
        m_comboCategory->addItem(GetCategoryName(*m_pCatalogue, i));
    m_comboCategory->setCurrentIndex(kDefaultCategory);
    m_comboCategory->hide();
    m_editCategory->setText(QStringLiteral("MPEG-4"));
    m_editCategory->setGeometry(m_comboCategory->geometry());
    m_editCategory->show();

    OnSelchangeCategory();
    const int rememberedPreset = m_comboPreset->findText(g_pOptions->m_strPreset);
    if (rememberedPreset > 0) {
        m_comboPreset->setCurrentIndex(rememberedPreset);
        OnSelchangePreset();
    }
    UpdateData(false);
    libmp_setSnapshotFolder(m_pPlayer, g_pOptions->m_strSnapshotPath);
    setupLayout(templateSize);
    setupTabOrder();
}

void COrvexDVDRipperDlg::setupLayout(QSize templateSize)
{
    m_layout.add(m_toolBar, {0, 1, 0, 0});
    if (QWidget *pane = libmp_widget(m_pPlayer))
        m_layout.add(pane, {kListShare, 1 - kListShare, 0, 1});
    // The controls stand at their template places for the template size, whatever size the
    // stored settings gave the window meanwhile.
    const QSize restored = size();
    m_layout.rebase(templateSize);
    m_layout.apply(restored);
    fitColumns();
}

void COrvexDVDRipperDlg::setupTabOrder()
{
    QList<QWidget *> order;
    for (QAction *action : m_toolBar->actions())
        order << m_toolBar->widgetForAction(action);
    order << m_listSources << m_sourceViews->m_titleList << m_editCategory << m_comboPreset
          << m_editOutputFolder << m_btnBrowseOutput << m_btnOpenOutput;
    if (QWidget *pane = libmp_widget(m_pPlayer)) {
        for (QWidget *control : pane->findChildren<QWidget *>()) {
            if (control->focusPolicy() & Qt::TabFocus)
                order << control;
        }
    }
    order << m_sourceViews->m_btnTitles << m_sourceViews->m_btnTitleFiles
          << m_sourceViews->m_checkAllTitles << m_editSnapshotFolder << m_btnBrowseSnapshot
          << m_sourceViews->m_titleChoices->m_comboAudio
          << m_sourceViews->m_titleChoices->m_comboAngle
          << m_sourceViews->m_titleChoices->m_comboSubtitles
          << m_sourceViews->m_titleChoices->m_btnOptions;
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    order.first()->setFocus();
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

void COrvexDVDRipperDlg::fitColumns()
{
    // The list's client width: inside its frame, before any scroll bar appears.
    const int clientWidth = m_listSources->width() - 2 * m_listSources->frameWidth();
    const auto widths = sourceColumnWidths(clientWidth);
    for (int column = 0; column < 3; ++column)
        m_listSources->setColumnWidth(column, widths[column]);
    if (m_sourceViews)
        m_sourceViews->fitToList();
}

bool COrvexDVDRipperDlg::CreateToolBar()
{
    m_toolBar = new CTextToolBar(this);
    m_toolBar->LoadToolBar();
    m_toolBar->ApplyButtonTexts();
    connect(m_toolBar, &CTextToolBar::commandTriggered, this, &COrvexDVDRipperDlg::OnCommand);

    // Every control moves down by the toolbar's height and the window grows by as much.
    const int offset = m_toolBar->sizeHint().height();
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget != m_toolBar && !widget->isWindow())
            widget->move(widget->pos() + QPoint(0, offset));
    }
    resize(width(), height() + offset);
    m_toolBar->setGeometry(0, 0, width(), offset);
    return true;
}

bool COrvexDVDRipperDlg::CreatePreview()
{
    if (!m_previewFrame)
        return false;
    const QRect rect = m_previewFrame->geometry();
    m_pPlayer = libmp_create(this, &rect);
    return true;
}

std::array<int, 3> COrvexDVDRipperDlg::sourceColumnWidths(int clientWidth)
{
    const int a = clientWidth / 12;
    return {8 * a, 2 * a, clientWidth - 10 * a};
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

void COrvexDVDRipperDlg::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Options..."), this, &COrvexDVDRipperDlg::OnOptions);
    menu.addAction(QStringLiteral("&About..."), this, [this] { OnSysCommand(kCommandAbout); });
    menu.exec(event->globalPos());
}

void COrvexDVDRipperDlg::closeEvent(QCloseEvent *event)
{
    // A load or a conversion works on an engine whose runner must end first.
    if (m_busy > 0) {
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
    libmp_release(m_pPlayer);
    m_pPlayer = nullptr;
    delete g_pOptions;
    g_pOptions = nullptr;
    delete m_pLoadingDlg;
    m_pLoadingDlg = nullptr;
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
    SaveOptions();
    SaveWindowPosition(this);
}

void COrvexDVDRipperDlg::endOnSignal()
{
    if (m_endingOnSignal || !m_initialized || m_destroyed)
        endAtOnce();
    m_endingOnSignal = true;
    QTimer::singleShot(kSignalGraceMs, this, &COrvexDVDRipperDlg::endAtOnce);
    if (m_stopBusyWork)
        m_stopBusyWork();
    // Questions and choosers open over the window would hold its end: they close as No or Cancel
    // would close them. The window of the work under way closes by itself once the work ends,
    // and this window after it.
    for (int open = 0; open < kMaxNestedWindows; ++open) {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!window || window == this || qobject_cast<PollingDialog *>(window))
            break;
        window->reject();
    }
    if (m_busy == 0)
        QTimer::singleShot(0, this, &COrvexDVDRipperDlg::close);
}

void COrvexDVDRipperDlg::endAtOnce()
{
    ConverterProcess::endAll();
    if (m_initialized && !m_destroyed)
        saveSettings();
    std::_Exit(EXIT_FAILURE);
}

void COrvexDVDRipperDlg::OnSelchangeCategory()
{
    m_comboPreset->clear();
    for (int i = 0;; ++i) {
        const int category = m_comboCategory->currentIndex();
        const int count = category >= 0 && category < m_pCatalogue->size()
                              ? int(m_pCatalogue->at(category).presets.size())
                              : 0;
        if (i >= count)
            break;
        m_comboPreset->addItem(GetPresetName(*m_pCatalogue, category, i));
    }
    m_comboPreset->setCurrentIndex(0);
    OnSelchangePreset();
}

void COrvexDVDRipperDlg::OnSelchangePreset()
{
    m_strPresetArgs = GetPresetArgs(*m_pCatalogue, m_comboCategory->currentIndex(),
                                    m_comboPreset->currentIndex());
}

void COrvexDVDRipperDlg::OnClickSourceList(int row)
{
    if (row < 0 || row >= m_listSources->rowCount())
        return;
    m_listSources->selectRow(row);
    // A row already in the preview keeps its place in the title.
    const QString path = m_listSources->item(row, 0)->text();
    if (libmp_getFile(m_pPlayer) != path)
        libmp_setFile(m_pPlayer, path);
}

void COrvexDVDRipperDlg::previewTitle(const DvdTitle &title)
{
    // A folder's title file plays directly; an image or a disc through libmpv's DVD reader.
    const DvdDisc &disc = m_sourceViews->m_titleList->disc();
    const DvdFileSpan cell = firstCellSpan(disc, title);
    if (cell.path.isEmpty())
        libmp_setDvdTitle(m_pPlayer, disc.source, title.number);
    else
        libmp_setFileRange(m_pPlayer, cell.path, cell.offset, cell.offset + cell.length);
}

void COrvexDVDRipperDlg::OnBrowseOutputFolder()
{
    UpdateData(true);
    const QString folder = m_browseForFolder(this);
    if (!folder.isEmpty()) {
        m_strOutputFolder = folder;
        settingsChanged();
    }
    UpdateData(false);
}

void COrvexDVDRipperDlg::OnBrowseSnapshotFolder()
{
    UpdateData(true);
    const QString folder = m_browseForFolder(this);
    if (!folder.isEmpty()) {
        m_strSnapshotFolder = folder;
        libmp_setSnapshotFolder(m_pPlayer, m_strSnapshotFolder);
        settingsChanged();
    }
    UpdateData(false);
}

void COrvexDVDRipperDlg::OnEditOutputFolder()
{
    if (takeTypedFolder(m_editOutputFolder, m_strOutputFolder))
        settingsChanged();
}

void COrvexDVDRipperDlg::OnEditSnapshotFolder()
{
    if (takeTypedFolder(m_editSnapshotFolder, m_strSnapshotFolder)) {
        libmp_setSnapshotFolder(m_pPlayer, m_strSnapshotFolder);
        settingsChanged();
    }
}

void COrvexDVDRipperDlg::OnOpenOutputFolder()
{
    UpdateData(true);
    if (m_strOutputFolder.isEmpty())
        return;
    if (!m_openFolder(m_strOutputFolder))
        showMessage(this, QStringLiteral("No file manager could be started to show \"%1\".")
                              .arg(m_strOutputFolder));
}

int COrvexDVDRipperDlg::runBusy(const std::function<int()> &modalRun,
                                const std::function<void()> &stop)
{
    ++m_busy;
    m_stopBusyWork = stop;
    const int result = modalRun();
    m_stopBusyWork = nullptr;
    --m_busy;
    if (m_endingOnSignal)
        QTimer::singleShot(0, this, &COrvexDVDRipperDlg::close);
    return result;
}

bool COrvexDVDRipperDlg::hasSource() const
{
    return m_listSources->rowCount() > 0 || m_sourceViews->hasTitles();
}

// The list itself is replaced only once the new source has loaded.
bool COrvexDVDRipperDlg::mayReplaceSource()
{
    return !hasSource() ||
           askYesNo(this,
                    QStringLiteral("You can add only one media source!\nIf you continue, the "
                                   "previously added will be removed.\nAre you sure that you want "
                                   "to continue?"),
                    QMessageBox::Warning);
}

void COrvexDVDRipperDlg::clearSource()
{
    m_strSource.clear();
    libmp_reset(m_pPlayer);
    m_listSources->setRowCount(0);
    m_pLoadingDlg->ClearResults();
    m_sourceViews->clear();
}

void COrvexDVDRipperDlg::OnDisc()
{
    QStringList roots;
    QStringList names;
    EnumerateDiscDrives(roots, names);
    if (roots.isEmpty()) {
        showMessage(this, CountOpticalDrives() == 0
                              ? QStringLiteral("No DVD drive was found.")
                              : QStringLiteral("There is no disc in the DVD drive."));
        return;
    }
    if (!mayReplaceSource())
        return;
    CSelectDVDDiscDlg chooser(this);
    chooser.m_pDiscNames = &names;
    chooser.m_pDiscRoots = &roots;
    if (chooser.DoModal() != QDialog::Accepted)
        return;
    loadTitles(roots.at(chooser.m_nSelDisc));
}

void COrvexDVDRipperDlg::OnFolder()
{
    if (!mayReplaceSource())
        return;
    CSelectDVDDirDlg chooser(this);
    if (m_pickDvdFolder)
        chooser.m_pickFolder = m_pickDvdFolder;
    chooser.m_strFolder = g_pOptions->m_strInitDirectory;
    if (chooser.DoModal() != QDialog::Accepted)
        return;
    openDvdFolder(chooser.GetFolder());
}

void COrvexDVDRipperDlg::openDvdFolder(const QString &folder)
{
    g_pOptions->m_strInitDirectory = folder;
    settingsChanged();
    loadTitles(folder);
}

void COrvexDVDRipperDlg::openDroppedSource(const QString &path)
{
    if (m_busy > 0 || !isEnabled())
        return;
    if (!QFileInfo(path).isFile() && !HasTitleFiles(QStringLiteral(".VOB"), path)) {
        showMessage(this, QStringLiteral("No DVD title files in \"%1\".").arg(path));
        return;
    }
    if (!mayReplaceSource())
        return;
    openDvdFolder(path);
}

void COrvexDVDRipperDlg::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedSource(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void COrvexDVDRipperDlg::dropEvent(QDropEvent *event)
{
    const QString path = droppedSource(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The drag source waits for the drop to end; the questions and the load come after it.
    QTimer::singleShot(0, this, [this, path] { openDroppedSource(path); });
}

bool COrvexDVDRipperDlg::loadTitles(const QString &source)
{
    // The titles are read and the title files found and probed off the window's thread.
    m_pLoadingDlg->SetSource(QStringLiteral(".VOB"), source);
    m_pLoadingDlg->m_reader = m_sourceViews->m_reader;
    if (runBusy([this] { return m_pLoadingDlg->DoModal(); }, [this] { m_pLoadingDlg->reject(); }) !=
            QDialog::Accepted ||
        !m_pLoadingDlg->m_titlesRead)
        return false;
    const DvdReadResult titles = *m_pLoadingDlg->m_titlesRead;
    const bool titleFiles = !m_pLoadingDlg->m_probes.files().isEmpty();
    if (!titleFiles && !titles.ok()) {
        showMessage(this, titles.error);
        return false;
    }
    m_strSource = source;
    libmp_reset(m_pPlayer);
    m_listSources->setRowCount(0);
    if (titleFiles)
        AddTitleRows();
    else
        m_pLoadingDlg->ClearResults();
    m_sourceViews->showSource(titles);
    return true;
}

void COrvexDVDRipperDlg::AddTitleRows()
{
    for (const auto &[path, info] : std::as_const(m_pLoadingDlg->m_titleFiles)) {
        const int row = m_listSources->rowCount();
        m_listSources->insertRow(row);
        auto *name = new QTableWidgetItem(path);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        name->setCheckState(Qt::Unchecked);
        name->setToolTip(path);
        m_listSources->setItem(row, 0, name);
        for (const auto &[column, text] :
             {std::pair{1, info.unreadable ? QStringLiteral("Could not be read") : info.duration},
              std::pair{2, info.format}}) {
            auto *item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_listSources->setItem(row, column, item);
        }
    }
}

void COrvexDVDRipperDlg::OnClear()
{
    if (!hasSource())
        return;
    clearSource();
}

// Offers to create a missing output folder; false, after saying why, when there is no folder to
// convert into.
bool COrvexDVDRipperDlg::ensureOutputFolder()
{
    const QFileInfo folder(m_strOutputFolder);
    const bool onDrive = !m_strOutputFolder.isEmpty() && IsOnOpticalDrive(m_strOutputFolder);
    if (!m_strOutputFolder.isEmpty() && !folder.exists() && !onDrive) {
        if (!askYesNo(this, QStringLiteral("The output folder \"%1\" does not exist.\nDo you "
                                           "want to create it?")
                                .arg(m_strOutputFolder)))
            return false;
        if (QDir().mkpath(m_strOutputFolder))
            return true;
        showMessage(this, QStringLiteral("The output folder \"%1\" could not be created.")
                              .arg(m_strOutputFolder));
        return false;
    }
    if (m_strOutputFolder.isEmpty() || !folder.isDir() || onDrive) {
        showMessage(this, QStringLiteral("Destination folder is invalid."));
        return false;
    }
    return true;
}

void COrvexDVDRipperDlg::OnConvert()
{
    if (!hasSource()) {
        showMessage(this, QStringLiteral("There is nothing to convert. Add a DVD with Disc or "
                                         "Folder first."));
        return;
    }
    UpdateData(true);
    if (!ensureOutputFolder())
        return;
    const RunJournal run = tickedRun();
    QList<int> entries(run.entries.size());
    std::iota(entries.begin(), entries.end(), 0);
    convertEntries(run, entries, RunJournalFile::forNewRun());
}

RunJournal COrvexDVDRipperDlg::tickedRun() const
{
    RunJournal run;
    run.sourcePath = m_strSource;
    run.titlesView = m_sourceViews->titlesShown();
    run.outputFolder = m_strOutputFolder;
    const DvdDisc &disc = m_sourceViews->m_titleList->disc();
    run.label = m_sourceViews->hasTitles() ? disc.label : QFileInfo(m_strSource).fileName();
    if (run.titlesView)
        run.fingerprint = disc.fingerprint;
    JournalEntry entry;
    entry.preset = m_comboPreset->currentText();
    entry.deinterlace = g_pOptions->m_bAutoDeinterlace;
    if (run.titlesView) {
        // Each ticked title with the user's choices for it.
        for (int number : m_sourceViews->m_titleList->tickedTitleNumbers()) {
            const qsizetype index = ConversionSession::titleIndex(disc, number);
            if (index < 0)
                continue;
            entry.title = number;
            entry.choices = m_sourceViews->m_titleChoices->choicesFor(disc.titles.at(index));
            run.entries << entry;
        }
        return run;
    }
    for (int i = 0; i < m_listSources->rowCount(); ++i) {
        const QTableWidgetItem *item = m_listSources->item(i, 0);
        if (item && item->checkState() == Qt::Checked) {
            entry.file = item->text();
            run.entries << entry;
        }
    }
    return run;
}

void COrvexDVDRipperDlg::convertEntries(const RunJournal &run, const QList<int> &entries,
                                        const RunJournalFile &journal)
{
    CConvertDlg progress(this);
    ConversionSession session(run, journal);
    session.setDisc(m_sourceViews->m_titleList->disc());
    // The probed durations weigh the title files in the run's progress.
    QHash<QString, int> fileSeconds;
    for (const ProbedFile &file : std::as_const(m_pLoadingDlg->m_titleFiles))
        fileSeconds.insert(file.path, file.info.seconds);
    session.setFileSeconds(fileSeconds);
    session.setUp(progress.m_engine, entries);
    if (session.jobEntries().isEmpty()) {
        showMessage(this, QStringLiteral("No items were selected!\n"));
        return;
    }
    progress.m_titleSeconds = session.jobSeconds();
    progress.setOverwrite(run.overwrite);
    // A run of a known source keeps its journal, so that it can be taken up again should it be
    // cut short.
    QString error;
    if (!session.begin(&error))
        qWarning("%s", qPrintable(error));
    QElapsedTimer runTime;
    runTime.start();
    runBusy([&progress] { return progress.DoModal(); },
            [&progress] { progress.m_engine.requestStop(); });
    // A run stopped by a signal keeps its journal: the user did not stop it.
    session.finish(m_endingOnSignal);
    if (m_endingOnSignal)
        return;
    if (runTime.elapsed() >= kNotifyAfterMs && !isActiveWindow())
        notifyRunEnd(progress.headline());
    showRunSummary(progress.summary());
}

void COrvexDVDRipperDlg::offerToResume()
{
    const QStringList paths = RunJournalFile::interruptedPaths();
    for (qsizetype i = 0; i < paths.size() && !m_endingOnSignal; ++i) {
        InterruptedRun run;
        QString error;
        if (takeInterruptedRun(paths.at(i), &run, &error))
            offerInterruptedRun(run, i + 1, paths.size());
        else if (!error.isEmpty())
            showMessage(this, error);
    }
}

void COrvexDVDRipperDlg::offerInterruptedRun(const InterruptedRun &interrupted, qsizetype number,
                                             qsizetype count)
{
    const RunJournal &run = interrupted.journal;
    const bool resume = askYesNo(this, interruptedRunQuestion(run, number, count));
    if (m_endingOnSignal)
        return;
    if (!resume) {
        interrupted.file.remove();
        return;
    }
    using Problem = ConversionSession::ResumeProblem;
    const ConversionSession::ResumeCheck check =
        ConversionSession::checkInterrupted(run, *m_sourceViews->m_reader);
    const Problem problem = check.problem;
    if (problem == Problem::PresetMissing) {
        showMessage(this, QStringLiteral("The preset \"%1\" of the interrupted conversion, %2, is "
                                         "no longer in the list of presets, so its titles cannot "
                                         "be converted as they were chosen: the remaining titles "
                                         "are kept for later.")
                              .arg(check.detail, run.label));
        return;
    }
    if (problem == Problem::OtherDisc) {
        showMessage(this, QStringLiteral("\"%1\" holds another disc than the interrupted "
                                         "conversion's, %2 (checked by its label and title "
                                         "layout). Insert that disc and start the program again: "
                                         "the remaining titles are kept for later.")
                              .arg(QDir::toNativeSeparators(run.sourcePath), run.label));
        return;
    }
    if (problem != Problem::None) {
        showMessage(this, QStringLiteral("The source of the interrupted conversion, \"%1\" (%2), "
                                         "cannot be read. Insert the disc, or put the ISO image "
                                         "or folder back in its place, and start the program "
                                         "again: the remaining titles are kept for later.")
                              .arg(QDir::toNativeSeparators(run.sourcePath), run.label));
        return;
    }
    if (!loadTitles(run.sourcePath))
        return;
    restoreChoices(run, interrupted.pending);
    if (ensureOutputFolder())
        convertEntries(run, interrupted.pending, interrupted.file);
}

// Shows the run's choices in the window: its view, preset and output folder, and its remaining
// titles ticked.
void COrvexDVDRipperDlg::restoreChoices(const RunJournal &run, const QList<int> &entries)
{
    (run.titlesView ? m_sourceViews->m_btnTitles : m_sourceViews->m_btnTitleFiles)->click();
    const int preset = m_comboPreset->findText(run.entries.at(entries.first()).preset);
    if (preset >= 0) {
        m_comboPreset->setCurrentIndex(preset);
        OnSelchangePreset();
    }
    m_strOutputFolder = run.outputFolder;
    UpdateData(false);

    CTitleList &titles = *m_sourceViews->m_titleList;
    for (int row = 0; row < titles.rowCount(); ++row)
        titles.item(row, 0)->setCheckState(Qt::Unchecked);
    for (int row = 0; row < m_listSources->rowCount(); ++row)
        m_listSources->item(row, 0)->setCheckState(Qt::Unchecked);
    for (int e : entries) {
        const JournalEntry &entry = run.entries.at(e);
        const QList<QTableWidgetItem *> files =
            m_listSources->findItems(entry.file, Qt::MatchExactly);
        QTableWidgetItem *item = entry.file.isEmpty()
                                     ? titles.item(titles.rowOfTitle(entry.title), 0)
                                     : (files.isEmpty() ? nullptr : files.first());
        if (item)
            item->setCheckState(Qt::Checked);
    }
}

void COrvexDVDRipperDlg::showRunSummary(const QString &summary)
{
    QMessageBox box(QMessageBox::Information, applicationTitle(),
                    QStringLiteral("The conversion has ended:\n") + summary, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    QPushButton *open = box.addButton(QStringLiteral("Open folder"), QMessageBox::ActionRole);
    fitCaption(box);
    box.exec();
    if (box.clickedButton() == open)
        OnOpenOutputFolder();
}

void COrvexDVDRipperDlg::notifyRunEnd(const QString &headline)
{
    if (!m_notification) {
        m_notification = new DesktopNotification(QDBusConnection::sessionBus(), this);
        connect(m_notification, &DesktopNotification::activated, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            raise();
            activateWindow();
        });
    }
    m_notification->show(QStringLiteral("Conversion finished"), headline);
}
