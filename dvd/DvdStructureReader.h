#pragma once

#include "DvdDisc.h"

#include <QString>

// The outcome of reading a source's structure: the disc, or the reason it could not be read
// (one line that names the source).
struct DvdReadResult
{
    DvdDisc disc;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Reads the titles of a DVD source: a DVD folder (the folder that holds VIDEO_TS, or VIDEO_TS
// itself), a DVD ISO image file or an optical drive's device node.
class DvdStructureReader
{
public:
    virtual ~DvdStructureReader() = default;
    virtual DvdReadResult read(const QString &source) const = 0;
};

struct dvd_reader_s;

// The titles of a disc that libdvdread has open; source and fallbackLabel name it in errors and
// where it has no volume label.
DvdReadResult readOpenDvd(dvd_reader_s *dvd, const QString &source, const QString &fallbackLabel);

// The reader on libdvdread, which also reads discs that are not mounted.
class LibDvdStructureReader final : public DvdStructureReader
{
public:
    DvdReadResult read(const QString &source) const override;
};
