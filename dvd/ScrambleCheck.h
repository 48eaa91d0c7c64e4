#pragma once

#include "DvdDisc.h"
#include "DvdTitleReader.h"

#include <QString>

// Places spread over a title where its packs are looked at, and sectors read at each.
constexpr int kScrambleSamples = 8;
constexpr int kScrambleSampleSectors = 16;

// Whether a pack's PES header marks its payload as scrambled: the packs of a CSS-encrypted disc
// come so when libdvdread cannot decrypt them (libdvdcss clears the marks as it decrypts).
bool isScrambledPack(const unsigned char *sector);

// Whether packs of the title, of the cells of that angle, are scrambled, judged from a few short
// reads spread over it, the first at its start. Sectors that cannot be read are passed over.
bool titleIsScrambled(SectorSource &source, const DvdTitle &title, int angle = 1);

// Whether the disc in the drive at that device says that it is protected by CSS (its copyright
// information); false for any other source, or when the drive does not tell.
bool discSaysCss(const QString &source);

// Whether libdvdcss, which libdvdread loads to decrypt a disc, is there to be loaded.
bool libdvdcssInstalled();
