// The subpicture decoder over any unit: the first byte says whether a palette of 16 colours comes
// next (odd) or none (even), the byte after the palette the factor to scale the picture up by,
// and the rest is the unit.

#include "FuzzInputs.h"
#include "Subpicture.h"

namespace {

constexpr int kPaletteSize = 16;
// Larger pictures than a DVD's are scaled up only to a bound, as the reader never scales them.
constexpr qint64 kScaledPixelsAtMost = 4 * 720 * 576;

void checkImage(const GreyImage &image)
{
    if (!image.isEmpty() && image.pixels.size() != qsizetype(image.width) * image.height)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader reader(data, size);
    QList<uint32_t> palette;
    if (reader.take(1) & 1) {
        for (int i = 0; i < kPaletteSize; ++i)
            palette << reader.take(4);
    }
    const int factor = 1 + int(reader.take(1) % 4);
    const Subpicture picture = decodeSubpicture(reader.rest(), palette);
    checkImage(picture.image);
    if (!picture.image.isEmpty() &&
        qint64(picture.image.width) * picture.image.height * factor * factor <=
            kScaledPixelsAtMost) {
        const GreyImage scaled = scaledUp(picture.image, factor);
        checkImage(scaled);
        if (scaled.width != picture.image.width * factor)
            __builtin_trap();
    }
    return 0;
}
