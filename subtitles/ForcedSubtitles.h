#pragma once

#include "DvdTitleReader.h"

#include <QSet>

#include <atomic>

// The subpicture streams of a title (0x20 for the first) that show a forced subtitle, one a
// player shows even with subtitles off. Forced subtitles may come anywhere, so the title's cells
// are read through, unless each of its subtitle tracks has shown one before or stop is set.
QSet<int> forcedSubtitleStreams(SectorSource &sectors, const DvdTitle &title,
                                const std::atomic<bool> &stop);
