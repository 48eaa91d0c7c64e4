/*
 * Restarts a single-shot timer whenever the list's current cell changes, and reports the row once
 * the timer runs out.
 */
#include "SettledCurrentRow.h"

#include <QTableWidget>
#include <QTimer>

SettledCurrentRow::SettledCurrentRow(QTableWidget *list, int pauseMs)
    : QObject(list), m_list(list), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(pauseMs);
    // Each move starts the pause again.
    connect(list, &QTableWidget::currentCellChanged, m_timer, qOverload<>(&QTimer::start));
    // Read at the timeout; -1 if no row is current by then.
    connect(m_timer, &QTimer::timeout, this, [this] { emit settled(m_list->currentRow()); });
}
