#pragma once

#include "DvdDisc.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <cstdint>

// Where a title set's sectors come from: the disc through libdvdread, or a stand-in in tests.
class SectorSource
{
public:
    virtual ~SectorSource() = default;
    // Reads count sectors of the title set's title files, from sector on, into buffer (count
    // times kDvdSectorSize bytes); false when they cannot be read.
    virtual bool read(uint32_t sector, int count, unsigned char *buffer) = 0;
    // How many sectors the title files hold; -1 when that is not known.
    virtual qint64 sectorCount() const { return -1; }
};

constexpr int kDvdSectorSize = 2048;

// Reads one title's cells of one angle in program-chain order, as the converter takes them in:
// a single MPEG program stream. A sector that stays unreadable after a few tries is skipped,
// with ever longer skips while the damage goes on, so that a scratch costs seconds, not hours.
// An interleaved cell is read unit by unit as its navigation packs lead from one of its
// interleaved units to the next, passing over the units of the other angles between them.
class DvdTitleReader
{
public:
    static constexpr int kChunkSectors = 64;
    static constexpr int kTries = 3;
    static constexpr int kLongestSkip = 1024;

    DvdTitleReader(SectorSource &source, const DvdTitle &title, int angle = 1);

    // Moves on to the sector that lies offset sectors into the title (its cells of the angle,
    // an interleaved cell counted from its first sector to its last).
    void startAt(qint64 offset);

    // The next part of the title, at most kChunkSectors sectors; empty at the title's end, or
    // once the stop flag is set.
    QByteArray next();

    // A flag set from another thread that ends the reading between two tries or skips.
    void setStopFlag(const std::atomic<bool> *stop) { m_stop = stop; }

    qint64 totalSectors() const { return m_total; }
    qint64 sectorsRead() const { return m_read; }
    qint64 sectorsSkipped() const { return m_skipped; }
    // Sectors of the title's cells past the end of the title files, which are not read at all.
    qint64 sectorsMissing() const { return m_missing; }

private:
    struct Span
    {
        uint32_t first;
        uint32_t last; // inclusive
        bool interleaved;
        int vobId;
        int cellId;
    };

    bool readWithTries(uint32_t sector, int count, unsigned char *buffer);
    // The last sector that the next read may take in: the span's, or the current unit's.
    uint32_t readLimit() const;
    void advance(uint32_t count);
    void skipDamage();
    // At a sector of an interleaved span outside any unit: reads it, and when it is the
    // navigation pack of one of the cell's units, takes that unit as the one to read; otherwise
    // moves past it.
    bool enterUnit(const Span &span);

    bool stopped() const { return m_stop && m_stop->load(); }

    SectorSource &m_source;
    const std::atomic<bool> *m_stop = nullptr;
    QList<Span> m_spans;
    qsizetype m_span = 0;
    uint32_t m_next = 0; // the next sector of the current span
    int m_skip = 1;      // how far the next failure skips
    bool m_inUnit = false;
    uint32_t m_unitLast = 0; // the current unit's last sector, inside the span
    qint64 m_nextUnit = 0;   // where the cell's next unit starts
    qint64 m_total = 0;
    qint64 m_read = 0;
    qint64 m_skipped = 0;
    qint64 m_missing = 0;
};
