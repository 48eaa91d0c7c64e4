#pragma once

#include <QByteArray>

#include <cstdint>
#include <map>

// A cell's sound usually runs a little longer than its pictures. Where the next cell restarts its
// timestamps, a player starts that cell's pictures and sound together and drops what is left of
// the previous sound; the converter and the MP4 would instead lay every audio frame end to end,
// so that each cell's sound came later than its pictures by all the overhangs before it.
// This follows where each AC-3 track's frames end when laid end to end, and at a cell join cuts
// from the packs held back before it the frames that would sound past the next cell's start.
class AudioOverhang
{
public:
    // 90 kHz ticks of an AC-3 frame at 48 kHz (1,536 samples).
    static constexpr int64_t kFrameTicks = 2880;

    // Turns into padding the AC-3 frames of the packs (on the running clock) that would start
    // sounding, laid end to end after the frames passed on so far, more than half a frame past
    // join: the time at which the next cell's pictures start.
    void cutAt(QByteArray &packs, int64_t join);
    // Takes note of the frames of packs that are passed on to the converter.
    void passOn(const QByteArray &packs);

private:
    // Where the next frame of each AC-3 substream starts when the frames are laid end to end.
    std::map<int, int64_t> m_nextFrame;
};
