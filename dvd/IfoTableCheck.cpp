/*
 * Loads a DVD information file into memory and follows its pointers down from the management
 * table, comparing the extent of each table with the file's size before ifoOpen may parse it.
 * openCheckedIfo picks the file, ifoTablesFit chooses the manager or title set walk by the
 * identifier at its start, and tableFits turns a sector pointer into a byte offset for the check
 * that suits the table's shape. The checks share one IfoBytes view and stop at the first extent
 * that does not fit. Order matters: a header is proved present before fields inside it are
 * dereferenced.
 */
#include "IfoTableCheck.h"

#include <dvdread/ifo_read.h>

#include <cstddef>
#include <optional>

namespace {

// Bytes in a DVD sector, the unit of both the management table's pointers and DVDFileSize.
constexpr qint64 kBlock = 2048;

// The information file's bytes, read big-endian; a field past the end reads as nothing.
class IfoBytes
{
public:
    explicit IfoBytes(const QByteArray &file) : m_file(file) {}

    qint64 size() const { return m_file.size(); }
    bool holds(qint64 offset, qint64 length) const
    {
        // Comparing with what is left after the offset avoids a sum that could overflow. In a file
        // of 100 bytes, offset 96 with length 4 fits and length 5 does not; offset 100 fits only
        // with length 0.
        return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
    }
    // The result has 32 bits, so a field may be four bytes at most. Callers dereference it
    // untested only where an earlier holds() covers the field.
    std::optional<quint32> field(qint64 offset, int bytes) const
    {
        if (!holds(offset, bytes))
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | quint8(m_file.at(offset + i));
        return value;
    }

private:
    // Only a reference: the array must outlive this view.
    const QByteArray &m_file;
};

// A table that starts with a count of entries and the offset of its last byte: the header, and
// then last_byte + 1 bytes from the table's start, must be in the file.
bool countedTableFits(const IfoBytes &ifo, qint64 start, qint64 headerSize)
{
    const auto lastByte = ifo.field(start + 4, 4);
    // A last byte of 99 means a table of 100 bytes. The sum is 32 bits wide, so 0xffffffff wraps
    // to 0 and is refused as shorter than the header. Success also tells callers that the header's
    // own fields can be read.
    return lastByte && *lastByte + 1 >= quint64(headerSize) && ifo.holds(start, *lastByte + 1);
}

// Checks one program chain at a byte offset: its fixed part, then the four tables it points at.
// Their offsets count from the chain's start, and 0 means the table is absent.
bool programChainFits(const IfoBytes &ifo, qint64 start)
{
    if (!ifo.holds(start, PGC_SIZE))
        return false;
    const quint32 programs = *ifo.field(start + offsetof(pgc_t, nr_of_programs), 1);
    const quint32 cells = *ifo.field(start + offsetof(pgc_t, nr_of_cells), 1);
    const quint32 commands = *ifo.field(start + offsetof(pgc_t, command_tbl_offset), 2);
    const quint32 programMap = *ifo.field(start + offsetof(pgc_t, program_map_offset), 2);
    const quint32 cellPlayback = *ifo.field(start + offsetof(pgc_t, cell_playback_offset), 2);
    const quint32 cellPosition = *ifo.field(start + offsetof(pgc_t, cell_position_offset), 2);
    if (commands != 0) {
        const qint64 table = start + commands;
        if (!ifo.holds(table, PGC_COMMAND_TBL_SIZE))
            return false;
        qint64 count = 0;
        // The command table starts with three 16-bit counts, for pre, post and cell commands,
        // which follow it in one run. Counts of 2, 1 and 3 need room for 6 commands.
        for (int i = 0; i < 3; ++i)
            count += *ifo.field(table + 2 * i, 2);
        if (!ifo.holds(table + PGC_COMMAND_TBL_SIZE, count * COMMAND_DATA_SIZE))
            return false;
    }
    // A program map has one byte per program, so the count is also its length. With no programs
    // the offset is not looked at.
    if (programMap != 0 && programs > 0 && !ifo.holds(start + programMap, programs))
        return false;
    if (cellPlayback != 0 && cells > 0 &&
        !ifo.holds(start + cellPlayback, cells * qint64(sizeof(cell_playback_t))))
        return false;
    return cellPosition == 0 || cells == 0 ||
           ifo.holds(start + cellPosition, cells * qint64(sizeof(cell_position_t)));
}

// A table of program chains: its search pointers, and each chain they point at.
bool chainTableFits(const IfoBytes &ifo, qint64 start)
{
    if (!countedTableFits(ifo, start, PGCIT_SIZE))
        return false;
    const quint32 count = *ifo.field(start, 2);
    if (!ifo.holds(start + PGCIT_SIZE, count * qint64(PGCI_SRP_SIZE)))
        return false;
    // Each search pointer holds its chain's offset in its last four bytes, counted from the start
    // of this table and not from the file's.
    for (quint32 i = 0; i < count; ++i) {
        const quint32 chain = *ifo.field(start + PGCIT_SIZE + i * PGCI_SRP_SIZE + 4, 4);
        if (!programChainFits(ifo, start + chain))
            return false;
    }
    return true;
}

// The menus: per language, a table of program chains.
bool menuTableFits(const IfoBytes &ifo, qint64 start)
{
    if (!countedTableFits(ifo, start, PGCI_UT_SIZE))
        return false;
    const quint32 count = *ifo.field(start, 2);
    if (!ifo.holds(start + PGCI_UT_SIZE, count * qint64(PGCI_LU_SIZE)))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        // A language unit's offset counts from the menu table, while the chains inside the unit
        // count from the unit itself, so the unit's start is passed on as the new base.
        const quint32 unit = *ifo.field(start + PGCI_UT_SIZE + i * PGCI_LU_SIZE + 4, 4);
        if (!chainTableFits(ifo, start + unit))
            return false;
    }
    return true;
}

