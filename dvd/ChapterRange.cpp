#include "ChapterRange.h"

#include <limits>

namespace {

// How far the starts summed from the cells' times may stray from the chapters' (summed alike).
constexpr double kSameStart = 0.0005;

} // namespace

DvdTitle titleChapters(const DvdTitle &title, ChapterRange range)
{
    const QList<double> &starts = title.chapterStarts;
    if (range.isWhole() || range.first > range.last || range.last > starts.size())
        return title;
    const double from = starts.at(range.first - 1);
    const double to = range.last < starts.size() ? starts.at(range.last)
                                                 : std::numeric_limits<double>::infinity();
    DvdTitle part = title;
    part.cells.clear();
    part.seconds = 0;
    // A cell starts where the cells before it that the first angle plays end; another angle's
    // cell of an angle block starts where the block does.
    double before = 0;
    double blockStart = 0;
    for (const DvdCell &cell : title.cells) {
        if (cell.angle <= 1)
            blockStart = before;
        if (blockStart > from - kSameStart && blockStart < to - kSameStart) {
            part.cells << cell;
            if (cell.angle <= 1)
                part.seconds += cell.seconds;
        }
        if (cell.angle <= 1)
            before += cell.seconds;
    }
    part.chapterStarts.clear();
    for (int chapter = range.first; chapter <= range.last; ++chapter)
        part.chapterStarts << starts.at(chapter - 1) - from;
    return part;
}
