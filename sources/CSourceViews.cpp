#include "CSourceViews.h"

#include "CTitleChoices.h"
#include "CTitleList.h"
#include "ControlDescription.h"
#include "ForcedSubtitleFinder.h"
#include "OutputNameColumn.h"
#include "Profile.h"
#include "TitleOutput.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>

namespace {

const QString kTitleFileViewKey = QStringLiteral("SourceView/TitleFiles");
// How long the reason for a refused output name stays.
constexpr int kNameNoteMs = 8000;

QLabel *addNote(QWidget *window)
{
    auto *note = new QLabel(window);
    note->setWordWrap(true);
    note->setAutoFillBackground(true);
    note->setPalette(QToolTip::palette());
    note->setMargin(3);
    note->hide();
    return note;
}

} // namespace

CSourceViews::CSourceViews(QWidget *window, QTableWidget *fileList, const QRect &switchRect,
                           const QRect &choicesRect)
    : QObject(window), m_reader(std::make_unique<LibDvdStructureReader>()),
      m_titleList(new CTitleList(window)), m_titleChoices(new CTitleChoices(window)),
      m_fileList(fileList), m_forcedFinder(new ForcedSubtitleFinder(this)),
      m_preferTitleFiles(Profile().value(kTitleFileViewKey, false).toBool())
{
    m_titleList->setGeometry(fileList->geometry());
    m_titleList->hide();
    m_titleChoices->setGeometry(choicesRect);

    auto *bar = new QWidget(window);
    m_switchBar = bar;
    bar->setGeometry(switchRect);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    m_btnTitles = new QRadioButton(tr("Titles"), bar);
    describeControl(m_btnTitles, m_btnTitles->text(),
                    tr("List the DVD's titles as a player plays them"));
    m_btnTitleFiles = new QRadioButton(tr("Title files"), bar);
    describeControl(m_btnTitleFiles, m_btnTitleFiles->text(),
                    tr("List the DVD's title files (its VOB files) instead"));
    m_checkAllTitles = new QCheckBox(tr("All titles"), bar);
    describeControl(m_checkAllTitles, m_checkAllTitles->text(),
                    tr("Also list titles under 10 seconds (menus, logos and stills), "
                       "duplicates and scrambled copies"));
    auto *group = new QButtonGroup(bar);
    group->addButton(m_btnTitles);
    group->addButton(m_btnTitleFiles);
    layout->addWidget(m_btnTitles);
    layout->addWidget(m_btnTitleFiles);
    layout->addStretch();
    layout->addWidget(m_checkAllTitles);
    (m_preferTitleFiles ? m_btnTitleFiles : m_btnTitles)->setChecked(true);

    m_note = addNote(window);
    m_nameNote = addNote(window);
    m_nameNoteTimer = new QTimer(this);
    m_nameNoteTimer->setSingleShot(true);
    m_nameNoteTimer->setInterval(kNameNoteMs);
    connect(m_nameNoteTimer, &QTimer::timeout, m_nameNote, &QLabel::hide);

    m_titleNames = new OutputNameColumn(
        m_titleList, CTitleList::kColumnOutputName,
        [this](int row, const QString &extension) {
            const DvdDisc &disc = m_titleList->disc();
            const QString named = libraryOutputPath(
                m_naming, disc,
                m_namingTitles.isEmpty() ? m_titleList->tickedTitleNumbers() : m_namingTitles,
                disc.titles.at(row).number, extension);
            return named.isEmpty()
                       ? usualTitleOutputName(disc.label, disc.titles.at(row), extension)
                       : named;
        },
        [this](int row) {
            const int number = m_titleList->item(row, 0)->data(Qt::UserRole).toInt();
            return tr("Title %1").arg(number, 2, 10, QLatin1Char('0'));
        });
    m_fileNames = new OutputNameColumn(
        fileList, fileList->columnCount() - 1,
        [fileList](int row, const QString &extension) {
            return titleFileOutputName(fileList->item(row, 0)->text(), extension);
        },
        [fileList](int row) { return QFileInfo(fileList->item(row, 0)->text()).fileName(); });
    for (OutputNameColumn *names : {m_titleNames, m_fileNames}) {
        connect(names, &OutputNameColumn::nameRefused, this, &CSourceViews::showNameNote);
        connect(names, &OutputNameColumn::nameTaken, m_nameNote, &QLabel::hide);
    }

    connect(group, &QButtonGroup::buttonClicked, this, &CSourceViews::OnChooseView);
    connect(m_checkAllTitles, &QCheckBox::toggled, m_titleList, &CTitleList::setMinorTitlesShown);
    connect(m_titleList, &CTitleList::titleClicked, this, &CSourceViews::titleClicked);
    connect(m_titleList, &QTableWidget::currentCellChanged, this, &CSourceViews::showChoicesOfRow);
    connect(m_forcedFinder, &ForcedSubtitleFinder::found, m_titleChoices,
            &CTitleChoices::setForcedTracks);
    fitToList();
    applyView();
}

