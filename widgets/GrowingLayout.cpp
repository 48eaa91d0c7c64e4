#include "GrowingLayout.h"

#include <QtMath>

void GrowingLayout::add(QWidget *widget, Shares shares)
{
    m_items.append({widget, widget->geometry(), shares});
}

void GrowingLayout::rebase(QSize size)
{
    m_base = size;
    for (Item &item : m_items) {
        if (item.widget)
            item.base = item.widget->geometry();
    }
}

void GrowingLayout::apply(QSize size) const
{
    if (!m_base.isValid())
        return;
    const int dx = size.width() - m_base.width();
    const int dy = size.height() - m_base.height();
    for (const Item &item : m_items) {
        if (!item.widget)
            continue;
        const int left = item.base.x() + qRound(dx * item.shares.moveX);
        const int top = item.base.y() + qRound(dy * item.shares.moveY);
        const int width = item.base.width() + qRound(dx * item.shares.growX);
        const int height = item.base.height() + qRound(dy * item.shares.growY);
        item.widget->setGeometry(left, top, qMax(width, 0), qMax(height, 0));
    }
}
