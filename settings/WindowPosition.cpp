#include "WindowPosition.h"

#include <QWidget>

#include "Profile.h"

namespace {

const QString kMaximizedKey = QStringLiteral("Maximized");
const QString kLeftKey = QStringLiteral("Left");
const QString kTopKey = QStringLiteral("Top");
const QString kBottomKey = QStringLiteral("Bottom");
const QString kRightKey = QStringLiteral("Right");

} // namespace

WindowEdges windowEdges(const QRect &frame)
{
    return {frame.x(), frame.y(), frame.y() + frame.height(), frame.x() + frame.width()};
}

std::optional<QPoint> restoredWindowPosition(const WindowEdges &stored)
{
    int left = stored.left;
    int top = stored.top;
    int right = stored.right;
    if (left < 0) {
        right += left;
        left = 0;
    }
    if (top < 0)
        top = 0;
    // Right 0 means no position was stored. (0, 0) is where the window is made, so a window
    // sent there counts as not moved and centres itself like one with no stored position.
    if (right == 0 || QPoint(left, top).isNull())
        return std::nullopt;
    return QPoint(left, top);
}

bool LoadWindowPosition(QWidget *window)
{
    Profile profile;
    WindowEdges stored;
    stored.left = profile.value(kLeftKey, 0).toInt();
    stored.top = profile.value(kTopKey, 0).toInt();
    stored.bottom = profile.value(kBottomKey, 0).toInt();
    stored.right = profile.value(kRightKey, 0).toInt();

    const std::optional<QPoint> position = restoredWindowPosition(stored);
    if (!position)
        return false;
    window->move(*position);
    return true;
}

void SaveWindowPosition(QWidget *window)
{
    Profile profile;
    const bool maximized = window->isMaximized();
    profile.setValue(kMaximizedKey, maximized ? 1 : 0);
    // A maximized window leaves the edges of its last normal exit in place.
    if (maximized)
        return;
    const WindowEdges edges = windowEdges(window->frameGeometry());
    profile.setValue(kLeftKey, edges.left);
    profile.setValue(kTopKey, edges.top);
    profile.setValue(kBottomKey, edges.bottom);
    profile.setValue(kRightKey, edges.right);
}
