/*
 * Authors NTSC test DVDs whose pictures carry their own numbers, and reads those numbers back from
 * a video file to show which pictures were kept, repeated or lost. authorFilmDvd turns each
 * section into a program stream of its own through mpeg2enc, FFmpeg, mplex and, for a subtitle,
 * spumux, then hands them all to dvdauthor in one XML description. readNumberedPictures decodes
 * the blocks that encodeVideo drew, so both sides depend on the same block constants, and
 * tallyPictures compares neighbouring numbers. Each step works on files left by the one before,
 * and the first failure ends the work.
 */
#include "FilmFixture.h"

#include "DvdFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

namespace {

constexpr int kNumberBits = 11;  // numbers up to 2047
// 11 blocks of 64 pixels take 704 of the picture's 720 columns, so another bit would need narrower
// blocks.
constexpr int kBlockWidth = 64;  // a block per bit, from the left
constexpr int kBlockHeight = 96; // along the top

// False on a timeout of three minutes, a crash or a non-zero exit code, and also when the program
// could not be started, as waitForFinished then fails.
bool finished(QProcess &process)
{
    return process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return finished(process);
}

QString ffprobeProgram()
{
    QString ffprobe = ffmpegProgram();
    return ffprobe.replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
}

// Grey pictures with the blocks of their numbers; the video is coded by mpeg2enc as a DVD takes
// it, film with the flags of 3:2 pulldown.
bool encodeVideo(const FilmSection &section, const QString &path)
{
    const QString rate = section.film ? QStringLiteral("24000/1001") : QStringLiteral("30000/1001");
    // Inside the strip of blocks, a pixel's column picks the bit and its luma is 16 for 0 or 235
    // for 1; everything else is 128. The lowest bit is leftmost: number 5 gives a bright, a dark
    // and a bright block, then eight dark ones. Number 2048 would read back as 0, so firstNumber
    // plus the count of pictures must not exceed 2048.
    const QString blocks =
        QStringLiteral("format=yuv420p,geq=lum='if(lt(Y,%1)*lt(X,%2),"
                       "16+219*mod(floor((%3+N)/pow(2,floor(X/%4))),2),128)':cb=128:cr=128")
            .arg(kBlockHeight)
            .arg(kBlockWidth * kNumberBits)
            .arg(section.firstNumber)
            .arg(kBlockWidth);
    QProcess pictures;
    QProcess encoder;
    // The pictures go straight into the encoder's input, so no raw video is stored; this must be
    // set before either process starts.
    pictures.setStandardOutputProcess(&encoder);
    pictures.setStandardErrorFile(QProcess::nullDevice());
    encoder.setProcessChannelMode(QProcess::MergedChannels);
    QStringList encoding = {"-v", "0", "-f", "8", "-a", "2", "-b", "6000", "-o", path};
    if (section.film)
        encoding << QStringLiteral("-p");
    encoder.start(QStringLiteral("mpeg2enc"), encoding);
    pictures.start(ffmpegProgram(),
                   {"-nostdin", "-v", "error", "-f", "lavfi", "-i",
                    QStringLiteral("color=gray:size=720x480:rate=") + rate, "-frames:v",
                    QString::number(section.pictures), "-vf", blocks, "-f", "yuv4mpegpipe", "-"});
    return finished(pictures) && finished(encoder);
}

// The box as a subtitle track of the section's program stream, with spumux.
bool addSubtitle(const FilmSection &section, const QString &base)
{
    // The box covers columns 200 to 519 and rows 380 to 439, well below the number blocks, so a
    // subtitle drawn into the picture leaves the numbers readable.
    const QString box = base + QStringLiteral("-box.png");
    const QString description = base + QStringLiteral("-spu.xml");
    QFile xml(description);
    if (!run(ffmpegProgram(),
             {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=white:s=320x60",
              "-frames:v", "1", "-pix_fmt", "rgb24", box}) ||
        !xml.open(QIODevice::WriteOnly) ||
        xml.write(QStringLiteral("<subpictures format=\"NTSC\"><stream><spu start=\"%1\" "
                                 "end=\"%2\" image=\"%3\" xoffset=\"200\" yoffset=\"380\"/>"
                                 "</stream></subpictures>")
                      .arg(section.subtitleAt)
                      .arg(section.subtitleAt + 1)
                      .arg(box.toHtmlEscaped())
                      .toUtf8()) < 0)
        return false;
    // Closing flushes the description to disk before spumux opens it.
    xml.close();
    // spumux reads the stream while it writes the new one, so the result needs a second file. The
    // old one is removed first because QFile::rename does not overwrite.
    QProcess spumux;
    spumux.setStandardInputFile(base + QStringLiteral(".mpg"));
    spumux.setStandardOutputFile(base + QStringLiteral("-sub.mpg"));
    spumux.setStandardErrorFile(QProcess::nullDevice());
    spumux.start(QStringLiteral("spumux"), {QStringLiteral("-s0"), description});
    return finished(spumux) && QFile::remove(base + QStringLiteral(".mpg")) &&
           QFile::rename(base + QStringLiteral("-sub.mpg"), base + QStringLiteral(".mpg"));
}

// Makes base.mpg from the coded pictures and a tone of the same length. A subtitleAt of 0 still
// asks for a subtitle, at the very start; only a negative one means none.
bool authorSection(const FilmSection &section, const QString &base)
{
    return encodeVideo(section, base + QStringLiteral(".m2v")) &&
           run(ffmpegProgram(), {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                 QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1")
                                     .arg(sectionSeconds(section)),
                                 "-c:a", "ac3", "-b:a", "192k", base + QStringLiteral(".ac3")}) &&
           run(QStringLiteral("mplex"),
               {"-v", "0", "-f", "8", "-o", base + QStringLiteral(".mpg"),
                base + QStringLiteral(".m2v"), base + QStringLiteral(".ac3")}) &&
           (section.subtitleAt < 0 || addSubtitle(section, base));
}

} // namespace

