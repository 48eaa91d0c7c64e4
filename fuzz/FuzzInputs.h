#pragma once

#include "DiscNavigation.h"
#include "DvdDisc.h"
#include "DvdTitleReader.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// The layouts of the fuzzers' inputs, read by the fuzzers and written by the seed maker. Every
// read takes what bytes there are and gives zeros past the end, so any input reads.

class ByteReader
{
public:
    ByteReader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    uint32_t take(int bytes); // big-endian
    QByteArray takeBytes(qsizetype count);
    QByteArray rest();
    size_t left() const { return m_size - m_at; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

class ByteWriter
{
public:
    void put(uint32_t value, int bytes);
    void append(const QByteArray &bytes) { m_bytes += bytes; }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A title's cells and tracks, the angle and start to read it at, and the sectors of its title
// set from sector 0 on.
struct TitleInput
{
    DvdTitle title;
    int angle = 1;
    qint64 start = 0;
    QByteArray sectors;
};
TitleInput readTitleInput(ByteReader &reader);

// The sectors of a title input; those past its end cannot be read, as on a damaged disc.
class InputSectors final : public SectorSource
{
public:
    explicit InputSectors(const QByteArray &sectors) : m_sectors(sectors) {}

    bool read(uint32_t sector, int count, unsigned char *buffer) override;
    qint64 sectorCount() const override { return m_sectors.size() / kDvdSectorSize; }

private:
    const QByteArray &m_sectors;
};
QByteArray writeTitleInput(const TitleInput &input);

// The disc's navigation and the length of the film to look for.
struct NavigationInput
{
    DiscNavigation navigation;
    double filmSeconds = 0;
};
NavigationInput readNavigationInput(ByteReader &reader);
QByteArray writeNavigationInput(const NavigationInput &input);

// Command-line arguments, one a line.
QStringList readArguments(const QByteArray &input);
QByteArray writeArguments(const QStringList &arguments);

// The information files of the template disc image that the DVD structure fuzzer fills from its
// input, one after the other, each to its size in the image; the BUP beside each gets the same.
const QStringList &templateInfoFiles();
