#pragma once

#include <QLabel>
#include <QRect>

// A static text at a template's position. The template's box was measured for another font; the
// label grows where this font needs more room, so that its text is never cut.
inline QLabel *addTemplateLabel(QWidget *parent, const QString &text, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(QRect(rect.topLeft(), rect.size().expandedTo(label->sizeHint())));
    return label;
}