// 48 film pictures and 60 video pictures both last 2.002 seconds.
double sectionSeconds(const FilmSection &section)
{
    return section.pictures * (section.film ? 1001.0 / 24000 : 1001.0 / 30000);
}

// Each title becomes a pgc and each of its sections a vob, all in one title set. The work folder
// must exist already, as nothing here creates it.
bool authorFilmDvd(const QString &folder, const QList<QList<FilmSection>> &titles,
                   const QString &work)
{
    QString xml = QStringLiteral("<dvdauthor dest=\"%1\"><vmgm/><titleset><titles>"
                                 "<video format=\"ntsc\" aspect=\"4:3\"/><audio lang=\"en\"/>\n")
                      .arg(folder.toHtmlEscaped());
    // Subtitle tracks are declared for the whole title set, ahead of its titles, so one subtitled
    // section anywhere is enough to need the element.
    bool subtitled = false;
    for (const QList<FilmSection> &title : titles) {
        for (const FilmSection &section : title)
            subtitled = subtitled || section.subtitleAt >= 0;
    }
    if (subtitled)
        xml += QStringLiteral("<subpicture lang=\"en\"/>\n");
    // Counts on across titles, so that no section overwrites another's files: titles of two and
    // one sections use section1 to section3.
    int file = 0;
    for (const QList<FilmSection> &title : titles) {
        xml += QStringLiteral("<pgc>");
        for (const FilmSection &section : title) {
            const QString base = work + QStringLiteral("/section%1").arg(++file);
            if (!authorSection(section, base))
                return false;
            xml += QStringLiteral("<vob file=\"%1.mpg\"/>").arg(base.toHtmlEscaped());
        }
        xml += QStringLiteral("</pgc>\n");
    }
    xml += QStringLiteral("</titles></titleset></dvdauthor>\n");
    const QString description = work + QStringLiteral("/film.xml");
    QFile out(description);
    if (!out.open(QIODevice::WriteOnly) || out.write(xml.toUtf8()) < 0)
        return false;
    out.close();
    QProcess author;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The empty vmgm element names no video format, so dvdauthor gets its default from this
    // variable, set for the child process only.
    environment.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("NTSC"));
    author.setProcessEnvironment(environment);
    author.setProcessChannelMode(QProcess::MergedChannels);
    author.start(QStringLiteral("dvdauthor"), {"-x", description});
    return finished(author) && QDir(folder + QStringLiteral("/VIDEO_TS")).exists();
}

// Gives each picture's number and time in decoding output order, or an empty list when either
// program fails. The video must keep the authored size and position of the blocks. Passthrough
// keeps FFmpeg from adding or dropping pictures itself, which would falsify the tally.
QList<NumberedPicture> readNumberedPictures(const QString &path)
{
    // Each block averaged into one pixel of a row.
    QProcess decoder;
    decoder.start(ffmpegProgram(),
                  {"-nostdin", "-v", "error", "-i", path, "-map", "0:v:0", "-vf",
                   QStringLiteral("crop=%1:%2:0:0,scale=%3:1:flags=area")
                       .arg(kBlockWidth * kNumberBits)
                       .arg(kBlockHeight)
                       .arg(kNumberBits),
                   "-fps_mode", "passthrough", "-f", "rawvideo", "-pix_fmt", "gray", "-"});
    QProcess probe;
    probe.start(ffprobeProgram(), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                   "frame=pts_time", "-of", "csv=p=0", path});
    if (!finished(decoder) || !finished(probe))
        return {};
    const QByteArray rows = decoder.readAllStandardOutput();
    // Side data of a frame, where there is some, leaves an empty line after it.
    QList<QByteArray> times = probe.readAllStandardOutput().split('\n');
    // The split also leaves an empty entry after the last newline. Times are matched to pictures
    // by index, so an empty entry in between would shift all later ones.
    times.removeAll(QByteArray());
    QList<NumberedPicture> pictures;
    // Each picture is one row of 11 bytes; an incomplete row at the end is ignored.
    for (qsizetype at = 0; at + kNumberBits <= rows.size(); at += kNumberBits) {
        NumberedPicture picture;
        picture.number = 0;
        for (int bit = 0; bit < kNumberBits; ++bit) {
            // The threshold lies about midway between dark and bright blocks, so coding noise does
            // not flip a bit.
            if (static_cast<unsigned char>(rows.at(at + bit)) > 128)
                picture.number |= 1 << bit;
        }
        const qsizetype index = pictures.size();
        if (index < times.size())
            picture.seconds = times.at(index).trimmed().replace(",", "").toDouble();
        pictures.append(picture);
    }
    return pictures;
}

// Numbers 5, 5, 6, 9 give four pictures, three unique, one repeat and two drops (7 and 8).
PictureTally tallyPictures(const QList<NumberedPicture> &pictures)
{
    PictureTally tally;
    tally.pictures = int(pictures.size());
    QSet<int> numbers;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        numbers.insert(pictures.at(i).number);
        if (i == 0)
            continue;
        // Only neighbours are compared: a number that returns later is no repeat, and a step
        // backwards counts as nothing, though unique still reflects it.
        const int step = pictures.at(i).number - pictures.at(i - 1).number;
        if (step == 0)
            ++tally.repeats;
        else if (step > 1 && step < 100) // a jump of numbers between sections is no drop
            tally.drops += step - 1;
    }
    tally.unique = int(numbers.size());
    return tally;
}