// Checks the parental table, whose header, country list and level tables are each tested directly
// instead of through a last byte.
bool parentalTableFits(const IfoBytes &ifo, qint64 start)
{
    if (!ifo.holds(start, PTL_MAIT_SIZE))
        return false;
    const quint32 countries = *ifo.field(start, 2);
    const quint32 titleSets = *ifo.field(start + 2, 2);
    if (!ifo.holds(start + PTL_MAIT_SIZE, countries * qint64(PTL_MAIT_COUNTRY_SIZE)))
        return false;
    for (quint32 i = 0; i < countries; ++i) {
        const quint32 levels = *ifo.field(start + PTL_MAIT_SIZE + i * PTL_MAIT_COUNTRY_SIZE + 4, 2);
        // Each country has a row of levels per title set and one more for the video manager, so 3
        // title sets need 4 rows.
        if (!ifo.holds(start + levels, (titleSets + 1) * qint64(sizeof(pf_level_t))))
            return false;
    }
    return true;
}

// Checks the list of title set attributes: a header, 4-byte offsets from the table's start, and a
// fixed-size record at each offset.
bool attributeTableFits(const IfoBytes &ifo, qint64 start)
{
    if (!countedTableFits(ifo, start, VTS_ATRT_SIZE))
        return false;
    const quint32 count = *ifo.field(start, 2);
    if (!ifo.holds(start + VTS_ATRT_SIZE, count * 4))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        const quint32 entry = *ifo.field(start + VTS_ATRT_SIZE + i * 4, 4);
        if (!ifo.holds(start + entry, VTS_ATTRIBUTES_SIZE))
            return false;
    }
    return true;
}

