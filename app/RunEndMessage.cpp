#include "RunEndMessage.h"

#include "ActivityLogWindow.h"
#include "MessageBoxes.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

RunEndMessage::RunEndMessage(const QString &summary, const QString &logPath, QWidget *window)
    : m_summary(summary), m_logPath(logPath), m_window(window)
{
}

bool RunEndMessage::exec()
{
    QMessageBox box(QMessageBox::Information, applicationTitle(),
                    QStringLiteral("The conversion has ended:\n") + m_summary, QMessageBox::Ok,
                    m_window);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    QPushButton *open = box.addButton(QStringLiteral("Open folder"), QMessageBox::ActionRole);
    // Owned by the message while it is up, so that the message's modality leaves it usable.
    QPointer<ActivityLogWindow> logWindow;
    if (!m_logPath.isEmpty()) {
        auto *log = new QPushButton(QStringLiteral("Show log"));
        box.addButton(log, QMessageBox::ActionRole);
        // Every button of a message box closes it; this one only opens the log beside it.
        QObject::disconnect(log, &QPushButton::clicked, nullptr, nullptr);
        QObject::connect(log, &QPushButton::clicked, &box, [&] {
            if (!logWindow) {
                logWindow = new ActivityLogWindow(m_logPath, &box);
                logWindow->setAttribute(Qt::WA_DeleteOnClose);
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
