#pragma once

#include "JobContext.h"

#include <QString>

// The cover of a converted title: a frame of it (or the user's picture) embedded in job.made
// and, with library naming, written beside the output as its poster through the same placement
// as the output; an existing poster is kept. What goes wrong is logged; the title stays as it is.
void addCover(JobContext &job, const TitleJob &title, const QString &output);