// Checks the time maps, reached through 4-byte offsets from the table's start. A map with no
// entries passes if its header is in the file.
bool timeMapTableFits(const IfoBytes &ifo, qint64 start)
{
    if (!ifo.holds(start, VTS_TMAPT_SIZE))
        return false;
    const quint32 count = *ifo.field(start, 2);
    if (!ifo.holds(start + VTS_TMAPT_SIZE, count * 4))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        const qint64 map = start + *ifo.field(start + VTS_TMAPT_SIZE + i * 4, 4);
        // Nothing has yet shown that this map lies in the file, so the count is tested before use,
        // unlike the fields above.
        const auto entries = ifo.field(map + 2, 2);
        if (!entries || !ifo.holds(map + VTS_TMAP_SIZE, *entries * qint64(sizeof(map_ent_t))))
            return false;
    }
    return true;
}

// An address map has no count: its first field is the offset of its last byte. As in
// countedTableFits, 0xffffffff wraps to 0 and is refused.
bool addressMapFits(const IfoBytes &ifo, qint64 start)
{
    const auto lastByte = ifo.field(start, 4);
    return lastByte && *lastByte + 1 >= VOBU_ADMAP_SIZE && ifo.holds(start, *lastByte + 1);
}

// The table shapes that tableFits tells apart; tables that need only their stated length checked
// share Counted.
enum class Table
{
    Counted,
    Chains,
    Menus,
    Parental,
    Attributes,
    TimeMaps,
    AddressMap,
    Text
};

// Ties a pointer in the management table to the check for its target. headerSize is used only for
// Counted and stays 0 for the others.
struct TablePointer
{
    std::size_t field; // the sector of the table, in the file's management table
    Table table;
    qint64 headerSize = 0;
};

// Requires that the management table has been found to lie in the file, as the pointer is
// dereferenced untested. Sector 0 means the disc has no such table, which passes; sector 3 puts
// the table at byte 6144.
bool tableFits(const IfoBytes &ifo, const TablePointer &pointer)
{
    const quint32 sector = *ifo.field(qint64(pointer.field), 4);
    if (sector == 0)
        return true;
    const qint64 start = sector * kBlock;
    switch (pointer.table) {
    case Table::Counted:
        return countedTableFits(ifo, start, pointer.headerSize);
    case Table::Chains:
        return chainTableFits(ifo, start);
    case Table::Menus:
        return menuTableFits(ifo, start);
    case Table::Parental:
        return parentalTableFits(ifo, start);
    case Table::Attributes:
        return attributeTableFits(ifo, start);
    case Table::TimeMaps:
        return timeMapTableFits(ifo, start);
    case Table::AddressMap:
        return addressMapFits(ifo, start);
    case Table::Text:
        return ifo.holds(start, TXTDT_MGI_SIZE);
    }
    return false;
}

// Checks the video manager's file, starting with the management table that all later reads rely
// on.
bool managerFits(const IfoBytes &ifo)
{
    if (!ifo.holds(0, sizeof(vmgi_mat_t)))
        return false;
    // Unlike the pointers listed below, this one is a byte offset from the file's start, so it is
    // not multiplied by the sector size.
    const quint32 firstPlay = *ifo.field(offsetof(vmgi_mat_t, first_play_pgc), 4);
    if (firstPlay != 0 && !programChainFits(ifo, firstPlay))
        return false;
    const TablePointer tables[] = {
        {offsetof(vmgi_mat_t, tt_srpt), Table::Counted, TT_SRPT_SIZE},
        {offsetof(vmgi_mat_t, vmgm_pgci_ut), Table::Menus},
        {offsetof(vmgi_mat_t, ptl_mait), Table::Parental},
        {offsetof(vmgi_mat_t, vts_atrt), Table::Attributes},
        {offsetof(vmgi_mat_t, txtdt_mgi), Table::Text},
        {offsetof(vmgi_mat_t, vmgm_c_adt), Table::Counted, C_ADT_SIZE},
        {offsetof(vmgi_mat_t, vmgm_vobu_admap), Table::AddressMap},
    };
    for (const TablePointer &table : tables) {
        if (!tableFits(ifo, table))
            return false;
    }
    return true;
}

