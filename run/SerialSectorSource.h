#pragma once

#include "DvdTitleReader.h"

#include <memory>
#include <mutex>

// The sectors of a title on an optical drive that several conversions read: one read at a time,
// so that the drive is never asked for two places at once.
class SerialSectorSource final : public SectorSource
{
public:
    SerialSectorSource(std::unique_ptr<SectorSource> sectors, std::mutex &drive)
        : m_sectors(std::move(sectors)), m_drive(drive)
    {
    }

    bool read(uint32_t sector, int count, unsigned char *buffer) override
    {
        std::lock_guard lock(m_drive);
        return m_sectors->read(sector, count, buffer);
    }
    qint64 sectorCount() const override { return m_sectors->sectorCount(); }

private:
    std::unique_ptr<SectorSource> m_sectors;
    std::mutex &m_drive;
};
