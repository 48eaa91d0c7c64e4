#pragma once

#include "DvdDisc.h"

#include <QString>

// Where a span of a title set's sectors lies in a DVD folder's title files.
struct DvdFileSpan
{
    QString path; // "" when the source is not a folder or the file is missing
    qint64 offset = 0;
    qint64 length = 0; // up to the end of that file at most
};

// The VIDEO_TS folder of a DVD folder source (the folder itself, or its child of that name in
// any case); "" when the source is not such a folder.
QString videoTsFolder(const QString &source);

// The title file (VTS_xx_y.VOB) of a DVD folder source that holds the title's first cell, and
// the cell's bytes in it. Title files of a set follow one another as one run of sectors.
DvdFileSpan firstCellSpan(const DvdDisc &disc, const DvdTitle &title);
