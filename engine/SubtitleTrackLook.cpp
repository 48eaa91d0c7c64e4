/*
 * Gives the DVD subtitle tracks of an MP4 their palette and picture size, and moves their
 * subpictures into the picture. writeSubtitleLook finds the movie box, builds its replacement in
 * memory, edits the subpictures at the offsets of the old box, and last puts the new box in place.
 * That order matters: once media has moved, the old offsets no longer point at it. MovieRewrite
 * walks the box tree and is run twice, first to learn how much the box grows and then to move the
 * chunk offsets by that amount.
 */
#include "SubtitleTrackLook.h"

#include "EsdsPalette.h"
#include "Mp4Boxes.h"
#include "SubpictureArea.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {

// The movie box is read into memory whole, so a larger one is refused.
constexpr qint64 kMaxMovieBox = 256 * 1024 * 1024;
constexpr qint64 kCopyChunk = 4 * 1024 * 1024;
constexpr int kRasterWidth = 720;
constexpr quint32 kMaxUnit = 0xffff; // a subpicture unit gives its size in 16 bits

QByteArray box(const char *type, const QByteArray &body)
{
    return bigEndian32(quint32(8 + body.size())) + QByteArray(type, 4) + body;
}

// Whether the track's sample descriptions name DVD subtitles.
bool holdsDvdSubtitles(const QByteArray &bytes, const BoxSpan &track)
{
    // Goes down one level at a time with all matching boxes, so a track with several sample
    // entries is found by any of them. Children that do not parse count as none, which makes the
    // track an ordinary one here.
    QList<BoxSpan> level = {track};
    for (const char *type : {"mdia", "minf", "stbl", "stsd", "mp4s", "esds"}) {
        QList<BoxSpan> next;
        for (const BoxSpan &parent : level) {
            const qsizetype fields = parent.type == "stsd" || parent.type == "mp4s" ? 8 : 0;
            const std::optional<QList<BoxSpan>> children =
                boxesIn(bytes, parent.body + fields, parent.end);
            for (const BoxSpan &child : children.value_or(QList<BoxSpan>())) {
                if (child.type == type)
                    next.append(child);
            }
        }
        level = next;
    }
    return std::any_of(level.begin(), level.end(), [&bytes](const BoxSpan &esds) {
        return describesDvdSubtitles(bytes.mid(esds.body, esds.end - esds.body));
    });
}

// Rebuilds a movie box: the subtitle tracks' descriptions and sizes set, every chunk offset at or
// after m_movesFrom moved by m_shift.
class MovieRewrite
{
public:
    MovieRewrite(const QByteArray &bytes, const SubtitleTrackLook &look, qint64 movesFrom,
                 qint64 shift)
        : m_bytes(bytes), m_look(look), m_movesFrom(movesFrom), m_shift(shift)
    {
    }

    std::optional<QByteArray> movie()
    {
        const std::optional<QList<BoxSpan>> top = boxesIn(m_bytes, 0, m_bytes.size());
        if (!top || top->size() != 1 || top->first().type != "moov")
            return std::nullopt;
        // A failure deep in the tree sets m_failed and the walk goes on; the partial result is
        // dropped here.
        const QByteArray rebuilt = rewritten(top->first(), false);
        return m_failed ? std::nullopt : std::optional<QByteArray>(rebuilt);
    }

private:
    // subtitleTrack is decided at the trak box and handed down, so palettes and sizes change in
    // DVD subtitle tracks alone, while chunk offsets are moved in the other tracks too, as their
    // media lies in the same file.
    QByteArray rewritten(const BoxSpan &span, bool subtitleTrack)
    {
        const QByteArray &type = span.type;
        if (type == "trak")
            return container(span, 0, holdsDvdSubtitles(m_bytes, span));
        if (type == "moov" || type == "mdia" || type == "minf" || type == "stbl")
            return container(span, 0, subtitleTrack);
        if (type == "stsd" && subtitleTrack) // version, flags and the entry count
            return container(span, 8, subtitleTrack);
        if (type == "mp4s" && subtitleTrack) // reserved bytes and the data reference
            return container(span, 8, subtitleTrack);
        if (type == "esds" && subtitleTrack)
            return withPalette(span);
        if (type == "tkhd" && subtitleTrack)
            return withSize(span);
        if (type == "stco" || type == "co64")
            return withChunksMoved(span, type == "co64");
        return m_bytes.mid(span.begin, span.end - span.begin);
    }

    QByteArray container(const BoxSpan &span, qsizetype fields, bool subtitleTrack)
    {
        const std::optional<QList<BoxSpan>> children =
            boxesIn(m_bytes, span.body + fields, span.end);
        if (!children || span.end - span.body < fields) {
            m_failed = true;
            return {};
        }
        // The size is taken anew from the rebuilt children, so a longer esds lengthens the boxes
        // around it up to moov.
        QByteArray body = m_bytes.mid(span.body, fields);
        for (const BoxSpan &child : *children)
            body += rewritten(child, subtitleTrack);
        return box(span.type.constData(), body);
    }

