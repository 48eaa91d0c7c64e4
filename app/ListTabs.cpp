/*
 * Puts a bar of two tabs at the right end of its row and boils it down to one question, whether
 * the queue is shown. A click and setQueueShown both go through the bar's currentChanged, which is
 * passed on as queueShownChanged.
 */
#include "ListTabs.h"

#include "ControlDescription.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QTabBar>

namespace {

// Indexes in the bar; they must match the order of the addTab calls in the constructor.
constexpr int kSourceTab = 0;
constexpr int kQueueTab = 1;

QString queueTabText(int entries)
{
    return entries > 0 ? QCoreApplication::translate("ListTabs", "Queue (%1)").arg(entries)
                       : QCoreApplication::translate("ListTabs", "Queue");
}

} // namespace

ListTabs::ListTabs(QWidget *parent) : QWidget(parent), m_tabs(new QTabBar(this))
{
    m_tabs->setDrawBase(false);
    describeControl(m_tabs, tr("Source or queue"),
                    tr("Shows the loaded source or the queue in the list's place"));
    m_tabs->setExpanding(false);
    m_tabs->addTab(tr("Source"));
    // The window's shortcut between the two, as the keyboard names its keys.
    const QString keys =
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B).toString(QKeySequence::NativeText);
    m_tabs->setTabToolTip(kSourceTab, tr("The loaded source (%1)").arg(keys));
    // Wide enough for a long queue, so that the tabs never need scroll buttons.
    m_tabs->addTab(queueTabText(999));
    // Measured while the 999 text is in place; after the next line it would fit only the plain
    // word.
    setMinimumWidth(m_tabs->sizeHint().width());
    m_tabs->setTabText(kQueueTab, queueTabText(0));
    m_tabs->setTabToolTip(kQueueTab, tr("The queue (%1)").arg(keys));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_tabs);
    // Connected after both tabs exist, so that adding the first one, which makes it current, is
    // not passed on as a change.
    connect(m_tabs, &QTabBar::currentChanged, this,
            [this](int tab) { emit queueShownChanged(tab == kQueueTab); });
}

bool ListTabs::queueShown() const
{
    return m_tabs->currentIndex() == kQueueTab;
}

void ListTabs::setQueueShown(bool shown)
{
    m_tabs->setCurrentIndex(shown ? kQueueTab : kSourceTab);
}

void ListTabs::setQueueSize(int entries)
{
    // The same text is not set again, which spares the bar a new layout.
    if (m_tabs->tabText(kQueueTab) != queueTabText(entries))
        m_tabs->setTabText(kQueueTab, queueTabText(entries));
}
