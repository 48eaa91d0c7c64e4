/*
 * Shows the queue as a table with its buttons, disc options and progress, but never changes the
 * queue itself: the buttons send signals, and the owner answers by calling showQueue with the new
 * state. showQueue keeps that state in m_entries, m_running and m_paused, which selectedId and
 * updateButtons read. The stored state therefore has to be replaced before rows and buttons are
 * brought up to date.
 */
#include "QueuePane.h"

#include "ControlDescription.h"
#include "RunProgress.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

QueuePane::QueuePane(QWidget *parent) : QWidget(parent)
{
    m_list = new QTableWidget(0, 5, this);
    m_list->setHorizontalHeaderLabels(
        {tr("Source"), tr("Titles"), tr("Preset"), tr("Output folder"), tr("State")});
    QHeaderView *header = m_list->horizontalHeader();
    // The paths take what the short columns leave; each cell's tooltip has its whole text.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would otherwise overwrite the mode of these two.
    header->setSectionResizeMode(kColumnSource, QHeaderView::Stretch);
    header->setSectionResizeMode(kColumnOutputFolder, QHeaderView::Stretch);
    m_list->verticalHeader()->hide();
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_btnRemove = new QPushButton(tr("Remove"), this);
    m_btnUp = new QPushButton(tr("Move Up"), this);
    m_btnDown = new QPushButton(tr("Move Down"), this);
    m_btnClearFinished = new QPushButton(tr("Clear Finished"), this);
    m_btnClearFinished->setToolTip(tr("Removes the entries that are done or failed"));
    m_btnPause = new QPushButton(tr("Pause"), this);
    m_btnStop = new QPushButton(tr("Stop"), this);
    m_btnStop->setToolTip(
        tr("Stops the title under way, keeping what it converted as a partial file"));
    m_checkCopyFirst = new QCheckBox(tr("Copy titles from the disc before converting"), this);
    // Ticked before toggled is connected below, so the starting values do not raise
    // discOptionsChanged.
    m_checkCopyFirst->setChecked(true);
    m_checkEject = new QCheckBox(tr("Eject when read"), this);
    m_checkEject->setChecked(true);
    m_figures = new QLabel(this);
    m_progress = new QProgressBar(this);
    // A thousand steps, to which showFigures scales its fraction, move the bar more smoothly than
    // whole percents.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_message = new QLabel(this);
    // What each control does, for its tooltip and for screen readers.
    describeControl(m_list, tr("Queue"), tr("The sources waiting to be converted, in their order"));
    describeControl(m_btnRemove, m_btnRemove->text(),
                    tr("Take the selected entry out of the queue"));
    describeControl(m_btnUp, m_btnUp->text(), tr("Convert the selected entry sooner"));
    describeControl(m_btnDown, m_btnDown->text(), tr("Convert the selected entry later"));
    describeControl(m_checkCopyFirst, m_checkCopyFirst->text(),
                    tr("Read a disc's titles into copies first, so the drive is free "
                       "for the next disc while they convert"));
    describeControl(m_checkEject, m_checkEject->text(),
                    tr("Eject a disc once its titles are read"));

    // Rows side by side, so that the pane fits the list's place in a window on a small screen.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btnRemove);
    buttons->addWidget(m_btnUp);
    buttons->addWidget(m_btnDown);
    buttons->addWidget(m_btnClearFinished);
    buttons->addStretch();
    buttons->addWidget(m_btnPause);
    buttons->addWidget(m_btnStop);
    auto *discOptions = new QHBoxLayout;
    discOptions->addWidget(m_checkCopyFirst);
    discOptions->addWidget(m_checkEject);
    discOptions->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    layout->addLayout(discOptions);
    layout->addWidget(m_figures);
    layout->addWidget(m_progress);
    layout->addWidget(m_message);

    // Shared by the button and the Delete key. The key works regardless of the button's state, so
    // the state is tested here; otherwise Delete could ask to remove an entry under way.
    const auto remove = [this] {
        if (m_btnRemove->isEnabled())
            emit removeRequested(selectedId());
    };
    connect(m_btnRemove, &QPushButton::clicked, this, remove);
    // Qt::WidgetShortcut limits the key to the time when the list itself has the focus.
    auto *deleteKey =
        new QShortcut(QKeySequence::Delete, m_list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, remove);
    // The button is enabled only while the row above holds a waiting entry, so the index cannot
    // fall below 0; Move Down is guarded in the same way at the other end.
    connect(m_btnUp, &QPushButton::clicked, this,
            [this] { emit moveRequested(selectedId(), m_list->currentRow() - 1); });
    connect(m_btnDown, &QPushButton::clicked, this,
            [this] { emit moveRequested(selectedId(), m_list->currentRow() + 1); });
    connect(m_btnClearFinished, &QPushButton::clicked, this, &QueuePane::clearFinishedRequested);
    // Asks for the opposite of the state last shown. m_paused itself changes only when showQueue
    // brings the new state.
    connect(m_btnPause, &QPushButton::clicked, this, [this] { emit pauseRequested(!m_paused); });
    connect(m_btnStop, &QPushButton::clicked, this, &QueuePane::stopRequested);
    connect(m_checkCopyFirst, &QCheckBox::toggled, this, &QueuePane::discOptionsChanged);
    connect(m_checkEject, &QCheckBox::toggled, this, &QueuePane::discOptionsChanged);
    connect(m_list, &QTableWidget::currentCellChanged, this, [this] { updateButtons(); });
    // With no entries and nothing running, this starts all the buttons disabled.
    updateButtons();
}

