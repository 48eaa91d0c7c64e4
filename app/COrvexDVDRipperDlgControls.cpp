// The main window's controls: made at their places in the window's template, filled and
// arranged when the window is first shown, and stretched as it grows.
#include "COrvexDVDRipperDlg.h"

#include "CSourceViews.h"
#include "CTitleChoices.h"
#include "CTitleList.h"
#include "ControlDescription.h"
#include "DialogUnits.h"
#include "ListTabs.h"
#include "MessageBoxes.h"
#include "Options.h"
#include "PreviewPane.h"
#include "QueueController.h"
#include "QueuePane.h"
#include "RowTicks.h"
#include "RunController.h"
#include "SettingsWriter.h"
#include "SourceController.h"
#include "SourceHeading.h"
#include "TemplateLabel.h"
#include "UserFolders.h"
#include "WindowPosition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>

namespace {

// Client size of the window below the toolbar, in dialog units.
constexpr int kClientWidth = 626;
// Leaves the toolbar out. CreateToolBar adds its height to the window later, and OnInitDialog
// subtracts this height from the grown window's to find it again.
constexpr int kClientHeight = 291;
// The smallest client size below the toolbar, in dialog units: with the default font the window
// fits a 1024x600 screen with a panel.
constexpr int kMinClientWidth = 540;
constexpr int kMinClientHeight = 250;
// The list's share of extra width; the preview takes the rest. Both take all extra height.
constexpr double kListShare = 0.5;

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
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a folder
    // field would then press one of them.
    button->setAutoDefault(false);
    button->setGeometry(rect);
    return button;
}

QComboBox *addDropDownList(QWidget *parent, const QRect &rect)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(false);
    // Only the place and width of the rectangle count. The height comes from the combo box's own
    // size hint, so the 30 units its callers pass have no effect.
    combo->setGeometry(rect.x(), rect.y(), rect.width(), combo->sizeHint().height());
    return combo;
}

} // namespace

