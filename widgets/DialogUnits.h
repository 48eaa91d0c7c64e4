#pragma once

#include <QFont>
#include <QRect>

// Converts the layout units of the dialog templates into pixels, from the dialog font's average
// character width (x / 4) and height (y / 8).
class DialogUnits
{
public:
    explicit DialogUnits(const QFont &font);

    int x(int units) const { return units * m_charWidth / 4; }
    int y(int units) const { return units * m_charHeight / 8; }
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(x(left), y(top), x(width), y(height));
    }

private:
    int m_charWidth;
    int m_charHeight;
};

// A fixed-size dialog with a caption and a close box, and no minimize or maximize box.
inline constexpr Qt::WindowFlags kModalFrameFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                                    Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                    Qt::WindowCloseButtonHint;
