#pragma once

#include <QStringList>

// The preset's words (in the converter's dialect) with its video encoder held to a share of the
// processor: threads for x264 and the other software encoders, the thread pool for x265, the
// logical processors for SVT-AV1. Hardware encoders, copies and a share of 0 or less leave the
// words as they are.
QStringList withEncoderThreads(const QStringList &words, int threads);
