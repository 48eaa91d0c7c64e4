#include "RowTicks.h"

#include <QCoreApplication>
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

void describeRow(QTableWidget *table, int row, int lengthColumn)
{
    QTableWidgetItem *tick = table->item(row, 0);
    const QTableWidgetItem *length = table->item(row, lengthColumn);
    if (!tick || !length || !(tick->flags() & Qt::ItemIsUserCheckable))
        return;
    const QString text = (tick->checkState() == Qt::Checked
                              ? QCoreApplication::translate("RowTicks", "%1, %2, ticked")
                              : QCoreApplication::translate("RowTicks", "%1, %2, not ticked"))
                             .arg(tick->text(), length->text().trimmed());
    // Setting it tells the table of a change once more; the same text ends that.
    if (tick->data(Qt::AccessibleTextRole).toString() != text)
        tick->setData(Qt::AccessibleTextRole, text);
}

} // namespace

void useRowTicksByKeyboard(QTableWidget *table)
{
    table->setTabKeyNavigation(false);
    table->installEventFilter(new SpaceTicksRow(table));
}

void describeRowTicks(QTableWidget *table, int lengthColumn)
{
    QObject::connect(table, &QTableWidget::itemChanged, table,
                     [table, lengthColumn](QTableWidgetItem *item) {
                         if (item->column() == 0 || item->column() == lengthColumn)
                             describeRow(table, item->row(), lengthColumn);
                     });
}
