#include "QueuePane.h"

#include "ControlDescription.h"
#include "RunProgress.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

QueuePane::QueuePane(QWidget *parent) : QWidget(parent)
{
    m_list = new QTableWidget(0, 2, this);
    m_list->setHorizontalHeaderLabels({QStringLiteral("Source"), QStringLiteral("State")});
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->verticalHeader()->hide();
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_btnRemove = new QPushButton(QStringLiteral("Remove"), this);
    m_btnUp = new QPushButton(QStringLiteral("Move Up"), this);
    m_btnDown = new QPushButton(QStringLiteral("Move Down"), this);
    m_checkCopyFirst =
        new QCheckBox(QStringLiteral("Copy titles from the disc before converting"), this);
    m_checkCopyFirst->setChecked(true);
    m_checkEject = new QCheckBox(QStringLiteral("Eject when read"), this);
    m_checkEject->setChecked(true);
    m_figures = new QLabel(this);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_message = new QLabel(this);
    // What each control does, for its tooltip and for screen readers.
    describeControl(m_list, QStringLiteral("Queue"),
                    QStringLiteral("The sources waiting to be converted, in their order"));
    describeControl(m_btnRemove, m_btnRemove->text(),
                    QStringLiteral("Take the selected entry out of the queue"));
    describeControl(m_btnUp, m_btnUp->text(), QStringLiteral("Convert the selected entry sooner"));
    describeControl(m_btnDown, m_btnDown->text(),
                    QStringLiteral("Convert the selected entry later"));
    describeControl(m_checkCopyFirst, m_checkCopyFirst->text(),
                    QStringLiteral("Read a disc's titles into copies first, so the drive is free "
                                   "for the next disc while they convert"));
    describeControl(m_checkEject, m_checkEject->text(),
                    QStringLiteral("Eject a disc once its titles are read"));

    // Rows side by side, so that the pane fits the list's place in a window on a small screen.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btnRemove);
    buttons->addWidget(m_btnUp);
    buttons->addWidget(m_btnDown);
    buttons->addStretch();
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

    connect(m_btnRemove, &QPushButton::clicked, this, [this] {
        if (selectedId() != 0)
            emit removeRequested(selectedId());
    });
    connect(m_btnUp, &QPushButton::clicked, this,
            [this] { emit moveRequested(selectedId(), m_list->currentRow() - 1); });
    connect(m_btnDown, &QPushButton::clicked, this,
            [this] { emit moveRequested(selectedId(), m_list->currentRow() + 1); });
    connect(m_checkCopyFirst, &QCheckBox::toggled, this, &QueuePane::discOptionsChanged);
    connect(m_checkEject, &QCheckBox::toggled, this, &QueuePane::discOptionsChanged);
    connect(m_list, &QTableWidget::currentCellChanged, this, [this] { updateButtons(); });
    updateButtons();
}

void QueuePane::showQueue(const QList<QueueEntry> &entries, const QueueRunner::Figures &figures)
{
    const int selected = selectedId();
    m_entries = entries;
    m_list->setRowCount(int(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        const QueueEntry &entry = entries.at(row);
        const QString source = QStringLiteral("%1 (%2)").arg(
            entry.run.label, QDir::toNativeSeparators(entry.run.sourcePath));
        for (const auto &[column, text] : {std::pair{0, source}, {1, entry.stateText()}}) {
            QTableWidgetItem *item = m_list->item(row, column);
            if (!item)
                m_list->setItem(row, column, item = new QTableWidgetItem);
            if (item->text() != text)
                item->setText(text);
        }
        if (entry.id == selected && m_list->currentRow() != row)
            m_list->setCurrentCell(row, 0);
    }
    if (figures.id == 0) {
        m_figures->clear();
        m_progress->setValue(0);
    } else {
        m_figures->setText(
            QStringLiteral("Title %1 of %2    Elapsed %3    Left %4    Speed %5")
                .arg(figures.title)
                .arg(figures.titles)
                .arg(clockText(int(figures.elapsedMs / 1000)),
                     figures.secondsLeft < 0 ? QStringLiteral("-") : clockText(figures.secondsLeft),
                     figures.speed > 0 ? QStringLiteral("%1x").arg(figures.speed, 0, 'f', 1)
                                       : QStringLiteral("-")));
        m_progress->setValue(int(figures.fraction * 1000));
    }
    updateButtons();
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
    m_checkCopyFirst->setChecked(copyFirst);
    m_checkEject->setChecked(eject);
}

int QueuePane::selectedId() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).id : 0;
}

void QueuePane::updateButtons()
{
    const int row = m_list->currentRow();
    const auto waiting = [this](int at) {
        return at >= 0 && at < m_entries.size() && m_entries.at(at).state == QueueState::Waiting;
    };
    m_btnRemove->setEnabled(waiting(row));
    m_btnUp->setEnabled(waiting(row) && waiting(row - 1));
    m_btnDown->setEnabled(waiting(row) && waiting(row + 1));
}