// Places everything as if there were no toolbar; CreateToolBar moves it all down afterwards, so
// this has to run first. m_folders must exist by then too, as the folder fields are connected to
// it here.
void COrvexDVDRipperDlg::createControls()
{
    const DialogUnits du(font());

    // Controls under the list grow with its width; those under the preview follow it.
    using Shares = GrowingLayout::Shares;
    // The four numbers are the parts of the window's extra size that go to a control's x, width, y
    // and height. If the window grows by 100 pixels across and 40 down, the list gets 50 wider and
    // 40 taller, what is under it moves down 40 and widens by up to 50, and the preview moves
    // right 50 and widens by 50.
    const Shares underList{0, kListShare, 1, 0};
    const Shares atListEnd{kListShare, 0, 1, 0};
    const Shares underPreview{kListShare, 1 - kListShare, 1, 0};
    const Shares atPreviewEnd{1, 0, 1, 0};
    const Shares fixedBelow{0, 0, 1, 0};

    m_listSources = new QTableWidget(0, 4, this);
    m_listSources->setGeometry(du.rect(7, 18, 368, 175));
    describeControl(m_listSources, tr("Title files"),
                    tr("Tick the title files to convert; click one to preview it"));
    m_layout.add(m_listSources, {0, kListShare, 0, 1});
    // The tabs stand on the list's top right corner; the heading takes the rest of the row.
    const QRect list = m_listSources->geometry();
    m_listTabs = new ListTabs(this);
    const QSize tabs = m_listTabs->sizeHint().expandedTo(m_listTabs->minimumSize());
    // QRect::right() is the last pixel inside, hence the 1. A list at x 10 that is 500 wide has
    // right() 509, so tabs 120 wide start at 390 and end flush with it.
    m_listTabs->setGeometry(list.right() + 1 - tabs.width(), list.top() - tabs.height(),
                            tabs.width(), tabs.height());
    m_layout.add(m_listTabs, {kListShare, 0, 0, 0});
    m_heading = new SourceHeading(this);
    m_heading->setGeometry(list.left(), du.y(7), m_listTabs->x() - du.x(4) - list.left(), du.y(9));
    m_layout.add(m_heading, {0, kListShare, 0, 0});
    m_layout.add(addTemplateLabel(this, tr("Convert to:"), du.rect(7, 196, 38, 8)), fixedBelow);
    m_comboCategory = addDropDownList(this, du.rect(6, 209, 368, 30));
    describeControl(m_comboCategory, tr("Convert to"), tr("The kind of file the titles become"));
    m_layout.add(m_comboCategory, underList);
    QLabel *presetLabel = addTemplateLabel(this, tr("Preset:"), du.rect(8, 227, 24, 8));
    m_layout.add(presetLabel, fixedBelow);
    // The template has no row under the list: the line stands on the label's, right above it.
    m_labelPresetGuide = new ElidedLabel(this);
    m_labelPresetGuide->setForegroundRole(QPalette::PlaceholderText);
    // Starts 4 units after the label's text and ends at unit 374, where the combo boxes below and
    // above it end, however wide the translated label is.
    m_labelPresetGuide->setGeometry(presetLabel->geometry().right() + du.x(4), presetLabel->y(),
                                    du.x(374) - presetLabel->geometry().right() - du.x(4),
                                    presetLabel->height());
    m_layout.add(m_labelPresetGuide, underList);
    m_comboPreset = addDropDownList(this, du.rect(6, 240, 368, 30));
    // A screen reader names a combo box by its label here, and says its current text.
    presetLabel->setBuddy(m_comboPreset);
    describeControl(m_comboPreset, tr("Preset"),
                    tr("How the titles are converted; the line above says what the "
                       "preset makes, and the Recommended presets keep the DVD's look"));
    m_layout.add(m_comboPreset, underList);
    m_layout.add(addTemplateLabel(this, tr("Output Folder:"), du.rect(8, 258, 48, 8)), fixedBelow);
    m_btnBrowseOutput = addButton(this, QStringLiteral("..."), du.rect(312, 270, 23, 14));
    describeControl(m_btnBrowseOutput, tr("Choose the output folder"),
                    tr("Choose the folder the converted files go to"));
    m_layout.add(m_btnBrowseOutput, atListEnd);
    m_btnOpenOutput = addButton(this, tr("Open"), du.rect(340, 270, 34, 14));
    describeControl(m_btnOpenOutput, tr("Open the output folder"),
                    tr("Show the output folder in the file manager"));
    m_layout.add(m_btnOpenOutput, atListEnd);
    m_editOutputFolder = addEdit(this, du.rect(7, 270, 301, 14));
    describeControl(m_editOutputFolder, tr("Output folder"),
                    tr("The folder the converted files go to: type it, or choose it "
                       "with ...; a folder not there yet is made when you say so"));
    m_layout.add(m_editOutputFolder, underList);
    m_previewFrame = new QFrame(this);
    m_previewFrame->setFrameShape(QFrame::Box);
    m_previewFrame->setGeometry(du.rect(380, 7, 239, 185));
    // The frame is never seen: it only marks the place that CreatePreview gives to the preview
    // pane.
    m_previewFrame->hide();
    m_layout.add(m_previewFrame, {kListShare, 1 - kListShare, 0, 1});
    m_btnBrowseSnapshot = addButton(this, QStringLiteral("..."), du.rect(583, 227, 25, 14));
    describeControl(m_btnBrowseSnapshot, tr("Choose the snapshot folder"),
                    tr("Choose the folder the preview's snapshots go to"));
    m_layout.add(m_btnBrowseSnapshot, atPreviewEnd);
    m_editSnapshotFolder = addEdit(this, du.rect(392, 227, 178, 14));
    describeControl(m_editSnapshotFolder, tr("Snapshot folder"),
                    tr("The folder Snapshot saves the preview's pictures in"));
    m_layout.add(m_editSnapshotFolder, underPreview);
    m_layout.add(addTemplateLabel(this, tr("Snapshot Folder:"), du.rect(393, 216, 56, 8)),
                 atListEnd);
    m_editCategory = addReadOnlyEdit(this, du.rect(63, 194, 310, 14));
    describeControl(m_editCategory, tr("Convert to"),
                    tr("The kind of file the titles become: MP4 files, with the "
                       "preset below"));
    // Stays hidden until OnInitDialog puts it in the place of the category box, so the rectangle
    // given above is not the one it is shown at.
    m_editCategory->hide();
    m_layout.add(m_editCategory, underList);
    m_sourceViews = new CSourceViews(this, m_listSources, du.rect(380, 194, 239, 12),
                                     du.rect(392, 242, 216, 42));
    // The titles view shares the list's place, so it needs the same shares; with others the two
    // would drift apart as the window grows.
    m_layout.add(m_sourceViews->m_titleList, {0, kListShare, 0, 1});
    m_layout.add(m_sourceViews->m_switchBar, underPreview);
    m_layout.add(m_sourceViews->m_titleChoices, underPreview);

    resize(du.x(kClientWidth), du.y(kClientHeight));

    connect(m_btnBrowseOutput, &QPushButton::clicked, this,
            &COrvexDVDRipperDlg::OnBrowseOutputFolder);
    connect(m_btnOpenOutput, &QPushButton::clicked, this, &COrvexDVDRipperDlg::OnOpenOutputFolder);
    connect(m_editOutputFolder, &QLineEdit::editingFinished, m_folders,
            &FolderFields::takeTypedOutput);
    connect(m_editSnapshotFolder, &QLineEdit::editingFinished, m_folders,
            &FolderFields::takeTypedSnapshot);
    // The activated signal comes from the user's choice, not from setCurrentIndex. Filling the
    // boxes in OnInitDialog therefore starts neither these handlers nor a write of the settings,
    // and OnInitDialog calls the handlers itself.
    connect(m_comboCategory, &QComboBox::activated, this, &COrvexDVDRipperDlg::OnSelchangeCategory);
    connect(m_comboPreset, &QComboBox::activated, this, &COrvexDVDRipperDlg::OnSelchangePreset);
    // Qt calls slots in the order they were connected, so the new preset is taken up before the
    // settings are marked as changed.
    connect(m_comboPreset, &QComboBox::activated, this, &COrvexDVDRipperDlg::settingsChanged);
    // Needed beside the next connection: a click on the row that is already current changes no
    // cell and is reported only here. A click on another row reaches OnClickSourceList through
    // both.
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
    connect(m_sourceViews->m_titleChoices, &CTitleChoices::chosen, this,
            &COrvexDVDRipperDlg::previewSubtitles);
}

