#include "DvdStructureReader.h"

#include "DvdReadLog.h"
#include "DvdSourceKind.h"
#include "IfoTableCheck.h"
#include "LibDvdNavigation.h"

#include <QCoreApplication>

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>

#include <iterator>
#include <map>
#include <memory>

namespace {

struct DvdCloser
{
    void operator()(dvd_reader_t *dvd) const { DVDClose(dvd); }
};
struct IfoCloser
{
    void operator()(ifo_handle_t *ifo) const { ifoClose(ifo); }
};
using DvdHandle = std::unique_ptr<dvd_reader_t, DvdCloser>;
using IfoHandle = std::unique_ptr<ifo_handle_t, IfoCloser>;

int fromBcd(uint8_t value)
{
    return (value >> 4) * 10 + (value & 0x0f);
}

double framesPerSecond(const dvd_time_t &time)
{
    switch (time.frame_u >> 6) {
    case 1:
        return 25.0;
    case 3:
        return 30000.0 / 1001.0;
    default:
        return 0;
    }
}

// The IFO's times count seconds and frames, and on NTSC discs 30 frames to each of its seconds:
// those run 0.1 % slow, as 30 pictures last 1.001 s. Counted back into frames they are exact.
double toSeconds(const dvd_time_t &time)
{
    const int seconds =
        fromBcd(time.hour) * 3600 + fromBcd(time.minute) * 60 + fromBcd(time.second);
    const int frames = fromBcd(time.frame_u & 0x3f);
    switch (time.frame_u >> 6) {
    case 1:
        return seconds + frames / 25.0;
    case 3:
        return (seconds * 30.0 + frames) * 1001.0 / 30000.0;
    default:
        return seconds;
    }
}

QString languageCode(uint16_t code)
{
    const char first = char(code >> 8);
    const char second = char(code & 0xff);
    if (!QChar::isLetter(uchar(first)) || !QChar::isLetter(uchar(second)))
        return QString();
    return QString(QChar(uchar(first))).append(QChar(uchar(second))).toLower();
}

DvdAudioTrack audioTrack(const audio_attr_t &attr, int stream)
{
    DvdAudioTrack track;
    track.language = attr.lang_type == 1 ? languageCode(attr.lang_code) : QString();
    track.channels = attr.channels + 1;
    switch (attr.audio_format) {
    case 0:
        track.codec = QStringLiteral("ac3");
        track.streamId = 0x80 + stream;
        break;
    case 2:
    case 3:
        track.codec = QStringLiteral("mp2");
        track.streamId = 0x1c0 + stream;
        break;
    case 4:
        track.codec = QStringLiteral("lpcm");
        track.streamId = 0xa0 + stream;
        break;
    case 6:
        track.codec = QStringLiteral("dts");
        track.streamId = 0x88 + stream;
        break;
    default:
        track.codec = QStringLiteral("unknown");
        track.streamId = 0x80 + stream;
        break;
    }
    return track;
}

// The title set's attributes that every title of it shares.
void readTitleSetAttributes(const vtsi_mat_t &mat, const pgc_t &pgc, DvdTitle &title)
{
    const video_attr_t &video = mat.vts_video_attr;
    const bool pal = video.video_format == 1;
    title.standard = pal ? QStringLiteral("PAL") : QStringLiteral("NTSC");
    title.aspect = video.display_aspect_ratio == 3 ? QStringLiteral("16:9") : QStringLiteral("4:3");
    title.fps = framesPerSecond(pgc.playback_time);
    if (title.fps == 0)
        title.fps = pal ? 25.0 : 30000.0 / 1001.0;
    static constexpr int kWidths[] = {720, 704, 352, 352};
    title.width = kWidths[video.picture_size];
    title.height = (pal ? 576 : 480) / (video.picture_size == 3 ? 2 : 1);

    for (int i = 0; i < mat.nr_of_vts_audio_streams && i < 8; ++i) {
        if (pgc.audio_control[i] & 0x8000)
            title.audio.append(audioTrack(mat.vts_audio_attr[i], (pgc.audio_control[i] >> 8) & 7));
    }
    const bool wide = title.aspect == QStringLiteral("16:9");
    for (int i = 0; i < mat.nr_of_vts_subp_streams && i < 32; ++i) {
        const uint32_t control = pgc.subp_control[i];
        if (!(control & 0x80000000u))
            continue;
        const subp_attr_t &attr = mat.vts_subp_attr[i];
        DvdSubtitleTrack track;
        track.language = attr.type == 1 ? languageCode(attr.lang_code) : QString();
        track.streamId = 0x20 + int((control >> (wide ? 16 : 24)) & 0x1f);
        title.subtitles.append(track);
    }
    // Read entry by entry: pgc_t is packed, so a reference to its palette binds to a temporary
    // copy, and std::begin and std::end would each point into a copy of their own.
    title.palette.clear();
    for (int i = 0; i < 16; ++i)
        title.palette.append(pgc.palette[i]);
}

const pgc_t *programChain(const ifo_handle_t &vts, int pgcn)
{
    const pgcit_t *table = vts.vts_pgcit;
    if (!table || pgcn < 1 || pgcn > table->nr_of_pgci_srp)
        return nullptr;
    return table->pgci_srp[pgcn - 1].pgc;
}

// Whether the cell counts toward playback time: every cell but the other angles of an angle block.
bool playsOnFirstAngle(const cell_playback_t &cell)
{
    return cell.block_type != BLOCK_TYPE_ANGLE_BLOCK || cell.block_mode == BLOCK_MODE_FIRST_CELL;
}

// Playback time of the first cellCount cells of a program chain.
double playbackBefore(const pgc_t &pgc, int cellCount)
{
    double seconds = 0;
    for (int c = 0; c < cellCount; ++c) {
        if (playsOnFirstAngle(pgc.cell_playback[c]))
            seconds += toSeconds(pgc.cell_playback[c].playback_time);
    }
    return seconds;
}

// Fills the title's cells, duration and chapters from its program chains; otherwise returns why
// the title cannot be read.
QString readTitleTimes(const ifo_handle_t &vts, const ttu_t &parts, DvdTitle &title)
{
    const QString broken = QStringLiteral("title set %1 cannot be read").arg(title.titleSet);
    if (parts.nr_of_ptts < 1)
        return QStringLiteral("title %1 has no chapters").arg(title.number);
    std::map<int, double> chainStart; // program chain number -> its start in the title
    double total = 0;
    for (int k = 0; k < parts.nr_of_ptts; ++k) {
        const int pgcn = parts.ptt[k].pgcn;
        if (chainStart.count(pgcn))
            continue;
        const pgc_t *pgc = programChain(vts, pgcn);
        if (!pgc)
            return broken;
        if (pgc->nr_of_cells == 0 || !pgc->cell_playback || !pgc->cell_position)
            return QStringLiteral("title %1 has an empty program chain").arg(title.number);
        chainStart[pgcn] = total;
        int angle = 0;
        for (int c = 0; c < pgc->nr_of_cells; ++c) {
            const cell_playback_t &cell = pgc->cell_playback[c];
            if (cell.block_type == BLOCK_TYPE_ANGLE_BLOCK)
                angle = cell.block_mode == BLOCK_MODE_FIRST_CELL ? 1 : angle + 1;
            else
                angle = 0;
            const cell_position_t &position = pgc->cell_position[c];
            title.cells.append({pgcn, cell.first_sector, cell.last_sector,
                                toSeconds(cell.playback_time), angle, bool(cell.interleaved),
                                position.vob_id_nr, position.cell_nr});
        }
        total += playbackBefore(*pgc, pgc->nr_of_cells);
    }
    title.seconds = total;

    for (int k = 0; k < parts.nr_of_ptts; ++k) {
        const pgc_t *pgc = programChain(vts, parts.ptt[k].pgcn);
        const int program = parts.ptt[k].pgn;
        if (!pgc->program_map || program < 1 || program > pgc->nr_of_programs)
            return broken;
        const int firstCell = pgc->program_map[program - 1];
        if (firstCell < 1 || firstCell > pgc->nr_of_cells)
            return broken;
        const double start = chainStart[parts.ptt[k].pgcn] + playbackBefore(*pgc, firstCell - 1);
        title.chapterStarts.append(start);
    }
    return QString();
}

// Reads one title from its title set; otherwise returns why it cannot be read.
QString readTitle(const ifo_handle_t *vts, DvdTitle &title)
{
    if (!vts || !vts->vtsi_mat || !vts->vts_ptt_srpt || title.titleInSet < 1 ||
        title.titleInSet > vts->vts_ptt_srpt->nr_of_srpts)
        return QStringLiteral("title set %1 cannot be read").arg(title.titleSet);
    const ttu_t &parts = vts->vts_ptt_srpt->title[title.titleInSet - 1];
    const QString cause = readTitleTimes(*vts, parts, title);
    if (cause.isEmpty())
        readTitleSetAttributes(*vts->vtsi_mat, *programChain(*vts, parts.ptt[0].pgcn), title);
    return cause;
}

// The volume label: UDF first, ISO 9660 where a disc has no UDF volume.
QString volumeLabel(dvd_reader_t *dvd)
{
    char label[33] = {};
    unsigned char setId[128];
    if (DVDUDFVolumeInfo(dvd, label, sizeof label, setId, sizeof setId) == 0 && label[0])
        return QString::fromLatin1(label).trimmed();
    if (DVDISOVolumeInfo(dvd, label, sizeof label, setId, sizeof setId) == 0 && label[0])
        return QString::fromLatin1(label).trimmed();
    return QString();
}

// A digest of the information files, which hold the title layout; empty when one cannot be read.
QString fingerprintOf(dvd_reader_t *dvd)
{
    unsigned char digest[16] = {};
    if (DVDDiscID(dvd, digest) != 0)
        return QString();
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(digest), sizeof digest).toHex());
}

} // namespace

