#include "PollingDialog.h"

#include <QTimerEvent>

namespace {

constexpr int kPollIntervalMs = 300;

} // namespace

int PollingDialog::DoModal()
{
    startWork();
    m_pollTimerId = startTimer(kPollIntervalMs);
    return exec();
}

void PollingDialog::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_pollTimerId || m_pollTimerId == 0) {
        QDialog::timerEvent(event);
        return;
    }
    if (pollWork())
        return;
    killTimer(m_pollTimerId);
    m_pollTimerId = 0;
    QDialog::accept();
}