// The order matters: the toolbar shifts the controls, the preview takes the shifted frame's place,
// and the template size is read once both are done. The options are loaded before the lines that
// read them, and the layout and tab order come last, when every control they name exists.
void COrvexDVDRipperDlg::OnInitDialog()
{
    setWindowTitle(applicationTitle());
    CreateToolBar();
    CreatePreview();
    // The template's arrangement, which the window keeps at this size and stretches from.
    const QSize templateSize = size();
    const DialogUnits du(font());
    // The template height less the client height is the toolbar's height, which the minimum has to
    // include. With 600 pixels for the client, 640 for the template and 515 for the smallest
    // client, the minimum is 515 + 40 = 555.
    setMinimumSize(du.x(kMinClientWidth),
                   du.y(kMinClientHeight) + templateSize.height() - du.y(kClientHeight));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));

    // Until this is set, DiscInsertions ignores inserted discs, since it tests the pointer first.
    g_pOptions = new COptions;
    LoadOptions();
    m_queue->pane()->setDiscOptions(g_pOptions->m_bQueueCopyFirst, g_pOptions->m_bQueueEject);
    m_settingsWriter = new SettingsWriter([this] { writeSettings(); }, this);
    m_sourceViews->m_titleChoices->setPreferredLanguage(g_pOptions->m_strAudioLanguage);
    // Without a stored position, or with one at the origin, the window opens centred.
    const bool moved = LoadWindowPosition(this);
    // QDialog centres itself on showing only while this attribute is clear, and moving a window
    // sets it, so it is written here in both cases.
    setAttribute(Qt::WA_Moved, moved && pos() != QPoint(0, 0));
    // A window larger than the work area (a small screen, or a size kept from a larger one)
    // shrinks to fit, down to its minimum size.
    if (QScreen *screen = this->screen())
        resize(size().boundedTo(screen->availableGeometry().size() - kWindowFrameAllowance));

    m_strOutputFolder = g_pOptions->m_strOutputPath;
    m_strSnapshotFolder = g_pOptions->m_strSnapshotPath;

    m_listSources->setHorizontalHeaderLabels(
        {tr("FileName"), tr("Duration"), tr("Format"), tr("Output name")});
    // A first fit at the present width; setupLayout repeats it once the list has its final size.
    fitColumns();
    m_listSources->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_listSources->horizontalHeader()->setHighlightSections(false);
    m_listSources->verticalHeader()->hide();
    m_listSources->verticalHeader()->setDefaultSectionSize(m_listSources->fontMetrics().height() +
                                                           6);
    m_listSources->setShowGrid(true);
    m_listSources->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listSources->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are chosen whole: Tab leaves the list, Space ticks the current row.
    useRowTicksByKeyboard(m_listSources);
    m_listSources->setWordWrap(false);
    m_listSources->setTextElideMode(Qt::ElideMiddle);
    // Gives the selected row the same colours while another window is active, such as the file
    // manager that Open starts.
    QPalette palette = m_listSources->palette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                     palette.brush(QPalette::Active, QPalette::Highlight));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     palette.brush(QPalette::Active, QPalette::HighlightedText));
    m_listSources->setPalette(palette);

    m_comboCategory->clear();
    m_comboPreset->clear();
    // Added in catalogue order, so an index in the box is also the category's index in the
    // catalogue.
    for (int i = 0; i < m_pCatalogue->size(); ++i)
        m_comboCategory->addItem(GetCategoryName(*m_pCatalogue, i));
    m_comboCategory->setCurrentIndex(kDefaultCategory);
    // The box stays in use while hidden: it holds the current category, and the read-only field
    // shown in its place is only text.
    m_comboCategory->hide();
    m_editCategory->setText(QStringLiteral("MPEG-4"));
    m_editCategory->setGeometry(m_comboCategory->geometry());
    m_editCategory->show();

    // The preset box was emptied above, and findText can find only what is in it, so the category
    // has to be taken up before the remembered preset is looked for.
    OnSelchangeCategory();
    const int rememberedPreset = m_comboPreset->findText(g_pOptions->m_strPreset);
    // findText gives -1 for a name that this category lacks. Both that and 0 leave the preset as
    // the category change left it; an index such as 4 is selected and then taken up by hand.
    if (rememberedPreset > 0) {
        m_comboPreset->setCurrentIndex(rememberedPreset);
        OnSelchangePreset();
    }
    UpdateData(false);
    m_pPlayer->setSnapshotFolder(g_pOptions->m_strSnapshotPath);
    setupLayout(templateSize);
    setupTabOrder();
}