CSourceViews::~CSourceViews() = default;

void CSourceViews::setNaming(const LibraryNaming &naming, const QList<int> &runTitles)
{
    m_naming = naming;
    m_namingTitles = runTitles;
    m_titleNames->refresh();
}

void CSourceViews::setCover(const QString &cover)
{
    m_naming.cover = cover;
    m_titleNames->refresh();
}

DvdReadResult CSourceViews::readTitles(const QString &source) const
{
    return m_reader->read(source);
}

void CSourceViews::showSource(const DvdReadResult &titles)
{
    m_forcedFinder->stop();
    m_titleChoices->forgetChoices();
    m_naming = LibraryNaming();
    m_namingTitles.clear();
    m_titleList->setDisc(titles.disc);
    m_titleNames->refresh();
    m_fileNames->refresh();
    m_nameNote->hide();
    // The controls start on the main title, else on the first ticked one.
    const QList<qsizetype> selected = titles.disc.selectedTitleIndexes();
    const qsizetype main = titles.disc.mainTitleIndex();
    if (main >= 0 || !selected.isEmpty())
        m_titleList->setCurrentCell(int(main >= 0 ? main : selected.first()), 0);
    m_note->setText(titles.ok() ? QString() : tr("%1 Showing its title files.").arg(titles.error));
    applyView();
    emit viewShown();
}

void CSourceViews::clear()
{
    m_forcedFinder->stop();
    m_titleList->clearDisc();
    m_titleChoices->forgetChoices();
    m_note->clear();
    m_nameNote->hide();
    applyView();
}

bool CSourceViews::hasTitles() const
{
    return m_titleList->rowCount() > 0;
}

bool CSourceViews::titlesShown() const
{
    // Without titles the title files show, and without title files the titles.
    return hasTitles() && (!m_preferTitleFiles || m_fileList->rowCount() == 0);
}

void CSourceViews::setListsShown(bool shown)
{
    m_listsShown = shown;
    applyView();
}

void CSourceViews::OnChooseView()
{
    m_preferTitleFiles = m_btnTitleFiles->isChecked();
    Profile().setValue(kTitleFileViewKey, m_preferTitleFiles);
    applyView();
    emit viewShown();
}

void CSourceViews::applyView()
{
    const bool titles = titlesShown();
    m_titleList->setVisible(m_listsShown && titles);
    m_fileList->setVisible(m_listsShown && !titles);
    m_titleChoices->setChoicesShown(titles);
    m_checkAllTitles->setEnabled(titles);
    m_btnTitles->setEnabled(hasTitles() || m_fileList->rowCount() == 0);
    m_btnTitleFiles->setEnabled(m_fileList->rowCount() > 0 || !hasTitles());

    m_note->setVisible(m_listsShown && !titles && !m_note->text().isEmpty());
    if (!m_listsShown)
        m_nameNote->hide();
    fitToList();
}

void CSourceViews::showChoicesOfRow(int row)
{
    const QList<DvdTitle> &titles = m_titleList->disc().titles;
    const bool shown = row >= 0 && row < titles.size();
    m_titleChoices->showTitle(shown ? std::optional(titles.at(row)) : std::nullopt);
    // Forced subtitles can only be told by looking through the title, away from the window.
    if (shown && !titles.at(row).subtitles.isEmpty() &&
        !m_titleChoices->knowsForcedTracks(titles.at(row).number))
        m_forcedFinder->find(m_titleList->disc().source, titles.at(row));
    else
        m_forcedFinder->stop();
}

void CSourceViews::stopFindingForcedSubtitles()
{
    m_forcedFinder->stop();
}

void CSourceViews::setOutputExtension(const QString &extension)
{
    m_titleNames->setExtension(extension);
    m_fileNames->setExtension(extension);
}

void CSourceViews::setOutputFolder(const QString &folder)
{
    m_titleNames->setOutputFolder(folder);
    m_fileNames->setOutputFolder(folder);
}

void CSourceViews::showNameNote(const QString &text)
{
    m_nameNote->setText(text);
    m_nameNote->show();
    fitToList();
    m_nameNoteTimer->start();
}

void CSourceViews::fitToList()
{
    const int width = m_titleList->width();
    for (const auto &[column, share] : {std::pair{CTitleList::kColumnTitle, 24},
                                        {CTitleList::kColumnDuration, 13},
                                        {CTitleList::kColumnChapters, 11},
                                        {CTitleList::kColumnAspect, 9},
                                        {CTitleList::kColumnAudio, 13}})
        m_titleList->setColumnWidth(column, width * share / 100);

    // The notes lie along the bottom of the list they explain, the name's above the source's.
    const QRect list = m_fileList->geometry();
    int bottom = list.bottom();
    for (QLabel *note : {m_note, m_nameNote}) {
        const int height = note->heightForWidth(list.width() - 2);
        note->setGeometry(list.left() + 1, bottom - height, list.width() - 2, height);
        note->raise();
        if (note->isVisibleTo(note->parentWidget()))
            bottom -= height;
    }
}
