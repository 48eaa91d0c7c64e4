#pragma once

#include <QByteArray>

#include <cstdint>
#include <map>

// Sound that hangs over a title's pictures: ahead of the first picture and past a cell's end.
// Ahead of the first picture, the converter would start the pictures late (the first repeated to
// fill the lead) and every chapter mark would come early: the sound is trimmed to the frame that
// sounds at the first picture, which the converter, on a clock that starts there, cuts to it
// (a copied track by the MP4's edit list).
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

    // A frame that ends this little past the first picture goes too: the next starts with it.
    static constexpr int64_t kLeadTolerance = 90;

    // Turns into padding the AC-3 frames of the title's first packs (the first unit) that end
    // sounding by firstPicture.
    void trimLead(QByteArray &packs, int64_t firstPicture);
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
