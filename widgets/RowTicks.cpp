#include "RowTicks.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTableWidget>

namespace {

class SpaceTicksRow final : public QObject
{
public:
    explicit SpaceTicksRow(QTableWidget *table) : QObject(table), m_table(table) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_table || event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent *>(event)->key() != Qt::Key_Space ||
            static_cast<QKeyEvent *>(event)->modifiers() != Qt::NoModifier)
            return false;
        QTableWidgetItem *tick = m_table->item(m_table->currentRow(), 0);
        if (!tick || !(tick->flags() & Qt::ItemIsUserCheckable) ||
            !(tick->flags() & Qt::ItemIsEnabled))
            return false;
        tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return true;
    }

private:
    QTableWidget *m_table;
};

} // namespace

void useRowTicksByKeyboard(QTableWidget *table)
{
    table->setTabKeyNavigation(false);
    table->installEventFilter(new SpaceTicksRow(table));
}
