#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on each dialog of type T that becomes visible while the driver lives (once per dialog),
// e.g. to click its buttons from inside its modal loop.
template <typename T> class DialogDriver
{
public:
    explicit DialogDriver(std::function<void(T *)> act) : m_act(std::move(act))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(20);
    }

    int seen() const { return m_seen; }

private:
    void poll()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            T *dialog = qobject_cast<T *>(widget);
            if (!dialog || !dialog->isVisible() || m_handled.contains(dialog))
                continue;
            m_handled.append(dialog);
            ++m_seen;
            m_act(dialog);
        }
    }

    std::function<void(T *)> m_act;
    QList<QPointer<T>> m_handled;
    QTimer m_timer;
    int m_seen = 0;
};
