#pragma once

#include "AudioOverhang.h"
#include "PictureFlagScanner.h"

#include <QByteArray>

#include <cstdint>

// Puts the packs of a DVD title, read cell after cell, onto one running clock, as a player does
// at cell boundaries. Where a cell's timestamps do not go on from the previous cell's (its
// chapters were encoded separately, each from zero), the SCR, PTS and DTS of its packs are moved
// so that its pictures start where the previous cell's pictures ended, and the previous cell's
// sound that would outlast its pictures is cut (AudioOverhang). A gap inside a cell (sectors
// skipped over damage) keeps its length. Bytes that are not a DVD pack pass unchanged.
// Each unit is held back until the next navigation pack tells whether a new cell starts there.
class PackRetimer
{
public:
    // The packs retimed, up to the last navigation pack among them; a trailing part of a pack is
    // passed on as it is.
    QByteArray retime(QByteArray packs);
    // What is still held back, at the end of the title.
    QByteArray flush();
    // Where the pictures retimed since the clock was last joined end, on the running clock; -1
    // when that is not known.
    int64_t picturesEnd() const { return videoEnd(); }
    // Where the title's first unit starts, on the disc's clock; -1 before its navigation pack.
    int64_t firstPicture() const { return m_started ? m_firstPicture : -1; }

private:
    // The first unit's sound trimmed to its pictures, once.
    void trimLead();
    void retimePack(unsigned char *pack);
    // At a navigation pack: whether its unit continues the clock, and the offset for it if not.
    // Returns true where the clock is joined after an earlier unit.
    bool followNavigationPack(const unsigned char *pack);
    // Counts the pictures in video data and takes the frame rate from its sequence headers.
    void readVideo(const unsigned char *payload, int size);
    // Where the pictures read so far end on the running clock; -1 when not known.
    int64_t videoEnd() const;

    bool m_started = false;
    int64_t m_offset = 0;       // added to every timestamp, in 90 kHz ticks
    int64_t m_unitEnd = 0;      // where the previous unit's presentation ended, on the disc's clock
    uint32_t m_cell = 0;        // VOB and cell number of the previous unit
    int64_t m_runStart = 0;     // the first picture since the clock was last joined, running clock
    int64_t m_pictures = 0;     // pictures since then
    PictureFlagScanner m_flags; // soft telecine shows some pictures for three fields
    int64_t m_joinRepeats = 0;  // of m_flags' count, those before the clock was last joined
    int64_t m_lastPicture = -1; // the latest picture time given by a PTS, running clock
    int64_t m_framePeriod = 0;  // from the video's sequence header, 0 until one is seen
    uint32_t m_startCode = 0xffffffff; // the last four bytes of video data
    int m_frameRateIn = 0;             // bytes until the frame rate of a sequence header
    int64_t m_firstPicture = 0;        // the title's, where its first unit starts
    bool m_leadTrimmed = false;
    QByteArray m_held; // the current unit's packs, retimed
    AudioOverhang m_overhang;
};
