// A title read as the converter takes it in (its cells, the navigation packs of interleaved
// units, the retiming, the subtitle ends and the announcement of its streams) and the check for
// scrambled packs, over a title layout and sectors from the input. Sectors past the input's end
// cannot be read, as on a damaged disc.

#include "FuzzInputs.h"
#include "ScrambleCheck.h"
#include "TitleStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader reader(data, size);
    const TitleInput input = readTitleInput(reader);
    InputSectors sectors(input.sectors);
    titleIsScrambled(sectors, input.title, input.angle);
    TitleStream stream(sectors, input.title, input.angle);
    stream.startAt(input.start);
    while (!stream.next().isEmpty()) {
    }
    const DvdTitleReader &titleReader = stream.reader();
    // Cells may overlap, but none reaches past the sectors there are.
    if (titleReader.totalSectors() > sectors.sectorCount() * input.title.cells.size() ||
        titleReader.sectorsRead() + titleReader.sectorsSkipped() > titleReader.totalSectors())
        __builtin_trap();
    return 0;
}
