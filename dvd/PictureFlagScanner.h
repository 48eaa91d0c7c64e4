#pragma once

#include <QByteArray>

#include <cstdint>

// How a stretch of MPEG-2 video shows its pictures, from their picture coding extensions.
struct PictureFlagCounts
{
    int pictures = 0;
    // Progressive frames shown for three fields: the 3:2 pulldown of film left to the player
    // (soft telecine).
    int repeatedFields = 0;
};

// Reads the flags of the MPEG-2 pictures in a DVD program stream's video packs. Packs are fed in
// order, whole or in parts; the video may cut a picture's header across packs.
class PictureFlagScanner
{
public:
    void feed(const QByteArray &packs);
    // Video data from the packs' PES payloads, where the packs are read elsewhere.
    void feedVideo(const unsigned char *data, int size);

    const PictureFlagCounts &counts() const { return m_counts; }

private:
    void scanPack(const unsigned char *pack);

    PictureFlagCounts m_counts;
    QByteArray m_partialPack;
    uint32_t m_startCode = 0xffffffff; // the last four bytes of video data
    int m_extensionByte = -1;          // how far into a start code's extension, -1 outside one
    bool m_repeatFirstField = false;
};
