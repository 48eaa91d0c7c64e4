#pragma once

#include <QElapsedTimer>
#include <QThread>

#include <functional>

// Polls condition until it holds; false when it does not within timeoutMs, a limit far above what
// a busy machine needs.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 20000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > timeoutMs)
            return false;
        QThread::msleep(10);
    }
    return true;
}
