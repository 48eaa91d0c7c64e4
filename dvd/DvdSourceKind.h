#pragma once

#include "DvdStructureReader.h"

#include <QString>

// What a source path is (a DVD folder, an ISO image or a drive) and what libdvdread opens of it.
struct DvdSourceKind
{
    QString openPath;
    QString fallbackLabel; // the folder's or the image's name, for a disc without a label
    bool device = false;
    // An image shorter than the volume it describes: the bytes it holds and those it should.
    qint64 imageBytes = -1;
    qint64 volumeBytes = -1;
    QString error; // why the source is no DVD; "" when it is worth opening

    bool isCutImage() const { return imageBytes >= 0 && imageBytes < volumeBytes; }
};

DvdSourceKind classifySource(const QString &source);

// The source as the reader's messages name it: in quotes.
QString quotedSource(const QString &source);

// For an image cut short: the titles that reach past its end, and those whose title set's
// information file does, are set aside as unreadable ("cannot be read: the image ends at N MB");
// the others stay, as they read and convert. An image with no title left cannot be read.
void setAsideTitlesPastTheEnd(dvd_reader_s *dvd, const DvdSourceKind &kind, DvdReadResult &result);
