#pragma once

#include "DvdDisc.h"

#include <QByteArray>

// The converter learns a program stream's streams from its first seconds; a subtitle or
// commentary track whose first packet comes later would be missing from the output. These packs
// go ahead of a title's stream and announce each audio and subtitle stream that the IFO declares
// but that head (the title's first packs) does not hold: a silent audio frame or an empty
// subpicture, at the time of the first picture. DTS tracks are not announced.
QByteArray streamAnnouncement(const DvdTitle &title, const QByteArray &head);

// Whether streamAnnouncement announces the track's stream when the head does not hold it.
bool isAnnounced(const DvdAudioTrack &track);

// One AC-3 frame of silence at 48 kHz with the channels (1 to 6, 6 with the LFE channel).
QByteArray silentAc3Frame(int channels);
