#pragma once

#include "DvdDisc.h"

// Chapters first to last of a title, numbered from 1, both included; first 0: the whole title.
struct ChapterRange
{
    int first = 0;
    int last = 0;

    bool isWhole() const { return first == 0; }
    bool operator==(const ChapterRange &) const = default;
};

// The part of the title that plays those chapters, as a title of its own: the cells from the
// first chapter's first cell up to the next chapter's, its chapter starts counted from its start
// and its length theirs. Chapters start at programs, and programs at cells, so the part plays its
// cells as the whole title plays them. A range that is whole, or that the title's chapters do not
// hold, gives the title as it is.
DvdTitle titleChapters(const DvdTitle &title, ChapterRange range);