void QueuePane::showQueue(const QList<QueueEntry> &entries, const QueueRunner::Figures &figures,
                          bool running, bool paused)
{
    // Looked up before m_entries is replaced, because selectedId finds the id by the current row
    // in the old entries.
    const int selected = selectedId();
    m_entries = entries;
    m_running = running;
    m_paused = paused;
    // Dropping rows can move the current cell and so call updateButtons at once, which is why the
    // members above already hold the new state.
    m_list->setRowCount(int(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        const QueueEntry &entry = entries.at(row);
        const QString source = QStringLiteral("%1 (%2)").arg(
            entry.run.label, QDir::toNativeSeparators(entry.run.sourcePath));
        // Listed in the order of Column, because the accessible text below picks titles and state
        // out by column number.
        const std::pair<int, QString> cells[] = {
            {kColumnSource, source},
            {kColumnTitles, entry.titlesText()},
            {kColumnPreset, entry.presetText()},
            {kColumnOutputFolder, QDir::toNativeSeparators(entry.run.outputFolder)},
            {kColumnState, entry.stateText()},
        };
        for (const auto &[column, text] : cells) {
            QTableWidgetItem *item = m_list->item(row, column);
            // Rows just added by setRowCount have no items yet.
            if (!item)
                m_list->setItem(row, column, item = new QTableWidgetItem);
            // Only changed text is written, so that a repeated refresh does not make the table
            // repaint and measure its columns for nothing.
            if (item->text() != text) {
                item->setText(text);
                item->setToolTip(text);
            }
        }
        // A screen reader says the row by its first cell: the entry as a whole.
        m_list->item(row, kColumnSource)
            ->setData(Qt::AccessibleTextRole,
                      tr("%1; titles %2; %3")
                          .arg(source, cells[kColumnTitles].second, cells[kColumnState].second));
        // Follows the entry by its id when its row has changed: with ids 4, 7 and 9 and 9 current,
        // taking out 4 leaves 9 at row 1 instead of 2.
        if (entry.id == selected && m_list->currentRow() != row)
            m_list->setCurrentCell(row, 0);
    }
    showFigures(figures);
    updateButtons();
}

void QueuePane::showFigures(const QueueRunner::Figures &figures)
{
    // An id of 0 stands for no conversion to report, so nothing of the last one stays on show.
    if (figures.id == 0) {
        m_figures->clear();
        m_progress->setValue(0);
        return;
    }
    // A fraction of 0.25 becomes 250. Set before the return for a pause, so that the bar keeps its
    // place while the queue is held.
    m_progress->setValue(int(figures.fraction * 1000));
    // Here the queue is already held between two titles; m_paused, tested at the end, says only
    // that a pause was asked for.
    if (figures.paused) {
        m_figures->setText(tr("Paused before title %1 of %2: Continue converts it")
                               .arg(figures.title)
                               .arg(figures.titles));
        return;
    }
    const QLocale locale;
    QStringList underWay;
    for (int title : figures.titlesUnderWay)
        underWay << locale.toString(title);
    const QString elapsed = clockText(int(figures.elapsedMs / 1000));
    // A negative number of seconds means that there is no estimate; it is shown as a dash, as is a
    // speed that is not above 0.
    const QString left =
        figures.secondsLeft < 0 ? QStringLiteral("-") : clockText(figures.secondsLeft);
    const QString speed = figures.speed > 0 ? tr("%1x").arg(locale.toString(figures.speed, 'f', 1))
                                            : QStringLiteral("-");
    // Several titles at once are all named, as in "Titles 2, 3 of 8". With one or none in the
    // list, figures.title is used.
    QString text = underWay.size() > 1
                       ? tr("Titles %1 of %2    Elapsed %3    Left %4    Speed %5")
                             .arg(underWay.join(QStringLiteral(", ")),
                                  locale.toString(figures.titles), elapsed, left, speed)
                       : tr("Title %1 of %2    Elapsed %3    Left %4    Speed %5")
                             .arg(locale.toString(figures.title), locale.toString(figures.titles),
                                  elapsed, left, speed);
    // The pause is asked for, but a title is still being converted, so its figures stay on show
    // with this note.
    if (m_paused)
        text += QStringLiteral("    ") + tr("Pausing after this title");
    m_figures->setText(text);
}

void QueuePane::showMessage(const QString &message)
{
    m_message->setText(message);
}

bool QueuePane::copyDiscsFirst() const
{
    return m_checkCopyFirst->isChecked();
}

bool QueuePane::ejectWhenRead() const
{
    return m_checkEject->isChecked();
}

void QueuePane::setDiscOptions(bool copyFirst, bool eject)
{
    // A box that changes here emits toggled, so discOptionsChanged is raised just as for a click.
    m_checkCopyFirst->setChecked(copyFirst);
    m_checkEject->setChecked(eject);
}

QList<QWidget *> QueuePane::tabOrder() const
{
    // The same order as in the layout; a control added there needs its place here too.
    return {m_list,     m_btnRemove, m_btnUp,          m_btnDown,   m_btnClearFinished,
            m_btnPause, m_btnStop,   m_checkCopyFirst, m_checkEject};
}

int QueuePane::selectedId() const
{
    const int row = m_list->currentRow();
    // Gives 0 when no row is current (currentRow is then -1) or the row lies beyond the entries.
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).id : 0;
}

