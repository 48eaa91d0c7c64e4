/*
 * Translates fuzzer inputs between flat bytes and the structures that the fuzzers work on. The
 * byte layout is defined by nothing but the order and width of the calls: each writer must put its
 * fields just as the matching reader takes them, so a change to one needs the same change in the
 * other. The reader's position is the state that the nested read functions share, and a list is
 * stored as a count followed by its elements. Arguments are the exception, being plain text split
 * at line ends.
 */
#include "FuzzInputs.h"

#include <cstring>

namespace {

// Upper limits for list lengths. They keep a few input bytes from asking for huge structures, and
// the writers that cut their lists use the same values.
constexpr int kMaxCells = 16;
constexpr int kMaxTracks = 8;
constexpr int kMaxCommands = 64;
constexpr int kMaxChains = 32;

QList<NavCommand> readCommands(ByteReader &reader)
{
    // The remainder brings any byte into 0 to kMaxCommands: 64 stays 64, 65 gives 0 and 200 gives
    // 5. Once the input has run out the count reads as 0, so the list is empty.
    QList<NavCommand> commands(reader.take(1) % (kMaxCommands + 1));
    for (NavCommand &command : commands) {
        for (uint8_t &byte : command)
            byte = uint8_t(reader.take(1));
    }
    return commands;
}

void writeCommands(ByteWriter &writer, const QList<NavCommand> &commands)
{
    // Cut before the count is written, so that the count matches the commands that follow;
    // otherwise the reader would take the surplus for the next field. A count within the limit
    // also survives the reader's remainder unchanged.
    const qsizetype count = std::min<qsizetype>(commands.size(), kMaxCommands);
    writer.put(uint32_t(count), 1);
    for (qsizetype i = 0; i < count; ++i) {
        for (uint8_t byte : commands.at(i))
            writer.put(byte, 1);
    }
}

NavChain readChain(ByteReader &reader)
{
    NavChain chain;
    chain.pre = readCommands(reader);
    chain.post = readCommands(reader);
    chain.cell = readCommands(reader);
    // The number of cells is independent of the number of cell commands read above, so an entry
    // may refer to a command that the chain does not have.
    chain.cellCommands.resize(reader.take(1) % (kMaxCells + 1));
    for (int &command : chain.cellCommands)
        command = int(reader.take(1));
    // Chain numbers are taken as they come, 0 to 65535, without a check that such a chain exists.
    chain.nextChain = int(reader.take(2));
    chain.previousChain = int(reader.take(2));
    chain.upChain = int(reader.take(2));
    chain.menuId = int(reader.take(1));
    chain.buttons = readCommands(reader);
    chain.forcedSelect = int(reader.take(1));
    chain.forcedActivate = int(reader.take(1));
    return chain;
}

void writeChain(ByteWriter &writer, const NavChain &chain)
{
    writeCommands(writer, chain.pre);
    writeCommands(writer, chain.post);
    writeCommands(writer, chain.cell);
    const qsizetype cells = std::min<qsizetype>(chain.cellCommands.size(), kMaxCells);
    writer.put(uint32_t(cells), 1);
    for (qsizetype i = 0; i < cells; ++i)
        writer.put(uint32_t(chain.cellCommands.at(i)), 1);
    writer.put(uint32_t(chain.nextChain), 2);
    writer.put(uint32_t(chain.previousChain), 2);
    writer.put(uint32_t(chain.upChain), 2);
    writer.put(uint32_t(chain.menuId), 1);
    writeCommands(writer, chain.buttons);
    writer.put(uint32_t(chain.forcedSelect), 1);
    writer.put(uint32_t(chain.forcedActivate), 1);
}

QList<NavChain> readChains(ByteReader &reader)
{
    QList<NavChain> chains(reader.take(1) % (kMaxChains + 1));
    for (NavChain &chain : chains)
        chain = readChain(reader);
    return chains;
}

void writeChains(ByteWriter &writer, const QList<NavChain> &chains)
{
    // The same limit as in readChains, so that a written list reads back with its full count.
    const qsizetype count = std::min<qsizetype>(chains.size(), kMaxChains);
    writer.put(uint32_t(count), 1);
    for (qsizetype i = 0; i < count; ++i)
        writeChain(writer, chains.at(i));
}

} // namespace

uint32_t ByteReader::take(int bytes)
{
    uint32_t value = 0;
    // Bytes 01 02 give 258. With only 01 left, two bytes give 256, because the missing one counts
    // as zero at the low end. Four bytes are the most that the value can hold.
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | (m_at < m_size ? m_data[m_at++] : 0);
    return value;
}

