#pragma once

#include "DiscNavigation.h"
#include "DvdDisc.h"

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_types.h>

#include <map>

// The disc's navigation from its IFO files: the video manager's (vmg) and the title sets' (those
// in titleSets, keyed by number; the others are opened here). The buttons of menus come from the
// first navigation pack of each menu; no title's VOB is read.
DiscNavigation readDiscNavigation(dvd_reader_t *dvd, const ifo_handle_t &vmg,
                                  const std::map<int, const ifo_handle_t *> &titleSets,
                                  const DvdDisc &disc);

// Sets the disc's navigation title and relates its titles.
void findPlayerTitles(dvd_reader_t *dvd, const ifo_handle_t &vmg,
                      const std::map<int, const ifo_handle_t *> &titleSets, DvdDisc &disc);