    QByteArray withPalette(const BoxSpan &span)
    {
        const std::optional<QByteArray> body =
            esdsWithPalette(m_bytes.mid(span.body, span.end - span.body), m_look.palette);
        if (!body) {
            m_failed = true;
            return {};
        }
        return box("esds", *body);
    }

    // The track's width and height, 16.16 fixed point, end its header in either version.
    QByteArray withSize(const BoxSpan &span)
    {
        QByteArray whole = m_bytes.mid(span.begin, span.end - span.begin);
        // 84 bytes is the body of a version 0 header, the shorter of the two; with less than that
        // the last 8 bytes are not the size fields.
        if (span.end - span.body < 84) {
            m_failed = true;
            return whole;
        }
        qToBigEndian(quint32(m_look.picture.width()) << 16, whole.data() + whole.size() - 8);
        qToBigEndian(quint32(m_look.picture.height()) << 16, whole.data() + whole.size() - 4);
        return whole;
    }

    QByteArray withChunksMoved(const BoxSpan &span, bool wide)
    {
        QByteArray whole = m_bytes.mid(span.begin, span.end - span.begin);
        // Past the box header come 4 bytes of version and flags and 4 of entry count; the count is
        // read from entries - 4 and must fit the bytes present.
        const qsizetype entries = span.body - span.begin + 8;
        const qsizetype width = wide ? 8 : 4;
        if (whole.size() < entries || (whole.size() - entries) / width < be32(whole, entries - 4)) {
            m_failed = true;
            return whole;
        }
        for (qsizetype at = entries; at + width <= whole.size(); at += width) {
            const quint64 offset = wide ? be64(whole, at) : be32(whole, at);
            // Media ahead of the movie box stays put, and so do its offsets; the measuring pass
            // has a shift of 0 and changes none.
            if (m_shift == 0 || offset < quint64(m_movesFrom))
                continue;
            const quint64 moved = offset + m_shift;
            if (wide) {
                qToBigEndian(moved, whole.data() + at);
            } else if (moved > 0xffffffffu) {
                // A 32-bit table cannot hold this offset and is not widened here; longer entries
                // would also change the growth already measured.
                m_failed = true;
            } else {
                qToBigEndian(quint32(moved), whole.data() + at);
            }
        }
        return whole;
    }

    const QByteArray &m_bytes;
    const SubtitleTrackLook &m_look;
    const qint64 m_movesFrom;
    const qint64 m_shift;
    bool m_failed = false;
};

struct TopBox
{
    QByteArray type;
    qint64 begin = 0;
    qint64 end = 0;
};

std::optional<QList<TopBox>> topBoxes(QFile &file)
{
    QList<TopBox> boxes;
    const qint64 size = file.size();
    for (qint64 at = 0; at < size;) {
        if (!file.seek(at))
            return std::nullopt;
        // 16 bytes cover the longer header, where a 32-bit length of 1 says that a 64-bit one
        // follows the type; a length of 0 runs to the end of the file.
        const QByteArray header = file.read(16);
        if (header.size() < 8)
            return std::nullopt;
        quint64 length = be32(header, 0);
        if (length == 1 && header.size() == 16)
            length = be64(header, 8);
        else if (length == 0)
            length = quint64(size - at);
        if (length < 8 || length > quint64(size - at))
            return std::nullopt;
        boxes.append({header.mid(4, 4), at, at + qint64(length)});
        at += qint64(length);
    }
    return boxes;
}

// Moves the bytes from begin to the end of the file by shift, last chunk first, within the same
// file: the file stays the one the run made, which is how the run knows it when it places it.
bool shiftTail(QFile &file, qint64 begin, qint64 shift)
{
    const qint64 size = file.size();
    if (shift > 0 && !file.resize(size + shift))
        return false;
    // Going from the end keeps unread bytes from being overwritten when shift is above 0: a 10 MiB
    // tail goes as 4, 4 and 2 MiB.
    for (qint64 end = size; end > begin;) {
        const qint64 at = std::max(begin, end - kCopyChunk);
        if (!file.seek(at))
            return false;
        const QByteArray chunk = file.read(end - at);
        if (chunk.size() != end - at || !file.seek(at + shift) || file.write(chunk) != chunk.size())
            return false;
        end = at;
    }
    return true;
}