// Adds the controls that did not exist in createControls, then stretches everything from the
// template size to the size the window has now.
void COrvexDVDRipperDlg::setupLayout(QSize templateSize)
{
    m_layout.add(m_toolBar, {0, 1, 0, 0});
    m_layout.add(m_pPlayer, {kListShare, 1 - kListShare, 0, 1});
    // Exactly over the list, since showQueue swaps the two in place.
    m_queue->pane()->setGeometry(m_listSources->geometry());
    m_layout.add(m_queue->pane(), {0, kListShare, 0, 1});
    // The controls stand at their template places for the template size, whatever size the
    // stored settings gave the window meanwhile.
    const QSize restored = size();
    // Names the size that the present places belong to; apply then shares out the difference. From
    // 900x640 to 1000x700 the list gains 50 in width and 60 in height.
    m_layout.rebase(templateSize);
    m_layout.apply(restored);
    fitColumns();
}

// Follows the window from top to bottom. The source list, the titles view and the queue are all in
// the one chain, because Tab passes over hidden widgets and so reaches whichever is shown.
void COrvexDVDRipperDlg::setupTabOrder()
{
    QList<QWidget *> order;
    for (QAction *action : m_toolBar->actions())
        order << m_toolBar->widgetForAction(action);
    const QueuePane *queue = m_queue->pane();
    order << m_listTabs->m_tabs << m_listSources << m_sourceViews->m_titleList << queue->tabOrder();
    order << m_editCategory << m_comboPreset << m_editOutputFolder << m_btnBrowseOutput
          << m_btnOpenOutput;
    for (QWidget *control : m_pPlayer->findChildren<QWidget *>()) {
        // Keeps what Tab can reach and drops labels, frames and click-only controls:
        // Qt::StrongFocus (11) contains the TabFocus bit (1), Qt::ClickFocus (2) does not.
        if (control->focusPolicy() & Qt::TabFocus)
            order << control;
    }
    order << m_sourceViews->m_btnTitles << m_sourceViews->m_btnTitleFiles
          << m_sourceViews->m_checkAllTitles << m_editSnapshotFolder << m_btnBrowseSnapshot
          << m_sourceViews->m_titleChoices->m_comboAudio
          << m_sourceViews->m_titleChoices->m_comboAngle
          << m_sourceViews->m_titleChoices->m_comboSubtitles
          << m_sourceViews->m_titleChoices->m_btnOptions;
    // Links neighbours from front to back: for A, B, C first A to B, then B to C. Each call builds
    // on the one before, so the direction must stay.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    order.first()->setFocus();
}

