#include "WindowPosition.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "Profile.h"

namespace {

const QString kMaximizedKey = QStringLiteral("Maximized");
const QString kLeftKey = QStringLiteral("Left");
const QString kTopKey = QStringLiteral("Top");
const QString kBottomKey = QStringLiteral("Bottom");
const QString kRightKey = QStringLiteral("Right");
const QString kWidthKey = QStringLiteral("Width");
const QString kHeightKey = QStringLiteral("Height");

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

QPoint fittedPosition(const QPoint &position, const QSize &frameSize, const QRect &area)
{
    return {std::max(area.left(), std::min(position.x(), area.right() + 1 - frameSize.width())),
            std::max(area.top(), std::min(position.y(), area.bottom() + 1 - frameSize.height()))};
}

QPoint positionOnScreens(const QPoint &position, const QSize &frameSize,
                         const QList<QRect> &screens)
{
    const QPoint grip(position.x() + frameSize.width() / 2, position.y());
    if (screens.isEmpty() || std::any_of(screens.begin(), screens.end(),
                                         [&grip](const QRect &r) { return r.contains(grip); }))
        return position;
    return fittedPosition(position, frameSize, screens.first());
}

bool LoadWindowPosition(QWidget *window)
{
    Profile profile;
    // The size inside the frame; the window's minimum size bounds it.
    const QSize size(profile.value(kWidthKey, 0).toInt(), profile.value(kHeightKey, 0).toInt());
    if (size.width() > 0 && size.height() > 0)
        window->resize(size);

    WindowEdges stored;
    stored.left = profile.value(kLeftKey, 0).toInt();
    stored.top = profile.value(kTopKey, 0).toInt();
    stored.bottom = profile.value(kBottomKey, 0).toInt();
    stored.right = profile.value(kRightKey, 0).toInt();

    const std::optional<QPoint> position = restoredWindowPosition(stored);
    if (position) {
        QList<QRect> screens;
        if (QScreen *primary = QGuiApplication::primaryScreen())
            screens << primary->availableGeometry();
        for (QScreen *screen : QGuiApplication::screens())
            screens << screen->availableGeometry();
        QPoint placed = positionOnScreens(*position, window->frameGeometry().size(), screens);
        if (QScreen *screen = QGuiApplication::screenAt(
                placed + QPoint(window->frameGeometry().width() / 2, 0))) {
            const QRect area = screen->availableGeometry();
            // A size kept from a larger screen shrinks onto this one and stays whole on it.
            const QSize fitted = window->size().boundedTo(area.size() - kWindowFrameAllowance);
            if (fitted != window->size()) {
                window->resize(fitted);
                placed = fittedPosition(placed, fitted + kWindowFrameAllowance, area);
                // At the origin the window would count as not moved and be centred without its
                // frame, its bottom edge off the screen.
                if (placed.isNull())
                    placed.rx() += kWindowFrameAllowance.width() / 2;
            }
        }
        window->move(placed);
    }
    // Last: moving or resizing a hidden window drops its maximized state.
    if (profile.value(kMaximizedKey, 0).toInt() != 0)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return position.has_value();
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
    profile.setValue(kWidthKey, window->width());
    profile.setValue(kHeightKey, window->height());
}
