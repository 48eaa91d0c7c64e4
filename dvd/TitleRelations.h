#pragma once

#include "DvdDisc.h"

// Finds how the disc's titles relate, from their cells' sector ranges (never from durations):
// duplicates, play-all titles and their episodes, scrambled copies. Takes the disc's
// navigationTitle as the film where it is long enough: it is never a copy.
void relateTitles(DvdDisc &disc);