// Checks a title set's file in the same way; the menus and the titles have separate cell address
// tables and address maps.
bool titleSetFits(const IfoBytes &ifo)
{
    if (!ifo.holds(0, sizeof(vtsi_mat_t)))
        return false;
    const TablePointer tables[] = {
        {offsetof(vtsi_mat_t, vts_ptt_srpt), Table::Counted, VTS_PTT_SRPT_SIZE},
        {offsetof(vtsi_mat_t, vts_pgcit), Table::Chains},
        {offsetof(vtsi_mat_t, vtsm_pgci_ut), Table::Menus},
        {offsetof(vtsi_mat_t, vts_tmapt), Table::TimeMaps},
        {offsetof(vtsi_mat_t, vtsm_c_adt), Table::Counted, C_ADT_SIZE},
        {offsetof(vtsi_mat_t, vtsm_vobu_admap), Table::AddressMap},
        {offsetof(vtsi_mat_t, vts_c_adt), Table::Counted, C_ADT_SIZE},
        {offsetof(vtsi_mat_t, vts_vobu_admap), Table::AddressMap},
    };
    for (const TablePointer &table : tables) {
        if (!tableFits(ifo, table))
            return false;
    }
    return true;
}

// The whole file, or nothing when it is missing or a read fails.
std::optional<QByteArray> readWhole(dvd_reader_t *dvd, int titleSet, dvd_read_domain_t domain)
{
    dvd_file_t *file = DVDOpenFile(dvd, titleSet, domain);
    if (!file)
        return std::nullopt;
    QByteArray bytes(qsizetype(DVDFileSize(file)) * kBlock, Qt::Uninitialized);
    // A negative size is ruled out before reading, and a short read counts as failure, so
    // uninitialized bytes are never returned.
    const bool read =
        DVDFileSize(file) >= 0 &&
        DVDReadBytes(file, bytes.data(), size_t(bytes.size())) == ssize_t(bytes.size());
    DVDCloseFile(file);
    return read ? std::optional(bytes) : std::nullopt;
}

// Whether the file has a known identifier and is long enough for the management table that goes
// with it. A file cut shorter than that counts as not naming itself, which leads openCheckedIfo to
// the backup.
bool namesItself(const QByteArray &file)
{
    return (file.startsWith("DVDVIDEO-VMG") && file.size() >= qsizetype(sizeof(vmgi_mat_t))) ||
           (file.startsWith("DVDVIDEO-VTS") && file.size() >= qsizetype(sizeof(vtsi_mat_t)));
}

} // namespace

// The identifier alone selects the layout; a file with neither one, an empty file included, is
// refused.
bool ifoTablesFit(const QByteArray &file)
{
    const IfoBytes ifo(file);
    if (file.startsWith("DVDVIDEO-VMG"))
        return managerFits(ifo);
    if (file.startsWith("DVDVIDEO-VTS"))
        return titleSetFits(ifo);
    return false;
}

// Title set 0 stands for the video manager. The caller owns the handle returned and closes it with
// ifoClose.
ifo_handle_t *openCheckedIfo(dvd_reader_t *dvd, int titleSet)
{
    // libdvdread turns to the backup, having read nothing else, when the IFO cannot be read or
    // does not name itself; an IFO that does is read table by table and so must fit whole.
    const auto ifo = readWhole(dvd, titleSet, DVD_READ_INFO_FILE);
    // An IFO that names itself but does not fit ends the attempt here: the backup is not tried,
    // since ifoOpen would start with this IFO.
    if (ifo && namesItself(*ifo))
        return ifoTablesFit(*ifo) ? ifoOpen(dvd, titleSet) : nullptr;
    const auto backup = readWhole(dvd, titleSet, DVD_READ_INFO_BACKUP_FILE);
    return backup && ifoTablesFit(*backup) ? ifoOpen(dvd, titleSet) : nullptr;
}