DvdReadResult LibDvdStructureReader::read(const QString &source) const
{
    const DvdSourceKind kind = classifySource(source);
    DvdHandle dvd(kind.error.isEmpty() ? openDvd(kind.openPath) : nullptr);
    DvdReadResult result;
    if (dvd) {
        result = readOpenDvd(dvd.get(), source, kind.fallbackLabel);
    } else {
        result.disc.source = source;
        result.error = !kind.error.isEmpty() ? kind.error
                       : kind.device
                           ? QCoreApplication::translate("LibDvdStructureReader",
                                                         "%1: the drive holds no readable disc.")
                                 .arg(quotedSource(source))
                           : QCoreApplication::translate("LibDvdStructureReader",
                                                         "%1 cannot be opened as a DVD.")
                                 .arg(quotedSource(source));
    }
    setAsideTitlesPastTheEnd(dvd.get(), kind, result);
    return result;
}

DvdReadResult readOpenDvd(dvd_reader_s *dvd, const QString &source, const QString &fallbackLabel)
{
    DvdReadResult result;
    result.disc.source = source;
    IfoHandle vmg(openCheckedIfo(dvd, 0));
    if (!vmg || !vmg->tt_srpt) {
        dvd_file_t *file = DVDOpenFile(dvd, 0, DVD_READ_INFO_FILE);
        if (file)
            DVDCloseFile(file);
        result.error =
            file ? QCoreApplication::translate(
                       "LibDvdStructureReader",
                       "%1: the DVD's title table (VIDEO_TS.IFO) is damaged.")
                       .arg(quotedSource(source))
                 : QCoreApplication::translate("LibDvdStructureReader",
                                               "%1 is not a DVD: it holds no VIDEO_TS.IFO.")
                       .arg(quotedSource(source));
        return result;
    }

    result.disc.label = volumeLabel(dvd);
    if (result.disc.label.isEmpty())
        result.disc.label = fallbackLabel;
    result.disc.fingerprint = fingerprintOf(dvd);

    std::map<int, IfoHandle> titleSets;
    const tt_srpt_t &table = *vmg->tt_srpt;
    for (int i = 0; i < table.nr_of_srpts; ++i) {
        const title_info_t &entry = table.title[i];
        DvdTitle title;
        title.number = i + 1;
        title.titleSet = entry.title_set_nr;
        title.titleInSet = entry.vts_ttn;
        title.angles = qMax(1, int(entry.nr_of_angles));

        IfoHandle &vts = titleSets[title.titleSet];
        if (!vts)
            vts.reset(openCheckedIfo(dvd, title.titleSet));
        const QString cause = readTitle(vts.get(), title);
        if (cause.isEmpty())
            result.disc.titles.append(title);
        else
            result.disc.unreadableTitles.append({title.number, title.titleSet, cause});
    }
    // A disc none of whose titles reads is reported as one that cannot be read.
    if (result.disc.titles.isEmpty() && !result.disc.unreadableTitles.isEmpty()) {
        const DvdUnreadableTitle &first = result.disc.unreadableTitles.first();
        result.error = QCoreApplication::translate(
                           "LibDvdStructureReader",
                           "%1: the DVD's title set file VTS_%2_0.IFO is damaged (%3).")
                           .arg(quotedSource(source))
                           .arg(first.titleSet, 2, 10, QLatin1Char('0'))
                           .arg(first.cause);
        result.disc.unreadableTitles.clear();
    }
    std::map<int, const ifo_handle_t *> openTitleSets;
    for (const auto &[number, vts] : titleSets)
        openTitleSets[number] = vts.get();
    findPlayerTitles(dvd, *vmg, openTitleSets, result.disc);
    return result;
}