QByteArray ByteReader::takeBytes(qsizetype count)
{
    const qsizetype available = std::min<qsizetype>(count, qsizetype(left()));
    QByteArray bytes(reinterpret_cast<const char *>(m_data + m_at), available);
    // Moves on by the bytes really there, not by count, so the position never passes the end and
    // left() cannot wrap around. With 4 bytes left and a count of 10, the result is those 4 and
    // six zeros.
    m_at += size_t(available);
    bytes.resize(count, '\0');
    return bytes;
}

QByteArray ByteReader::rest()
{
    const QByteArray bytes(reinterpret_cast<const char *>(m_data + m_at), qsizetype(left()));
    // Uses up the input: whatever is read afterwards gets zeros, so this belongs after the last
    // other field.
    m_at = m_size;
    return bytes;
}

void ByteWriter::put(uint32_t value, int bytes)
{
    // The highest byte goes first, to match take(). Only the low bytes of the value are kept:
    // 0x12345 put into two bytes is stored as 23 45.
    for (int i = bytes - 1; i >= 0; --i)
        m_bytes.append(char(value >> (8 * i)));
}

TitleInput readTitleInput(ByteReader &reader)
{
    TitleInput input;
    input.angle = int(reader.take(1));
    input.start = reader.take(2);
    input.title.cells.resize(reader.take(1) % (kMaxCells + 1));
    for (DvdCell &cell : input.title.cells) {
        // Nothing relates the two sector numbers, so a cell may end before it starts or lie beyond
        // the sectors supplied.
        cell.firstSector = reader.take(4);
        cell.lastSector = reader.take(4);
        const uint32_t flags = reader.take(1);
        // The top bit is the interleaving and the low four bits are the angle, 0 to 15; the other
        // bits are ignored. 0x83 is an interleaved cell of angle 3.
        cell.interleaved = flags & 0x80;
        cell.angle = int(flags & 0x0f);
        cell.vobId = int(reader.take(2));
        cell.cellId = int(reader.take(1));
    }
    input.title.audio.resize(reader.take(1) % (kMaxTracks + 1));
    const char *codecs[] = {"ac3", "mp2", "lpcm", "dts", "unknown"};
    for (DvdAudioTrack &track : input.title.audio) {
        // Any byte selects a codec: 7 leaves 2, which is lpcm. The order of the names is part of
        // the layout and must equal that of the list in writeTitleInput.
        track.codec = QString::fromLatin1(codecs[reader.take(1) % std::size(codecs)]);
        track.channels = int(reader.take(1));
        track.streamId = int(reader.take(1));
    }
    input.title.subtitles.resize(reader.take(1) % (kMaxTracks + 1));
    for (DvdSubtitleTrack &track : input.title.subtitles)
        track.streamId = int(reader.take(1));
    input.sectors = reader.rest();
    return input;
}

bool InputSectors::read(uint32_t sector, int count, unsigned char *buffer)
{
    // Widened before multiplying, since a large 32-bit sector number times the sector size does
    // not fit in 32 bits.
    const qint64 from = qint64(sector) * kDvdSectorSize;
    const qint64 length = qint64(count) * kDvdSectorSize;
    // All or nothing: a range that runs even partly past the end fails and leaves the buffer
    // untouched. Refusing counts below 1 also keeps a negative length from becoming a huge size_t.
    if (count <= 0 || from + length > m_sectors.size())
        return false;
    std::memcpy(buffer, m_sectors.constData() + from, size_t(length));
    return true;
}

QByteArray writeTitleInput(const TitleInput &input)
{
    ByteWriter writer;
    writer.put(uint32_t(input.angle), 1);
    writer.put(uint32_t(input.start), 2);
    writer.put(uint32_t(input.title.cells.size()), 1);
    for (const DvdCell &cell : input.title.cells) {
        writer.put(cell.firstSector, 4);
        writer.put(cell.lastSector, 4);
        // The mask keeps the angle out of the interleaving bit.
        writer.put((cell.interleaved ? 0x80 : 0) | uint32_t(cell.angle & 0x0f), 1);
        writer.put(uint32_t(cell.vobId), 2);
        writer.put(uint32_t(cell.cellId), 1);
    }
    const QStringList codecs = {"ac3", "mp2", "lpcm", "dts", "unknown"};
    writer.put(uint32_t(input.title.audio.size()), 1);
    for (const DvdAudioTrack &track : input.title.audio) {
        // A codec name that is not in the list has index -1, which is raised to 0 and so written
        // as ac3.
        writer.put(uint32_t(std::max<qsizetype>(codecs.indexOf(track.codec), 0)), 1);
        writer.put(uint32_t(track.channels), 1);
        writer.put(uint32_t(track.streamId), 1);
    }
    writer.put(uint32_t(input.title.subtitles.size()), 1);
    for (const DvdSubtitleTrack &track : input.title.subtitles)
        writer.put(uint32_t(track.streamId), 1);
    writer.append(input.sectors);
    return writer.bytes();
}

