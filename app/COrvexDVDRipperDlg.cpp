#include "COrvexDVDRipperDlg.h"

#include "CAboutDlg.h"
#include "CConvertDlg.h"
#include "CLoadingDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSelectDVDDiscDlg.h"
#include "CSourceViews.h"
#include "CTitleList.h"
#include "ConverterProcess.h"
#include "DialogUnits.h"
#include "DvdFolderFiles.h"
#include "MessageBoxes.h"
#include "OpticalDrives.h"
#include "Options.h"
#include "Player.h"
#include "PollingDialog.h"
#include "TemplateLabel.h"
#include "TitleArguments.h"
#include "TitleFiles.h"
#include "WindowPosition.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

#include <cstdlib>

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

QString browseWithFileDialog(QWidget *owner)
{
    return QFileDialog::getExistingDirectory(owner, QStringLiteral("Select a folder"), QString(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly |
                                                 QFileDialog::DontResolveSymlinks);
}

void openInFileBrowser(const QString &folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QLineEdit *addReadOnlyEdit(QWidget *parent, const QRect &rect)
{
    auto *edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setGeometry(rect);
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

} // namespace

COrvexDVDRipperDlg::COrvexDVDRipperDlg(QWidget *parent)
    : QDialog(parent), m_browseForFolder(browseWithFileDialog), m_openFolder(openInFileBrowser)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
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

    m_listSources = new QTableWidget(0, 3, this);
    m_listSources->setGeometry(du.rect(7, 7, 368, 186));
    addTemplateLabel(this, QStringLiteral("Convert to:"), du.rect(7, 196, 38, 8));
    m_comboCategory = addDropDownList(this, du.rect(6, 209, 368, 30));
    addTemplateLabel(this, QStringLiteral("Preset:"), du.rect(8, 227, 24, 8));
    m_comboPreset = addDropDownList(this, du.rect(6, 240, 368, 30));
    addTemplateLabel(this, QStringLiteral("Output Folder:"), du.rect(8, 258, 48, 8));
    m_btnBrowseOutput = addButton(this, QStringLiteral("..."), du.rect(312, 270, 23, 14));
    m_btnOpenOutput = addButton(this, QStringLiteral("Open"), du.rect(340, 270, 34, 14));
    m_editOutputFolder = addReadOnlyEdit(this, du.rect(7, 270, 301, 14));
    m_previewFrame = new QFrame(this);
    m_previewFrame->setFrameShape(QFrame::Box);
    m_previewFrame->setGeometry(du.rect(380, 7, 239, 185));
    m_previewFrame->hide();
    m_btnBrowseSnapshot = addButton(this, QStringLiteral("..."), du.rect(583, 227, 25, 14));
    m_editSnapshotFolder = addReadOnlyEdit(this, du.rect(392, 227, 178, 14));
    addTemplateLabel(this, QStringLiteral("Snapshot Folder:"), du.rect(393, 216, 56, 8));
    m_editCategory = addReadOnlyEdit(this, du.rect(63, 194, 310, 14));
    m_editCategory->hide();
    m_sourceViews = new CSourceViews(this, m_listSources, du.rect(380, 194, 239, 12));

    setFixedSize(du.x(kClientWidth), du.y(kClientHeight));

    connect(m_btnBrowseOutput, &QPushButton::clicked, this,
            &COrvexDVDRipperDlg::OnBrowseOutputFolder);
    connect(m_btnOpenOutput, &QPushButton::clicked, this, &COrvexDVDRipperDlg::OnOpenOutputFolder);
    connect(m_comboCategory, &QComboBox::activated, this, &COrvexDVDRipperDlg::OnSelchangeCategory);
    connect(m_comboPreset, &QComboBox::activated, this, &COrvexDVDRipperDlg::OnSelchangePreset);
    connect(m_listSources, &QTableWidget::cellClicked, this,
            [this](int row, int) { OnClickSourceList(row); });
    connect(m_btnBrowseSnapshot, &QPushButton::clicked, this,
            &COrvexDVDRipperDlg::OnBrowseSnapshotFolder);
    connect(m_sourceViews, &CSourceViews::titleClicked, this, &COrvexDVDRipperDlg::previewTitle);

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
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));

    g_pOptions = new COptions;
    LoadOptions();
    // Without a stored position, or with one at the origin, the window opens centred.
    const bool moved = LoadWindowPosition(this);
    setAttribute(Qt::WA_Moved, moved && pos() != QPoint(0, 0));

    m_strOutputFolder = g_pOptions->m_strOutputPath;
    m_strSnapshotFolder = g_pOptions->m_strSnapshotPath;
    m_pLoadingDlg = new CLoadingDlg(this);

    m_listSources->setHorizontalHeaderLabels(
        {QStringLiteral("FileName"), QStringLiteral("Duration"), QStringLiteral("Format")});
    // The list's client width: inside its frame, before any scroll bar appears.
    const int clientWidth = m_listSources->width() - 2 * m_listSources->frameWidth();
    const auto widths = sourceColumnWidths(clientWidth);
    for (int column = 0; column < 3; ++column)
        m_listSources->setColumnWidth(column, widths[column]);
    m_listSources->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_listSources->horizontalHeader()->setHighlightSections(false);
    m_listSources->verticalHeader()->hide();
    m_listSources->verticalHeader()->setDefaultSectionSize(m_listSources->fontMetrics().height() +
                                                           6);
    m_listSources->setShowGrid(true);
    m_listSources->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listSources->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listSources->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    UpdateData(false);
    libmp_setSnapshotFolder(m_pPlayer, g_pOptions->m_strSnapshotPath);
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
    setFixedSize(width(), height() + offset);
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

