#pragma once

#include <QtGlobal>

// Milliseconds of the monotonic clock, wrapped to 32 bits and read as a signed number, so that it
// turns negative once the count passes 2^31.
qint32 tickCount();

// The wrapping rule of tickCount, for any millisecond count.
qint32 tickFromMilliseconds(quint64 milliseconds);
