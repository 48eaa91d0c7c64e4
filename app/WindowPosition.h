#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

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

// Where a frame of frameSize at position goes so that the user can reach it: where it was when
// the middle of its top edge lies on one of the screens (their work areas, the primary first),
// otherwise onto the primary one, as far inside as its size allows.
QPoint positionOnScreens(const QPoint &position, const QSize &frameSize,
                         const QList<QRect> &screens);

// Room a window manager's frame and title bar take around a window, at most.
constexpr QSize kWindowFrameAllowance(16, 48);

// Where a frame of frameSize at position goes so that it lies inside area, as far as its size
// allows.
QPoint fittedPosition(const QPoint &position, const QSize &frameSize, const QRect &area);

// Gives the main window the stored size and maximized state and moves it to the stored position,
// brought onto a screen where it lies off them all; true when it moved it. Without a stored size
// the window keeps its own.
bool LoadWindowPosition(QWidget *window);
// Writes "Maximized" and, unless the window is maximized, the four edges of its frame and the size
// inside the frame ("Width", "Height").
void SaveWindowPosition(QWidget *window);
