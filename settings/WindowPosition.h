#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

// A window's frame in screen coordinates; right and bottom lie just past the frame.
struct WindowEdges
{
    int left = 0;
    int top = 0;
    int bottom = 0;
    int right = 0;
};

WindowEdges windowEdges(const QRect &frame);

// Where the main window goes for the stored edges, or nothing when it stays where it was made.
std::optional<QPoint> restoredWindowPosition(const WindowEdges &stored);

// Moves the main window to the stored position, keeping its size; true when it moved it.
bool LoadWindowPosition(QWidget *window);
// Writes "Maximized" and, unless the window is maximized, the four edges of its frame.
void SaveWindowPosition(QWidget *window);
