/*
 * Shifts the display area of a subpicture unit by rewriting its coordinates in a copy. The control
 * sequences are followed in the original, with argumentBytes giving the step from one command to
 * the next, and each area command found is changed in place by writeArea. Pixel data, offsets and
 * length stay as they are.
 */
#include "SubpictureArea.h"

#include <algorithm>

namespace {

int bigEndian16(const QByteArray &bytes, int at)
{
    return quint8(bytes.at(at)) << 8 | quint8(bytes.at(at + 1));
}

// The bytes each display control command takes after its own, or -1 where what follows cannot
// be read (0x07 and unknown commands).
int argumentBytes(int command)
{
    switch (command) {
    case 0x00:
    case 0x01:
    case 0x02:
        return 0;
    case 0x03:
    case 0x04:
        return 2;
    case 0x05:
        return 6;
    case 0x06:
        return 4;
    default:
        return -1;
    }
}

// first..last moved by offset, then back inside 0..size - 1 where it sticks out.
std::pair<int, int> placed(int first, int last, int offset, int size)
{
    // With offset 80 and size 640, 100..739 becomes 20..659, then moves back by 20 to 0..639.
    first -= offset;
    last -= offset;
    if (last >= size) {
        first -= last - (size - 1);
        last = size - 1;
    }
    // Done after the far edge, so a range longer than the part starts at 0 and sticks out at the
    // end only. 0xfff is the largest value the 12-bit field holds.
    if (first < 0) {
        last = std::min(last - first, 0xfff);
        first = 0;
    }
    return {first, last};
}

void writeArea(QByteArray &unit, int at, const QRect &part)
{
    // This points into the buffer rewritten below, so both ranges must be worked out before the
    // first write.
    const auto *bytes = reinterpret_cast<const unsigned char *>(unit.constData() + at);
    const auto [x1, x2] = placed(bytes[0] << 4 | bytes[1] >> 4, (bytes[1] & 0x0f) << 8 | bytes[2],
                                 part.x(), part.width());
    const auto [y1, y2] = placed(bytes[3] << 4 | bytes[4] >> 4, (bytes[4] & 0x0f) << 8 | bytes[5],
                                 part.y(), part.height());
    unit[at] = char(x1 >> 4);
    unit[at + 1] = char((x1 & 0x0f) << 4 | x2 >> 8);
    unit[at + 2] = char(x2 & 0xff);
    unit[at + 3] = char(y1 >> 4);
    unit[at + 4] = char((y1 & 0x0f) << 4 | y2 >> 8);
    unit[at + 5] = char(y2 & 0xff);
}

} // namespace

QByteArray movedIntoPart(const QByteArray &unit, const QRect &part)
{
    if (unit.size() < 4 || part.isEmpty())
        return unit;
    QByteArray moved = unit;
    const int size = std::min(bigEndian16(unit, 0), int(unit.size()));
    int sequence = bigEndian16(unit, 2);
    for (int count = 0; count < 64 && sequence + 4 <= size; ++count) {
        const int next = bigEndian16(unit, sequence + 2);
        for (int at = sequence + 4; at < size && quint8(unit.at(at)) != 0xff;) {
            const int arguments = argumentBytes(quint8(unit.at(at++)));
            // Leaves only this sequence; the next one is still followed.
            if (arguments < 0 || at + arguments > size)
                break;
            // Only the area command, 0x05, has six argument bytes.
            if (arguments == 6)
                writeArea(moved, at, part);
            at += arguments;
        }
        if (next == sequence)
            break;
        sequence = next;
    }
    return moved;
}
