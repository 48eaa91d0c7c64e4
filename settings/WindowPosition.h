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

// Gives the main window the stored size and maximized state and moves it to the stored position;
// true when it moved it. Without a stored size the window keeps its own.
bool LoadWindowPosition(QWidget *window);
// Writes "Maximized" and, unless the window is maximized, the four edges of its frame and the size
// inside the frame ("Width", "Height").
void SaveWindowPosition(QWidget *window);
