#pragma once

#include <QString>
#include <QStringList>

// The preset catalogue was written for an older build of the converter. These functions adapt
// its argument words to the converter that is installed, and only where that converter needs it.

// Splits a stored argument string at blanks; runs of blanks give no empty word.
QStringList splitArgumentWords(const QString &arguments);

// The words rewritten for a current FFmpeg, which has no libvo_aacenc: its own aac encoder,
// -mpv_flags for +mv0, yadif first in the filter chain for -deinterlace, and -rc-lookahead for
// libx264.
QStringList adaptArgumentWords(const QStringList &words);

// Whether the converter lists the encoder; each converter is asked once per process.
bool converterHasEncoder(const QString &converterPath, const QString &encoder);

// The words of a stored argument string as the installed converter needs them.
QStringList converterArgumentWords(const QString &converterPath, const QString &arguments);