// Sets the output name column aside first, then divides the rest. A client width of 1000 gives it
// 300, and the other three get 464, 116 and 120, which fills the list exactly.
void COrvexDVDRipperDlg::fitColumns()
{
    // The list's client width: inside its frame, before any scroll bar appears.
    const int clientWidth = m_listSources->width() - 2 * m_listSources->frameWidth();
    const int nameWidth = outputNameColumnWidth(clientWidth);
    const auto widths = sourceColumnWidths(clientWidth - nameWidth);
    for (int column = 0; column < 3; ++column)
        m_listSources->setColumnWidth(column, widths[column]);
    m_listSources->setColumnWidth(3, nameWidth);
    // createControls makes the list before the views, so there may be nothing to fit yet.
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
    // Only direct children are moved, as whatever lies inside them moves along. Hidden ones count
    // too, the preview's frame among them; child windows of their own keep their place on the
    // screen.
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget != m_toolBar && !widget->isWindow())
            widget->move(widget->pos() + QPoint(0, offset));
    }
    resize(width(), height() + offset);
    m_toolBar->setGeometry(0, 0, width(), offset);
    return true;
}

// Needs createControls to have made the frame and the source views, and CreateToolBar to have
// moved the frame. Without a frame there is no pane, and the result is false.
bool COrvexDVDRipperDlg::CreatePreview()
{
    if (!m_previewFrame)
        return false;
    m_pPlayer = new PreviewPane(this);
    m_pPlayer->setGeometry(m_previewFrame->geometry());
    m_pPlayer->setCoverFolder(applicationDataFolder() + QStringLiteral("/Orvex DVD To MP4/covers"));
    connect(m_pPlayer, &PreviewPane::coverChosen, m_sourceViews, &CSourceViews::setCover);
    // A child made after its parent became visible stays hidden until it is shown explicitly.
    m_pPlayer->show();
    return true;
}

// Two thirds, one sixth and the rest. The last column takes what the division by 12 drops, so the
// sum is always the given width: 700 gives 58 as the unit and 464 + 116 + 120.
std::array<int, 3> COrvexDVDRipperDlg::sourceColumnWidths(int clientWidth)
{
    const int a = clientWidth / 12;
    return {8 * a, 2 * a, clientWidth - 10 * a};
}

int COrvexDVDRipperDlg::outputNameColumnWidth(int clientWidth)
{
    // Multiplying first loses less to rounding: 999 gives 299, where dividing first would give
    // 297.
    return clientWidth * 3 / 10;
}

void COrvexDVDRipperDlg::addToQueue()
{
    m_runs->addTickedToQueue(*m_queue);
}

// Each DVD must be queued before the next load replaces it as the source. One that does not load
// is skipped and the rest go on: of three with a bad second, the first and third are queued.
void COrvexDVDRipperDlg::queueAll(const QStringList &dvds)
{
    for (const QString &dvd : dvds) {
        if (m_sources->load(dvd))
            addToQueue();
    }
}

// Keeps the lists and the queue's pane from showing together, as they cover the same place. Which
// of the two lists returns is left to CSourceViews.
void COrvexDVDRipperDlg::showQueue(bool shown)
{
    m_sourceViews->setListsShown(!shown);
    m_queue->pane()->setVisible(shown);
}
