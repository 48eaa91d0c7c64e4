#pragma once

#include "ChildProcess.h"
#include "ProcessFigures.h"

#include <QElapsedTimer>
#include <QStringList>

// Wall-clock and processor seconds of one run.
struct RunTiming
{
    double wall = 0;
    double processor = 0;
};

// Runs the converter without the engine, reading its output as it comes.
inline RunTiming runDirectly(const QString &converter, const QStringList &arguments)
{
    const double processor = childProcessorSeconds();
    QElapsedTimer elapsed;
    elapsed.start();
    ChildProcess child;
    if (!child.start(converter, arguments))
        return {};
    for (bool ended = false; !ended;) {
        child.waitForOutputOrExit(300);
        ended = child.hasExited();
        while (!child.readAvailable(4096).isEmpty()) {
        }
    }
    return {elapsed.nsecsElapsed() / 1e9, childProcessorSeconds() - processor};
}
