// The gatherer of subpicture units over any packs, handed over in two parts at a place the first
// two bytes choose, as the title feed hands them over in chunks; each unit is then decoded.

#include "FuzzInputs.h"
#include "Subpicture.h"
#include "SubpictureGatherer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader reader(data, size);
    const qsizetype split = qsizetype(reader.take(2));
    const QByteArray packs = reader.rest();
    SubpictureGatherer gatherer;
    QList<SubpictureUnit> units = gatherer.gather(packs.left(split));
    units += gatherer.gather(packs.mid(split));
    for (const SubpictureUnit &unit : std::as_const(units)) {
        if (unit.bytes.isEmpty() || unit.bytes.size() > packs.size())
            __builtin_trap();
        decodeSubpicture(unit.bytes, {});
    }
    if (gatherer.streamStart() < -1)
        __builtin_trap();
    return 0;
}
