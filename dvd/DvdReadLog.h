#pragma once

#include <dvdread/dvd_reader.h>

// Passes libdvdread's own notices (such as whether it found libdvdcss) to the engine's trace
// output, which is silent unless turned on; the outcome of a read reaches the user otherwise.
extern const dvd_logger_cb kDvdReadLogger;