void QueuePane::updateButtons()
{
    const int row = m_list->currentRow();
    // Answers false for a row outside the list, so that row - 1 and row + 1 can be passed
    // unchecked.
    const auto waiting = [this](int at) {
        return at >= 0 && at < m_entries.size() && m_entries.at(at).state == QueueState::Waiting;
    };
    m_btnRemove->setEnabled(row >= 0 && row < m_entries.size() && !m_entries.at(row).isUnderWay());
    // Both the entry and its neighbour must be waiting, so none is moved past one that is under
    // way or finished. With the states done, waiting, waiting, the middle entry can go down but
    // not up.
    m_btnUp->setEnabled(waiting(row) && waiting(row - 1));
    m_btnDown->setEnabled(waiting(row) && waiting(row + 1));
    m_btnClearFinished->setEnabled(std::any_of(m_entries.begin(), m_entries.end(),
                                               [](const QueueEntry &e) { return e.isFinished(); }));
    // Follows the request, not the actual halt: pressed again before the title ends, the button
    // asks to take the pause back.
    m_btnPause->setText(m_paused ? tr("Continue") : tr("Pause"));
    m_btnPause->setToolTip(m_paused ? tr("Goes on with the next title")
                                    : tr("Holds the queue once the title under way is "
                                         "converted"));
    m_btnPause->setEnabled(m_running);
    m_btnStop->setEnabled(m_running);
}
