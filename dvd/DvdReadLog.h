#pragma once

#include <QString>

#include <dvdread/dvd_reader.h>

// Opens the DVD at path (a folder, an image or a device) through libdvdread, whose own notices
// (such as whether it found libdvdcss) go to the engine's trace output, silent unless turned on:
// the outcome of a read reaches the user otherwise. Null when it cannot be opened.
dvd_reader_t *openDvd(const QString &path);
