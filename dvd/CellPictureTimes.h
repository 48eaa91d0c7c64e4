#pragma once

#include "DvdDisc.h"
#include "DvdTitleReader.h"

// A cell's playing time in the IFO is often rounded up over the sound that outlasts its pictures
// (by a picture or more where the cell is short), and the title's chapter marks, summed from
// those times, drift later cell after cell. A player shows each cell's pictures one after
// another, so a chapter starts after the pictures of the cells before it: the title with each
// cell's time taken from its pictures (its first navigation pack and the pictures of its last
// unit, two short reads a cell), and its chapter starts and length summed from them. A cell that
// cannot be read so, or whose pictures disagree with the IFO by a second or more, keeps the IFO's
// time.
DvdTitle withPictureTimes(const DvdTitle &title, SectorSource &source, int angle = 1);
