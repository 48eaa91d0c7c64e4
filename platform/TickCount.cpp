/*
 * Reads the monotonic clock in whole milliseconds and keeps the low 32 bits, signed.
 */
#include "TickCount.h"

#include <ctime>

qint32 tickCount()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return tickFromMilliseconds(quint64(now.tv_sec) * 1000 + quint64(now.tv_nsec) / 1000000);
}

qint32 tickFromMilliseconds(quint64 milliseconds)
{
    return qint32(quint32(milliseconds));
}
