#include "InkColours.h"

#include <algorithm>

namespace {

// A colour lies inside the others when at most this share of the most exposed colour's contact
// with the transparent background (or the picture's edge) is its own: an outline two pixels wide
// has about half its pixels on the background, the letters in it none.
constexpr double kInsideShare = 0.25;

// The share of each shown colour's pixels that touch a transparent one or the edge.
std::array<double, 4> exposure(const SubpictureColours &colours, const QByteArray &pixels,
                               int width, int height)
{
    std::array<qint64, 4> count{};
    std::array<qint64, 4> touching{};
    const auto transparentAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height ||
               colours.alpha[pixels.at(qsizetype(y) * width + x)] == 0;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int colour = pixels.at(qsizetype(y) * width + x);
            if (colours.alpha[colour] == 0)
                continue;
            ++count[colour];
            if (transparentAt(x - 1, y) || transparentAt(x + 1, y) || transparentAt(x, y - 1) ||
                transparentAt(x, y + 1))
                ++touching[colour];
        }
    }
    std::array<double, 4> share{};
    for (int c = 0; c < 4; ++c)
        share[c] = count[c] > 0 ? double(touching[c]) / count[c] : -1;
    return share;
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
    const std::array<double, 4> share = exposure(colours, pixels, width, height);
    const double most = *std::max_element(share.begin(), share.end());
    std::array<bool, 4> inside{};
    for (int c = 0; c < 4; ++c)
        inside[c] = share[c] >= 0 && share[c] <= most * kInsideShare;
    if (most > 0 && std::find(inside.begin(), inside.end(), true) != inside.end())
        return inside;
    return brighterColours(colours, palette);
}