NavigationInput readNavigationInput(ByteReader &reader)
{
    NavigationInput input;
    input.filmSeconds = reader.take(2);
    // Only the lowest bit decides: an odd byte is followed by a first-play chain, an even one by
    // the manager menus at once.
    if (reader.take(1) & 1)
        input.navigation.firstPlay = readChain(reader);
    input.navigation.managerMenus = readChains(reader);
    input.navigation.titleSets.resize(reader.take(1) % (kMaxChains + 1));
    for (NavTitleSet &set : input.navigation.titleSets) {
        set.menus = readChains(reader);
        set.chains = readChains(reader);
        set.partChains.resize(reader.take(1) % (kMaxChains + 1));
        for (QList<int> &parts : set.partChains) {
            parts.resize(reader.take(1) % (kMaxChains + 1));
            for (int &chain : parts)
                chain = int(reader.take(2));
        }
    }
    // The count is the whole byte, without a remainder, so up to 255 titles are read.
    input.navigation.titles.resize(reader.take(1));
    for (NavTitle &title : input.navigation.titles) {
        // Neither number is checked against the title sets read above, so a title may point to a
        // set that is not there.
        title.titleSet = int(reader.take(1));
        title.titleInSet = int(reader.take(1));
        title.seconds = reader.take(2);
    }
    return input;
}

QByteArray writeNavigationInput(const NavigationInput &input)
{
    ByteWriter writer;
    // The fraction is lost: 5400.7 seconds are stored as 5400.
    writer.put(uint32_t(input.filmSeconds), 2);
    writer.put(input.navigation.firstPlay ? 1 : 0, 1);
    if (input.navigation.firstPlay)
        writeChain(writer, *input.navigation.firstPlay);
    writeChains(writer, input.navigation.managerMenus);
    const qsizetype sets = std::min<qsizetype>(input.navigation.titleSets.size(), kMaxChains);
    writer.put(uint32_t(sets), 1);
    for (qsizetype i = 0; i < sets; ++i) {
        const NavTitleSet &set = input.navigation.titleSets.at(i);
        writeChains(writer, set.menus);
        writeChains(writer, set.chains);
        const qsizetype titles = std::min<qsizetype>(set.partChains.size(), kMaxChains);
        writer.put(uint32_t(titles), 1);
        for (qsizetype t = 0; t < titles; ++t) {
            const QList<int> &parts = set.partChains.at(t);
            const qsizetype count = std::min<qsizetype>(parts.size(), kMaxChains);
            writer.put(uint32_t(count), 1);
            for (qsizetype p = 0; p < count; ++p)
                writer.put(uint32_t(parts.at(p)), 2);
        }
    }
    // 255 is the most that the one-byte count can express.
    const qsizetype titles = std::min<qsizetype>(input.navigation.titles.size(), 255);
    writer.put(uint32_t(titles), 1);
    for (qsizetype i = 0; i < titles; ++i) {
        const NavTitle &title = input.navigation.titles.at(i);
        writer.put(uint32_t(title.titleSet), 1);
        writer.put(uint32_t(title.titleInSet), 1);
        writer.put(uint32_t(title.seconds), 2);
    }
    return writer.bytes();
}

QStringList readArguments(const QByteArray &input)
{
    // Empty lines are kept as empty arguments, and empty input gives one empty argument rather
    // than none. Bytes that are not valid UTF-8 become replacement characters.
    return QString::fromUtf8(input).split(QLatin1Char('\n'));
}

QByteArray writeArguments(const QStringList &arguments)
{
    // An argument that itself contains a line end reads back as two.
    return arguments.join(QLatin1Char('\n')).toUtf8();
}

const QStringList &templateInfoFiles()
{
    // The order decides which input bytes go into which file, so changing it gives existing inputs
    // another meaning. The names must end in a three-letter extension, which the structure fuzzer
    // replaces by BUP to find the backup.
    static const QStringList files = {QStringLiteral("VIDEO_TS.IFO"),
                                      QStringLiteral("VTS_01_0.IFO"),
                                      QStringLiteral("VTS_02_0.IFO")};
    return files;
}
