#pragma once

#include "DvdDisc.h"
#include "TitleOutput.h"
#include "TitleStream.h"

#include <QFile>
#include <QString>

// The files a conversion of an authored title reads, as the engine makes them for the converter:
// the title's stream, read through its cells, and its chapter list.

inline bool writeTitleStream(TitleStream &stream, const QString &path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (QByteArray chunk; !(chunk = stream.next()).isEmpty();) {
        if (out.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

inline bool writeChapterList(const DvdTitle &title, const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(chapterMetadata(title.chapterStarts, title.seconds)) >= 0;
}