// Moves the subpictures of the movie's DVD subtitle tracks into the picture, in place: the units
// keep their sizes.
bool moveSubpictures(const QString &path, const QByteArray &movie, const QRect &picture)
{
    // The sample offsets come from movie, so it must describe the file as it is now, before any
    // media moves.
    const std::optional<QList<BoxSpan>> top = boxesIn(movie, 0, movie.size());
    const std::optional<QList<BoxSpan>> tracks =
        top && top->size() == 1 ? boxesIn(movie, top->first().body, top->first().end)
                                : std::nullopt;
    if (!tracks)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    for (const BoxSpan &track : *tracks) {
        if (track.type != "trak" || !holdsDvdSubtitles(movie, track))
            continue;
        const std::optional<BoxSpan> table = boxAt(movie, track, {"mdia", "minf", "stbl"});
        const std::optional<QList<SampleSpan>> samples =
            table ? samplesOf(movie, *table) : std::nullopt;
        if (!samples)
            return false;
        for (const SampleSpan &sample : *samples) {
            if (sample.size > kMaxUnit || !file.seek(qint64(sample.offset)))
                return false;
            const QByteArray unit = file.read(sample.size);
            const QByteArray moved = movedIntoPart(unit, picture);
            // Reading has moved the file position, hence the second seek; units that come back
            // unchanged are not written.
            if (moved != unit &&
                (!file.seek(qint64(sample.offset)) || file.write(moved) != moved.size()))
                return false;
        }
    }
    return true;
}

} // namespace

SubtitleTrackLook subtitleTrackLook(const DvdTitle &title, const PictureArea &area)
{
    const QRect raster(0, 0, kRasterWidth, title.standard == QLatin1String("PAL") ? 576 : 480);
    // Without a usable crop the whole raster serves, which also keeps the divisions below from a
    // zero divisor.
    if (!area.crops() || area.frameWidth <= 0 || area.frameHeight <= 0)
        return {title.palette, raster};
    // The crop counts the decoded picture's pixels, which a half-width title has fewer of.
    const double across = double(raster.width()) / area.frameWidth;
    // A 352 by 480 frame cropped to 352 by 360 at y 60 is scaled by 720/352 across and 1 down,
    // which gives 720 by 360 at y 60.
    const double down = double(raster.height()) / area.frameHeight;
    return {title.palette, QRect(qRound(area.x * across), qRound(area.y * down),
                                 qRound(area.width * across), qRound(area.height * down))};
}

QByteArray withSubtitleLook(const QByteArray &movie, const SubtitleTrackLook &look,
                            qint64 mediaMovesFrom)
{
    if (look.palette.size() != 16 || look.picture.isEmpty())
        return {};
    const std::optional<QByteArray> sized = MovieRewrite(movie, look, 0, 0).movie();
    if (!sized)
        return {};
    // Offset entries keep their width, so the second pass comes out as long as the first and the
    // growth measured here holds: 1000 bytes becoming 1064 moves an offset of 5000 behind the box
    // to 5064.
    const qint64 shift = sized->size() - movie.size();
    return MovieRewrite(movie, look, mediaMovesFrom, shift).movie().value_or(QByteArray());
}

QString writeSubtitleLook(const QString &path, const SubtitleTrackLook &look)
{
    if (look.palette.size() != 16)
        return QStringLiteral("the title gives no palette");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const std::optional<QList<TopBox>> top = topBoxes(file);
    if (!top)
        return QStringLiteral("its boxes do not read as an MP4");
    const TopBox *movie = nullptr;
    for (const TopBox &each : *top) {
        // Fragments locate their samples in their own moof boxes, which the chunk tables rewritten
        // here do not cover.
        if (each.type == "moof")
            return QStringLiteral("it is a fragmented movie");
        if (each.type == "moov")
            movie = &each;
    }
    if (!movie || movie->end - movie->begin > kMaxMovieBox)
        return QStringLiteral("it has no movie box to read");
    if (!file.seek(movie->begin))
        return file.errorString();
    const QByteArray old = file.read(movie->end - movie->begin);
    const QByteArray rebuilt = withSubtitleLook(old, look, movie->end);
    if (rebuilt.isEmpty())
        return QStringLiteral("its movie box could not be rewritten");
    // The new box is ready before the file is first written, so a failure up to here leaves the
    // file untouched. moveSubpictures opens the path itself, hence the close.
    file.close();
    if (!moveSubpictures(path, old, look.picture))
        return QStringLiteral("its subpictures could not be moved into the picture");
    if (rebuilt == old)
        return {};

    // Where the movie box comes last, it is overwritten in place; else the media behind it moves.
    if (movie->end == file.size()) {
        // The resize cuts off leftover bytes when the new box is shorter.
        if (!file.open(QIODevice::ReadWrite) || !file.seek(movie->begin) ||
            file.write(rebuilt) != rebuilt.size() || !file.resize(movie->begin + rebuilt.size()))
            return file.errorString();
        return {};
    }
    const qint64 shift = rebuilt.size() - (movie->end - movie->begin);
    // shiftTail copies the last chunk first, which suits a move towards the end; a move the other
    // way could overwrite bytes not yet read.
    if (shift < 0)
        return QStringLiteral("its movie box came out smaller");
    // The media moves first, as writing the longer box before that would overwrite its beginning.
    if (!file.open(QIODevice::ReadWrite) || !shiftTail(file, movie->end, shift) ||
        !file.seek(movie->begin) || file.write(rebuilt) != rebuilt.size() || !file.flush())
        return file.errorString();
    return {};
}
