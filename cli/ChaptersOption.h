#pragma once

#include "ChapterRange.h"

#include <QString>

// The chapters that --chapters takes: "A-B", chapters A to B, or "A" alone, numbered from 1.
// The whole title, with the reason in wrong, for anything else; whether the title has them is
// known only once the disc is read.
ChapterRange chaptersOption(const QString &value, QString *wrong);
