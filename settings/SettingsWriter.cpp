#include "SettingsWriter.h"

SettingsWriter::SettingsWriter(std::function<void()> write, QObject *parent)
    : QObject(parent), m_write(std::move(write))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_write(); });
}

void SettingsWriter::changed()
{
    // Not restarted by later changes, so that a stream of them is still written in time.
    if (!m_timer.isActive())
        m_timer.start();
}
