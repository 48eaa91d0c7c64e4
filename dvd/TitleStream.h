#pragma once

#include "DvdTitleReader.h"
#include "PackRetimer.h"
#include "SubtitleEnds.h"

// The program stream that the converter reads for a title: its cells in order (DvdTitleReader),
// on one running clock (PackRetimer), each subpicture followed by its end (SubtitleEnds), and each
// declared stream announced at its head (streamAnnouncement).
class TitleStream
{
public:
    // How much of the title's start is looked through for its streams: well inside what the
    // converter reads before it settles on the streams.
    static constexpr int kHeadChunks = 4;

    TitleStream(SectorSource &source, const DvdTitle &title, int angle = 1);

    // Starts offset sectors into the title (see DvdTitleReader::startAt).
    void startAt(qint64 offset);
    // Ends the stream early once *stop is set (see DvdTitleReader::setStopFlag).
    void setStopFlag(const std::atomic<bool> *stop) { m_reader.setStopFlag(stop); }
    // The next part of the stream; empty at the title's end.
    QByteArray next();

    // How long the head's earliest packet (the sound that sounds at the first picture) starts
    // before the first picture, in 90 kHz ticks; 0 until the head has been given.
    int64_t lead() const { return m_lead; }
    const DvdTitleReader &reader() const { return m_reader; }

private:
    QByteArray nextRetimed();

    const DvdTitle &m_title;
    DvdTitleReader m_reader;
    PackRetimer m_retimer;
    SubtitleEnds m_subtitleEnds;
    bool m_headDone = false;
    bool m_ended = false; // the reader has given its last chunk
    int64_t m_lead = 0;
};
