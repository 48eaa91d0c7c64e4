#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

// Keeps a fixed arrangement made for a base size and lets it follow the window: for any other
// size, each widget moves and stretches by its own shares of the difference in width and height.
// At the base size every widget stands exactly where it was placed.
class GrowingLayout
{
public:
    // Shares (0 to 1) of the extra width and height that a widget moves by or grows by.
    struct Shares
    {
        double moveX = 0;
        double growX = 0;
        double moveY = 0;
        double growY = 0;
    };

    void add(QWidget *widget, Shares shares);
    // Takes every widget's present geometry as its place at the base size.
    void rebase(QSize size);
    // Places every widget for the window size; does nothing before the first rebase.
    void apply(QSize size) const;

private:
    struct Item
    {
        QPointer<QWidget> widget;
        QRect base;
        Shares shares;
    };

    QList<Item> m_items;
    QSize m_base;
};
