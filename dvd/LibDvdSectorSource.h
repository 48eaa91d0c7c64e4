#pragma once

#include "DvdTitleReader.h"

#include <QString>

struct dvd_reader_s;
struct dvd_file_s;

// A title set's title files (VTS_xx_1.VOB ...) read through libdvdread, from a DVD folder, an
// ISO image or a drive; libdvdread decrypts where the user has libdvdcss.
class LibDvdSectorSource final : public SectorSource
{
public:
    LibDvdSectorSource(const QString &source, int titleSet);
    ~LibDvdSectorSource() override;
    LibDvdSectorSource(const LibDvdSectorSource &) = delete;
    LibDvdSectorSource &operator=(const LibDvdSectorSource &) = delete;

    // Empty once the title files are open; otherwise why they are not.
    QString error() const { return m_error; }

    bool read(uint32_t sector, int count, unsigned char *buffer) override;
    qint64 sectorCount() const override;

private:
    dvd_reader_s *m_dvd = nullptr;
    dvd_file_s *m_file = nullptr;
    QString m_error;
};
