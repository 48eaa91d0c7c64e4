#include "CTitleList.h"

#include "ControlDescription.h"
#include "RowTicks.h"

#include <QHeaderView>
#include <QLocale>

namespace {

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

CTitleList::CTitleList(QWidget *parent) : QTableWidget(0, kColumnCount, parent)
{
    describeControl(this, tr("Titles"), tr("Tick the titles to convert; click one to preview it"));
    setHorizontalHeaderLabels({tr("Title"), tr("Duration"), tr("Chapters"), tr("Aspect"),
                               tr("Audio"), tr("Output name")});
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    useRowTicksByKeyboard(this);
    describeRowTicks(this, kColumnDuration);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) {
        selectRow(row);
        if (row >= 0 && row < m_disc.titles.size())
            emit titleClicked(m_disc.titles.at(row));
    });
}

void CTitleList::setDisc(const DvdDisc &disc)
{
    clearDisc();
    m_disc = disc;
    const qsizetype main = disc.mainTitleIndex();
    const QList<qsizetype> selected = disc.selectedTitleIndexes();
    for (qsizetype i = 0; i < disc.titles.size(); ++i) {
        const DvdTitle &title = disc.titles.at(i);
        const int row = rowCount();
        insertRow(row);
        QString name = tr("Title %1").arg(title.number, 2, 10, QLatin1Char('0'));
        QStringList notes;
        if (i == main)
            notes << tr("main");
        if (!titleMark(title).isEmpty())
            notes << titleMark(title);
        if (!notes.isEmpty())
            name += QStringLiteral(" (%1)").arg(notes.join(QStringLiteral(", ")));
        auto *titleItem = new QTableWidgetItem(name);
        titleItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        titleItem->setCheckState(selected.contains(i) ? Qt::Checked : Qt::Unchecked);
        titleItem->setData(Qt::UserRole, title.number);
        if (i == main) {
            QFont bold = titleItem->font();
            bold.setBold(true);
            titleItem->setFont(bold);
        }
        setItem(row, kColumnTitle, titleItem);
        setItem(row, kColumnDuration, readOnlyItem(clockTime(title.seconds)));
        setItem(row, kColumnChapters,
                readOnlyItem(QLocale().toString(int(title.chapterStarts.size()))));
        setItem(row, kColumnAspect, readOnlyItem(title.aspect));
        setItem(row, kColumnAudio, readOnlyItem(audioLanguages(title)));
    }
    for (const DvdUnreadableTitle &title : disc.unreadableTitles)
        addUnreadableRow(title);
    applyRowVisibility();
}

// Shown greyed, with the cause across the other columns; it cannot be ticked or picked.
void CTitleList::addUnreadableRow(const DvdUnreadableTitle &title)
{
    const int row = rowCount();
    insertRow(row);
    auto *titleItem =
        new QTableWidgetItem(tr("Title %1").arg(title.number, 2, 10, QLatin1Char('0')));
    titleItem->setFlags(Qt::NoItemFlags);
    titleItem->setData(Qt::UserRole, title.number);
    setItem(row, kColumnTitle, titleItem);
    auto *cause = new QTableWidgetItem(title.cause);
    cause->setFlags(Qt::NoItemFlags);
    cause->setToolTip(title.cause);
    setItem(row, kColumnDuration, cause);
    for (int column = kColumnDuration + 1; column < kColumnCount; ++column) {
        auto *covered = new QTableWidgetItem;
        covered->setFlags(Qt::NoItemFlags);
        setItem(row, column, covered);
    }
    setSpan(row, kColumnDuration, 1, kColumnCount - kColumnDuration);
}

void CTitleList::clearDisc()
{
    clearSpans();
    setRowCount(0);
    m_disc = DvdDisc();
}

void CTitleList::setMinorTitlesShown(bool shown)
{
    m_minorTitlesShown = shown;
    applyRowVisibility();
}

QList<int> CTitleList::tickedTitleNumbers() const
{
    QList<int> numbers;
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, kColumnTitle)->checkState() == Qt::Checked)
            numbers << item(row, kColumnTitle)->data(Qt::UserRole).toInt();
    }
    return numbers;
}

int CTitleList::rowOfTitle(int number) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, kColumnTitle)->data(Qt::UserRole).toInt() == number)
            return row;
    }
    return -1;
}

void CTitleList::applyRowVisibility()
{
    for (int row = 0; row < rowCount() && row < m_disc.titles.size(); ++row)
        setRowHidden(row, !m_minorTitlesShown && m_disc.isMinorTitle(row));
}
