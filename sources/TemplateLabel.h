#pragma once

#include <QLabel>
#include <QRect>

#include <algorithm>

// A static text at a template's position. The template's width was measured for another font; the
// label grows to the right where this font needs more room, so that its text is never cut.
inline QLabel *addTemplateLabel(QWidget *parent, const QString &text, QRect rect)
{
    auto *label = new QLabel(text, parent);
    rect.setWidth(std::max(rect.width(), label->sizeHint().width()));
    label->setGeometry(rect);
    return label;
}
