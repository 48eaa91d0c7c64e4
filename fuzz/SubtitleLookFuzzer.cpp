// The kept subtitle tracks' look written into the movie box of any bytes, their sample tables
// read, and the bytes moved as a subpicture unit.

#include "Mp4Boxes.h"
#include "SubpictureArea.h"
#include "SubtitleTrackLook.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Wraps the fuzzer's bytes without copying them, which holds because they outlive this call.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const SubtitleTrackLook look{QList<uint32_t>(16, 0x108080), QRect(0, 60, 720, 360)};
    // Moving a unit may change its bytes but not their number, whatever the bytes are.
    if (movedIntoPart(bytes, look.picture).size() != bytes.size())
        __builtin_trap();
    const std::optional<QList<BoxSpan>> top = boxesIn(bytes, 0, bytes.size());
    for (const BoxSpan &box : top.value_or(QList<BoxSpan>())) {
        if (box.type != "moov")
            continue;
        const QByteArray movie = bytes.mid(box.begin, box.end - box.begin);
        const QByteArray rebuilt = withSubtitleLook(movie, look, box.end);
        const std::optional<QList<BoxSpan>> again = boxesIn(rebuilt, 0, rebuilt.size());
        // An empty result is accepted; anything else must still read as exactly one box.
        if (!rebuilt.isEmpty() && (!again || again->size() != 1))
            __builtin_trap();
        // Positions count from the start of the movie box here, so its children begin behind its 8
        // bytes of size and type.
        for (const BoxSpan &track : boxesIn(movie, 8, movie.size()).value_or(QList<BoxSpan>())) {
            if (const std::optional<BoxSpan> table = boxAt(movie, track, {"mdia", "minf", "stbl"}))
                samplesOf(movie, *table);
        }
    }
    return 0;
}
