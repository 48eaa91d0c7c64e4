#include "Subpicture.h"

#include "InkColours.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kTicksPerDelay = 1024; // a control sequence's delay counts 1024 ticks of 90 kHz
constexpr int kMargin = 8;           // white around the text, which the recogniser expects

int bigEndian16(const unsigned char *at)
{
    return at[0] << 8 | at[1];
}

struct Area
{
    int x1 = 0, x2 = -1, y1 = 0, y2 = -1;
    int fieldOffset[2] = {0, 0};
};

// Reads nibbles of one field of the run-length coding.
class NibbleReader
{
public:
    NibbleReader(const unsigned char *bytes, int size, int offset)
        : m_bytes(bytes), m_size(size), m_nibble(offset * 2)
    {
    }
    int next()
    {
        if (m_nibble / 2 >= m_size)
            return 0;
        const unsigned char byte = m_bytes[m_nibble / 2];
        return m_nibble++ % 2 == 0 ? byte >> 4 : byte & 0x0f;
    }
    void alignToByte() { m_nibble += m_nibble % 2; }

private:
    const unsigned char *m_bytes;
    int m_size;
    int m_nibble;
};

// Colour numbers (0..3) of the area, line by line; the two fields interleave.
QByteArray decodeFields(const unsigned char *bytes, int size, const Area &area)
{
    const int width = area.x2 - area.x1 + 1;
    const int height = area.y2 - area.y1 + 1;
    QByteArray colours(qsizetype(width) * height, 0);
    NibbleReader fields[2] = {{bytes, size, area.fieldOffset[0]},
                              {bytes, size, area.fieldOffset[1]}};
    for (int y = 0; y < height; ++y) {
        NibbleReader &reader = fields[y % 2];
        for (int x = 0; x < width;) {
            int code = reader.next();
            if (code < 0x4) {
                code = code << 4 | reader.next();
                if (code < 0x10) {
                    code = code << 4 | reader.next();
                    if (code < 0x40) {
                        code = code << 4 | reader.next();
                        if (code < 0x4) // a run to the line's end
                            code |= (width - x) << 2;
                    }
                }
            }
            const int run = std::min(std::max(code >> 2, 1), width - x);
            std::fill_n(colours.data() + qsizetype(y) * width + x, run, char(code & 3));
            x += run;
        }
        reader.alignToByte();
    }
    return colours;
}

// Black text on white, cut to the text and a margin; empty when no pixel is ink.
GreyImage blackOnWhite(const QByteArray &colours, int width, int height,
                       const std::array<bool, 4> &ink)
{
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!ink[colours.at(qsizetype(y) * width + x)])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    GreyImage image;
    if (right < 0)
        return image;
    image.width = right - left + 1 + 2 * kMargin;
    image.height = bottom - top + 1 + 2 * kMargin;
    image.pixels = QByteArray(qsizetype(image.width) * image.height, char(255));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (ink[colours.at(qsizetype(y) * width + x)])
                image.pixels[qsizetype(y - top + kMargin) * image.width + x - left + kMargin] = 0;
        }
    }
    return image;
}

} // namespace

Subpicture decodeSubpicture(const QByteArray &unit, const QList<uint32_t> &palette)
{
    Subpicture picture;
    const auto *bytes = reinterpret_cast<const unsigned char *>(unit.constData());
    if (unit.size() < 4)
        return picture;
    const int size = std::min(bigEndian16(bytes), int(unit.size()));
    SubpictureColours colours;
    Area area;
    int sequence = bigEndian16(bytes + 2);
    for (int count = 0; count < 64 && sequence + 4 <= size; ++count) {
        const int64_t delay = int64_t(bigEndian16(bytes + sequence)) * kTicksPerDelay;
        const int next = bigEndian16(bytes + sequence + 2);
        for (int at = sequence + 4; at < size && bytes[at] != 0xff;) {
            const int command = bytes[at++];
            if (command == 0x00 || command == 0x01) {
                picture.shown = true;
                picture.forced = picture.forced || command == 0x00;
                picture.startDelay = delay;
            } else if (command == 0x02) {
                picture.stopDelay = delay;
            } else if ((command == 0x03 || command == 0x04) && at + 2 <= size) {
                std::array<int, 4> &values = command == 0x03 ? colours.entry : colours.alpha;
                values = {bytes[at + 1] & 0x0f, bytes[at + 1] >> 4, bytes[at] & 0x0f,
                          bytes[at] >> 4};
                at += 2;
            } else if (command == 0x05 && at + 6 <= size) {
                area.x1 = bytes[at] << 4 | bytes[at + 1] >> 4;
                area.x2 = (bytes[at + 1] & 0x0f) << 8 | bytes[at + 2];
                area.y1 = bytes[at + 3] << 4 | bytes[at + 4] >> 4;
                area.y2 = (bytes[at + 4] & 0x0f) << 8 | bytes[at + 5];
                at += 6;
            } else if (command == 0x06 && at + 4 <= size) {
                area.fieldOffset[0] = bigEndian16(bytes + at);
                area.fieldOffset[1] = bigEndian16(bytes + at + 2);
                at += 4;
            } else {
                break; // 0x07 and unknown commands: what follows cannot be read
            }
        }
        if (next == sequence)
            break;
        sequence = next;
    }
    if (picture.stopDelay <= picture.startDelay)
        picture.stopDelay = -1;
    const int width = area.x2 - area.x1 + 1;
    const int height = area.y2 - area.y1 + 1;
    if (!picture.shown || width <= 0 || height <= 0 || width > 1920 || height > 1088)
        return picture;
    const QByteArray pixels = decodeFields(bytes, size, area);
    picture.image =
        blackOnWhite(pixels, width, height, inkColours(colours, palette, pixels, width, height));
    return picture;
}

GreyImage scaledUp(const GreyImage &image, int factor)
{
    GreyImage scaled;
    scaled.width = image.width * factor;
    scaled.height = image.height * factor;
    scaled.pixels = QByteArray(qsizetype(scaled.width) * scaled.height, 0);
    const auto *from = reinterpret_cast<const unsigned char *>(image.pixels.constData());
    for (int y = 0; y < scaled.height; ++y) {
        // Source position of the pixel's centre, in 1/factor steps, between two source pixels.
        const int sy =
            std::clamp((2 * y + 1 - factor) * 256 / (2 * factor), 0, (image.height - 1) * 256);
        const int y0 = sy / 256, y1 = std::min(y0 + 1, image.height - 1), fy = sy % 256;
        for (int x = 0; x < scaled.width; ++x) {
            const int sx =
                std::clamp((2 * x + 1 - factor) * 256 / (2 * factor), 0, (image.width - 1) * 256);
            const int x0 = sx / 256, x1 = std::min(x0 + 1, image.width - 1), fx = sx % 256;
            const int top =
                from[y0 * image.width + x0] * (256 - fx) + from[y0 * image.width + x1] * fx;
            const int bottom =
                from[y1 * image.width + x0] * (256 - fx) + from[y1 * image.width + x1] * fx;
            scaled.pixels[qsizetype(y) * scaled.width + x] =
                char((top * (256 - fy) + bottom * fy) >> 16);
        }
    }
    return scaled;
}
