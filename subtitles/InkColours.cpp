#include "InkColours.h"

#include <algorithm>
#include <optional>

namespace {

// A colour lies inside the others when at most this share of the most exposed colour's contact
// with what lies around them (at first the transparent background and the picture's edge) is its
// own: an outline two pixels wide has about half its pixels on the outside, the letters in it none.
constexpr double kInsideShare = 0.25;

// The share of each colour's pixels that touch an outer colour or the edge; -1 for the outer
// colours and those no pixel has.
std::array<double, 4> exposure(const std::array<bool, 4> &outer, const QByteArray &pixels,
                               int width, int height)
{
    std::array<qint64, 4> count{};
    std::array<qint64, 4> touching{};
    const auto outerAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height ||
               outer[pixels.at(qsizetype(y) * width + x)];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int colour = pixels.at(qsizetype(y) * width + x);
            if (outer[colour])
                continue;
            ++count[colour];
            if (outerAt(x - 1, y) || outerAt(x + 1, y) || outerAt(x, y - 1) || outerAt(x, y + 1))
                ++touching[colour];
        }
    }
    std::array<double, 4> share{};
    for (int c = 0; c < 4; ++c)
        share[c] = count[c] > 0 ? double(touching[c]) / count[c] : -1;
    return share;
}

// The colours inside all others, peeled layer by layer from the outside (a box, an outline, the
// letters); none when no colour lies inside another.
std::optional<std::array<bool, 4>> innermostColours(const SubpictureColours &colours,
                                                    const QByteArray &pixels, int width, int height)
{
    std::array<bool, 4> outer{};
    for (int c = 0; c < 4; ++c)
        outer[c] = colours.alpha[c] == 0;
    std::optional<std::array<bool, 4>> innermost;
    for (int layer = 0; layer < 3; ++layer) {
        const std::array<double, 4> share = exposure(outer, pixels, width, height);
        const double most = *std::max_element(share.begin(), share.end());
        std::array<bool, 4> inside{};
        for (int c = 0; c < 4; ++c)
            inside[c] = share[c] >= 0 && share[c] <= most * kInsideShare;
        if (most <= 0 || std::find(inside.begin(), inside.end(), true) == inside.end())
            break;
        for (int c = 0; c < 4; ++c)
            outer[c] = outer[c] || (share[c] >= 0 && !inside[c]);
        innermost = inside;
    }
    return innermost;
}

std::array<bool, 4> brighterColours(const SubpictureColours &colours,
                                    const QList<uint32_t> &palette)
{
    std::array<int, 4> luma{};
    int darkest = 256;
    int brightest = -1;
    for (int c = 0; c < 4; ++c) {
        const int entry = colours.entry[c];
        luma[c] = palette.size() == 16 ? int(palette.at(entry) >> 16 & 0xff) : entry * 16;
        if (colours.alpha[c] == 0)
            continue;
        darkest = std::min(darkest, luma[c]);
        brightest = std::max(brightest, luma[c]);
    }
    const int threshold = (darkest + brightest + 1) / 2;
    std::array<bool, 4> ink{};
    for (int c = 0; c < 4; ++c)
        ink[c] = colours.alpha[c] > 0 && (brightest - darkest < 32 || luma[c] >= threshold);
    return ink;
}

} // namespace

std::array<bool, 4> inkColours(const SubpictureColours &colours, const QList<uint32_t> &palette,
                               const QByteArray &pixels, int width, int height)
{
    return innermostColours(colours, pixels, width, height)
        .value_or(brighterColours(colours, palette));
}
