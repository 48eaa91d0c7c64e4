#pragma once

#include <QPushButton>
#include <QWidget>

// The first push button below parent that shows text; null when there is none.
inline QPushButton *buttonNamed(QWidget *parent, const QString &text)
{
    for (QPushButton *button : parent->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}
