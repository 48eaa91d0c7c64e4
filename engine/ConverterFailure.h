#pragma once

#include "ShownText.h"

#include <QByteArray>
#include <QString>

// What the converter's output says went wrong: the error it printed, never a statistics or status
// line that happened to come last.
struct ConverterFailure
{
    QString cause; // "No space left on device", "Could not find tag for codec ..."; "" when none
    // The output could not be written to its end. FFmpeg still exits with 0 after some of these
    // ("Error writing trailer ... No space left on device"), so they fail a run whatever its
    // status.
    bool writeFailed = false;
    bool diskFull = false;
};

ConverterFailure failureFromOutput(const QByteArray &output);

// "The output folder <folder> is full (N MB free)", with the space free there now.
ShownText folderFullText(const QString &folder);
