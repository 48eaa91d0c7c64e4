#include "RunEndMessage.h"

#include "ActivityLogWindow.h"
#include "MessageBoxes.h"
#include "WindowPosition.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace {

// Smaller than this, a log beside the message is no help: it goes over the message instead.
constexpr QSize kSmallestLog(320, 200);

// Where a window of frameSize goes beside the message's frame on the screen: on the side with the
// most room (right, left, below, above), shrunk to that room, level with the message. Nothing when
// no side has room for kSmallestLog.
std::optional<QRect> placeBeside(const QRect &message, const QSize &frameSize, const QRect &screen)
{
    constexpr int kGap = 8;
    const QRect sides[] = {
        QRect(QPoint(message.right() + 1 + kGap, screen.top()), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(message.left() - 1 - kGap, screen.bottom())),
        QRect(QPoint(screen.left(), message.bottom() + 1 + kGap), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(screen.right(), message.top() - 1 - kGap)),
    };
    std::optional<QRect> best;
    for (const QRect &side : sides) {
        const QSize size = frameSize.boundedTo(side.size());
        if (size.width() < kSmallestLog.width() || size.height() < kSmallestLog.height() ||
            (best && best->width() * best->height() >= size.width() * size.height()))
            continue;
        const int left =
            std::max(side.left(), std::min(message.left(), side.right() + 1 - size.width()));
        const int top =
            std::max(side.top(), std::min(message.top(), side.bottom() + 1 - size.height()));
        best = QRect(QPoint(left, top), size);
    }
    return best;
}

} // namespace

RunEndMessage::RunEndMessage(const QString &summary, const QString &logPath, QWidget *window)
    : m_summary(summary), m_logPath(logPath), m_window(window)
{
}

bool RunEndMessage::exec()
{
    QMessageBox box(QMessageBox::Information, applicationTitle(),
                    tr("The conversion has ended:\n") + m_summary, QMessageBox::Ok, m_window);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    QPushButton *open = box.addButton(tr("Open folder"), QMessageBox::ActionRole);
    // Owned by the message while it is up, so that the message's modality leaves it usable.
    QPointer<ActivityLogWindow> logWindow;
    if (!m_logPath.isEmpty()) {
        auto *log = new QPushButton(tr("Show log"));
        box.addButton(log, QMessageBox::ActionRole);
        // Every button of a message box closes it; this one only opens the log beside it.
        QObject::disconnect(log, &QPushButton::clicked, nullptr, nullptr);
        QObject::connect(log, &QPushButton::clicked, &box, [&] {
            if (!logWindow) {
                logWindow = new ActivityLogWindow(m_logPath, &box);
                logWindow->setAttribute(Qt::WA_DeleteOnClose);
                // Beside the message, so that both can be read.
                if (const std::optional<QRect> place =
                        placeBeside(box.frameGeometry(), logWindow->size() + kWindowFrameAllowance,
                                    box.screen()->availableGeometry())) {
                    logWindow->resize(place->size() - kWindowFrameAllowance);
                    logWindow->move(place->topLeft());
                }
            }
            logWindow->show();
            logWindow->raise();
            logWindow->activateWindow();
        });
    }
    fitCaption(box);
    box.exec();
    if (logWindow && logWindow->isVisible()) {
        const QRect where = logWindow->geometry();
        logWindow->setParent(m_window, logWindow->windowFlags());
        logWindow->setGeometry(where);
        logWindow->show();
    }
    return box.clickedButton() == open;
}