void COrvexDVDRipperDlg::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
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
    m_destroyed = true;
    saveSettings();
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
    g_pOptions->m_strOutputPath = m_strOutputFolder;
    g_pOptions->m_strSnapshotPath = m_strSnapshotFolder;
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
    libmp_setFile(m_pPlayer, m_listSources->item(row, 0)->text());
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
    if (!folder.isEmpty())
        m_strOutputFolder = folder;
    UpdateData(false);
}

void COrvexDVDRipperDlg::OnBrowseSnapshotFolder()
{
    UpdateData(true);
    const QString folder = m_browseForFolder(this);
    if (!folder.isEmpty()) {
        m_strSnapshotFolder = folder;
        libmp_setSnapshotFolder(m_pPlayer, m_strSnapshotFolder);
    }
    UpdateData(false);
}

void COrvexDVDRipperDlg::OnOpenOutputFolder()
{
    UpdateData(true);
    if (m_strOutputFolder.isEmpty())
        return;
    m_openFolder(m_strOutputFolder);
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

bool COrvexDVDRipperDlg::makeRoomForSource()
{
    if (!hasSource())
        return true;
    if (!askYesNo(this,
                  QStringLiteral("You can add only one media source!\nIf you continue, the "
                                 "previously added will be removed.\nAre you sure that you want "
                                 "to continue?"),
                  QMessageBox::Warning))
        return false;
    clearSource();
    return true;
}

void COrvexDVDRipperDlg::clearSource()
{
    libmp_reset(m_pPlayer);
    m_listSources->setRowCount(0);
    m_pLoadingDlg->ClearResults();
    m_sourceViews->clear();
}

void COrvexDVDRipperDlg::OnDisc()
{
    if (!makeRoomForSource())
        return;
    QStringList roots;
    QStringList names;
    EnumerateDiscDrives(roots, names);
    CSelectDVDDiscDlg chooser(this);
    chooser.m_pDiscNames = &names;
    chooser.m_pDiscRoots = &roots;
    if (chooser.DoModal() != QDialog::Accepted)
        return;
    loadTitles(roots.at(chooser.m_nSelDisc));
}

void COrvexDVDRipperDlg::OnFolder()
{
    if (!makeRoomForSource())
        return;
    CSelectDVDDirDlg chooser(this);
    if (m_pickDvdFolder)
        chooser.m_pickFolder = m_pickDvdFolder;
    chooser.m_strFolder = g_pOptions->m_strInitDirectory;
    if (chooser.DoModal() != QDialog::Accepted)
        return;
    g_pOptions->m_strInitDirectory = chooser.GetFolder();
    loadTitles(chooser.GetFolder());
}

void COrvexDVDRipperDlg::loadTitles(const QString &source)
{
    const DvdReadResult titles = m_sourceViews->readTitles(source);
    if (QFileInfo(source).isDir() && HasTitleFiles(QStringLiteral(".VOB"), source)) {
        m_pLoadingDlg->SetSource(QStringLiteral(".VOB"), source);
        if (runBusy([this] { return m_pLoadingDlg->DoModal(); },
                    [this] { m_pLoadingDlg->reject(); }) != QDialog::Accepted)
            return;
        AddTitleRows();
    } else if (!titles.ok()) {
        showMessage(this, titles.error);
        return;
    }
    m_sourceViews->showSource(titles);
}

void COrvexDVDRipperDlg::AddTitleRows()
{
    const auto &titles = m_pLoadingDlg->m_titles;
    const auto &infos = m_pLoadingDlg->m_titleInfos;
    for (qsizetype k = 0; k < titles.size() && k < infos.size(); ++k) {
        const int row = m_listSources->rowCount();
        m_listSources->insertRow(row);
        auto *name = new QTableWidgetItem(titles.at(k)->sourcePath);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        name->setCheckState(Qt::Unchecked);
        name->setToolTip(titles.at(k)->sourcePath);
        m_listSources->setItem(row, 0, name);
        for (const auto &[column, text] :
             {std::pair{1, infos.at(k).unreadable ? QStringLiteral("Could not be read")
                                                  : infos.at(k).duration},
              std::pair{2, infos.at(k).format}}) {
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

namespace {

// Each ticked title with the default choices: its first audio track, no subtitles, angle 1.
bool addTickedTitles(const CTitleList &list, ConvertEng &engine)
{
    const DvdDisc &disc = list.disc();
    bool any = false;
    for (int number : list.tickedTitleNumbers()) {
        for (qsizetype i = 0; i < disc.titles.size(); ++i) {
            if (disc.titles.at(i).number != number)
                continue;
            TitleChoices choices;
            choices.audioTracks = defaultAudioTracks(disc.titles.at(i), QString());
            any = engine.addTitle(disc, i, choices) || any;
        }
    }
    return any;
}

} // namespace

void COrvexDVDRipperDlg::OnConvert()
{
    if (!hasSource())
        return;
    UpdateData(true);
    const QFileInfo folder(m_strOutputFolder);
    if (m_strOutputFolder.isEmpty() || !folder.exists() || !folder.isDir() ||
        IsOnOpticalDrive(m_strOutputFolder)) {
        showMessage(this, QStringLiteral("Destination folder is invalid."));
        return;
    }

    CConvertDlg progress(this);
    bool anyTicked = false;
    if (m_sourceViews->titlesShown()) {
        anyTicked = addTickedTitles(*m_sourceViews->m_titleList, progress.m_engine);
    } else {
        for (int i = 0; i < m_listSources->rowCount(); ++i) {
            QTableWidgetItem *item = m_listSources->item(i, 0);
            if (item && item->checkState() == Qt::Checked) {
                progress.m_engine.addFile(item->text());
                anyTicked = true;
            }
        }
    }
    if (!anyTicked) {
        showMessage(this, QStringLiteral("No items were selected!\n"));
        return;
    }

    progress.m_engine.m_converterArgs = m_strPresetArgs;
    progress.m_engine.m_outputExt = GetPresetExtension(
        *m_pCatalogue, m_comboCategory->currentIndex(), m_comboPreset->currentIndex());
    progress.m_engine.m_overwriteCallback = ConfirmOverwrite;
    progress.m_engine.m_callbackContext = &progress;
    progress.m_engine.m_outputFolder = m_strOutputFolder;
    runBusy([&progress] { return progress.DoModal(); },
            [&progress] { progress.m_engine.requestStop(); });
    if (!m_endingOnSignal)
        showRunSummary(progress.summary());
}

void COrvexDVDRipperDlg::showRunSummary(const QString &summary)
{
    QMessageBox box(QMessageBox::Information, applicationTitle(),
                    QStringLiteral("The conversion has ended:\n") + summary, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    QPushButton *open = box.addButton(QStringLiteral("Open folder"), QMessageBox::ActionRole);
    box.exec();
    if (box.clickedButton() == open)
        m_openFolder(m_strOutputFolder);
}
