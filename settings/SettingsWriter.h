#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Writes the settings soon after they change, a burst of changes in one write, so that a crash or
// a kill loses at most the changes of the last moment.
class SettingsWriter final : public QObject
{
public:
    static constexpr int kDelayMs = 500;

    SettingsWriter(std::function<void()> write, QObject *parent);

    // A setting changed: the write follows within kDelayMs.
    void changed();
    bool pending() const { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_write;
};
