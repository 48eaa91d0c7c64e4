#pragma once

#include <QByteArray>

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_types.h>

// libdvdread 6.1 frees some tables twice, or frees pointers it never set, when a table of an
// information file points past the file's end. These checks walk every table it reads, so that
// a damaged or hostile file is refused before libdvdread ever reads it.

// Whether every table of the information file (VIDEO_TS.IFO or a title set's) lies within it.
bool ifoTablesFit(const QByteArray &file);

// libdvdread's ifoOpen, called only when the file it will read fits: the IFO, or its backup when
// the IFO cannot be read or is no information file at all. Null, like ifoOpen, when neither can be
// read safely.
ifo_handle_t *openCheckedIfo(dvd_reader_t *dvd, int titleSet);
