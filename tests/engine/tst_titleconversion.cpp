// A DVD title read cell by cell and converted into one MP4: its whole length, its chapter marks,
// the chosen audio tracks with their languages, its aspect, and subtitles burned in or kept.

#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "LibDvdSectorSource.h"
#include "TitleArguments.h"
#include "TitleOutput.h"
#include "TitleStream.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Turns DVD titles into MP4 files by running ffmpeg directly on the arguments the title code
// builds, then checks the results with ffprobe and by measuring single frames. A title is first
// written to a program stream file by readTitle, then convert adds a chapter file and runs the
// command; the subtitle test makes its stream with spumux instead. The helpers report failure
// through an empty path, object or image, so a test has to check for these before it trusts a
// measurement. The fast preset keeps the many conversions short.
const QStringList kQuickPreset = {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"};

// Succeeds only if the program ends by itself within 120 s with exit code 0. Otherwise its error
// output goes to the test log and *output stays as it was. A program that cannot be started takes
// the same path, because waitForFinished then returns false.
bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s", process.readAllStandardError().constData());
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// Finds ffprobe by swapping the name in ffmpeg's path, so /usr/bin/ffmpeg leads to
// /usr/bin/ffprobe; the two must be installed side by side. -count_frames decodes the streams,
// which is what fills in nb_read_frames. A failed run gives an empty object, in which later
// lookups find empty arrays and strings.
QJsonObject probe(const QString &path)
{
    QString ffprobe = ffmpegProgram();
    ffprobe.replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    QByteArray json;
    if (!run(ffprobe,
             {"-v", "error", "-count_frames", "-show_streams", "-show_chapters", "-show_format",
              "-of", "json", path},
             &json))
        return {};
    return QJsonDocument::fromJson(json).object();
}

// Keeps the file's stream order, which the language comparisons rely on.
QJsonArray streamsOfType(const QJsonObject &info, const QString &type)
{
    QJsonArray found;
    for (const QJsonValue &stream : info.value(QStringLiteral("streams")).toArray()) {
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() == type)
            found.append(stream);
    }
    return found;
}

// A stream without a language tag gives an empty string, as the chained lookups fall back to empty
// values.
QString languageOf(const QJsonValue &stream)
{
    return stream.toObject()
        .value(QStringLiteral("tags"))
        .toObject()
        .value(QStringLiteral("language"))
        .toString();
}

// A frame of a video file, as a picture.
QImage frameAt(const QString &video, double seconds, const QString &picture)
{
    // With -ss ahead of -i, ffmpeg seeks in the input before decoding. -y lets a picture of the
    // same name be replaced.
    if (!run(ffmpegProgram(), {"-nostdin", "-v", "error", "-y", "-ss", QString::number(seconds),
                               "-i", video, "-frames:v", "1", picture}))
        return {};
    return QImage(picture);
}

// The mean brightness of a picture's area, 0 to 255.
double brightness(const QImage &picture, const QRect &area)
{
    double sum = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence <=. The area
    // must lie within the picture and must not be empty, since the sum is divided by its size.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qGray(picture.pixel(x, y));
    }
    return sum / (area.width() * area.height());
}

} // namespace

// The first two tests convert titles of the disc authored in initTestCase; the subtitle test
// describes its own title by hand. Outputs share the one work folder, so each conversion in a test
// needs a name of its own.
class TitleConversionTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    // Filled by initTestCase and left unchanged by the tests. Its source points into m_work, so
    // the folder has to outlast it.
    DvdDisc m_disc;

    QString path(const QString &name) const { return m_work.filePath(name); }

    // Reads the title into a program stream file and converts it as the engine will.
    QString convert(const DvdTitle &title, const TitleChoices &choices, const QString &stream,
                    const QString &name)
    {
        const QString chapters = path(name + QStringLiteral(".chapters"));
        QFile file(chapters);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(chapterMetadata(title.chapterStarts, title.seconds)) < 0)
            return {};
        // Closing writes out the buffered chapter text; ffmpeg opens the file by name and could
        // otherwise find it empty or cut short.
        file.close();
        const QString output = path(name + QStringLiteral(".mp4"));
        // The preset words go through the same command builder as a title's own choices, which
        // yields the inputs, stream mapping and codecs. Global options are put in front of them
        // and the output file last, as ffmpeg expects.
        const QStringList words =
            titleConverterCommand(title, choices, stream, chapters,
                                  ConverterCommand::fromPresetWords(kQuickPreset),
                                  PictureScan::Progressive)
                .arguments();
        if (!run(ffmpegProgram(),
                 QStringList{"-nostdin", "-v", "error", "-y"} + words + QStringList{output}))
            return {};
        return output;
    }

    // Writes what TitleStream delivers to name.mpg and returns its path, or an empty string if the
    // disc or the file cannot be opened. An existing file of that name is overwritten.
    QString readTitle(const DvdTitle &title, const QString &name)
    {
        LibDvdSectorSource sectors(m_disc.source, title.titleSet);
        TitleStream feed(sectors, title);
        const QString stream = path(name + QStringLiteral(".mpg"));
        QFile out(stream);
        if (!sectors.error().isEmpty() || !out.open(QIODevice::WriteOnly))
            return {};
        // An empty chunk marks the end of the title. The file is flushed when out is destroyed on
        // return, before the caller hands the path to ffmpeg.
        for (QByteArray chunk; !(chunk = feed.next()).isEmpty();)
            out.write(chunk);
        return stream;
    }

private slots:
    // Qt Test runs this before the other slots, the _data ones included, and skips them if it
    // fails, so they can index m_disc without checking.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(authorDvd(path(QStringLiteral("DVD")), chapteredDisc(), m_work.path()));
        const DvdReadResult read = LibDvdStructureReader().read(path(QStringLiteral("DVD")));
        QVERIFY2(read.ok(), qPrintable(read.error));
        m_disc = read.disc;
        QCOMPARE(m_disc.titles.size(), 2);
    }

    void chaptersThatRestartTheirTimestampsMakeOneFile()
    {
        const DvdTitle &title = m_disc.titles.at(0);
        TitleChoices choices;
        // No preferred language is given; the checks below expect this to choose one English
        // track.
        choices.audioTracks = defaultAudioTracks(title, QString());
        const QString mp4 = convert(title, choices, readTitle(title, QStringLiteral("film")),
                                    QStringLiteral("film"));
        QVERIFY(!mp4.isEmpty());

        const QJsonObject info = probe(mp4);
        const double seconds =
            info.value("format").toObject().value("duration").toString().toDouble();
        QVERIFY2(qAbs(seconds - title.seconds) <= 0.5, qPrintable(QString::number(seconds)));
        const QJsonArray video = streamsOfType(info, QStringLiteral("video"));
        QCOMPARE(video.size(), 1);
        // ffprobe writes the frame count as a JSON string, so it must go through toString();
        // toInt() on the value itself would give 0.
        const int frames = video.at(0).toObject().value("nb_read_frames").toString().toInt();
        // 178 to 182 frames pass. Timestamps that restarted unmended at a chapter would show up
        // here as lost or repeated pictures, or in the length above.
        QVERIFY2(qAbs(frames - 180) <= 2, qPrintable(QString::number(frames)));

        const QJsonArray chapters = info.value(QStringLiteral("chapters")).toArray();
        QCOMPARE(chapters.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QJsonObject chapter = chapters.at(i).toObject();
            // Start times may differ by less than 10 ms. Titles count from 1, so index 0 must be
            // "Chapter 1".
            QVERIFY(qAbs(chapter.value("start_time").toString().toDouble() -
                         title.chapterStarts.at(i)) < 0.01);
            QCOMPARE(chapter.value("tags").toObject().value("title").toString(),
                     QStringLiteral("Chapter %1").arg(i + 1));
        }
        const QJsonArray audio = streamsOfType(info, QStringLiteral("audio"));
        QCOMPARE(audio.size(), 1);
        QCOMPARE(languageOf(audio.at(0)), QStringLiteral("eng"));
        QCOMPARE(video.at(0).toObject().value("display_aspect_ratio").toString(),
                 QStringLiteral("4:3"));
    }

    void theChosenAudioTracksKeepTheirLanguages_data()
    {
        QTest::addColumn<QList<int>>("tracks");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("preferred French")
            << defaultAudioTracks(m_disc.titles.at(1), "fr") << QStringList{"fra"};
        QTest::newRow("all") << QList<int>{0, 1} << QStringList{"deu", "fra"};
        QTest::newRow("none") << QList<int>{} << QStringList{};
    }

    void theChosenAudioTracksKeepTheirLanguages()
    {
        QFETCH(QList<int>, tracks);
        QFETCH(QStringList, languages);
        const DvdTitle &title = m_disc.titles.at(1);
        TitleChoices choices;
        choices.audioTracks = tracks;
        // The title is read again for each row into the same wide.mpg, while the row's name keeps
        // the outputs apart, such as wide-all.mp4.
        const QString mp4 = convert(title, choices, readTitle(title, QStringLiteral("wide")),
                                    QStringLiteral("wide-") + QTest::currentDataTag());
        QVERIFY(!mp4.isEmpty());
        const QJsonObject info = probe(mp4);
        QStringList found;
        for (const QJsonValue &stream : streamsOfType(info, QStringLiteral("audio")))
            found << languageOf(stream);
        // Compares order as well as content: deu before fra. The "none" row expects an empty list,
        // yet the video check below still applies to it.
        QCOMPARE(found, languages);
        QCOMPARE(streamsOfType(info, QStringLiteral("video"))
                     .at(0)
                     .toObject()
                     .value("display_aspect_ratio")
                     .toString(),
                 QStringLiteral("16:9"));
    }

    // A program stream with a white box as its subtitle from 0.5 s to 2.5 s, forced.
    void subtitlesAreBurnedInOrKept()
    {
        const QString plain = path(QStringLiteral("plain.mpg"));
        QVERIFY(makeDvdTitle(plain, 3));
        const QString box = path(QStringLiteral("box.png"));
        QImage picture(720, 480, QImage::Format_RGB32);
        picture.fill(Qt::black);
        // White covers x 200 to 519 and y 380 to 439; the black around it is made transparent by
        // spumux.
        for (int y = 380; y < 440; ++y) {
            for (int x = 200; x < 520; ++x)
                picture.setPixel(x, y, qRgb(255, 255, 255));
        }
        QVERIFY(picture.save(box));
        const QString spu = path(QStringLiteral("spu.xml"));
        QFile xml(spu);
        QVERIFY(xml.open(QIODevice::WriteOnly));
        xml.write(QStringLiteral("<subpictures format=\"NTSC\"><stream><spu start=\"00:00:00.5\" "
                                 "end=\"00:00:02.5\" image=\"%1\" transparent=\"000000\" "
                                 "force=\"yes\"/></stream></subpictures>")
                      .arg(box.toHtmlEscaped())
                      .toUtf8());
        xml.close();
        const QString stream = path(QStringLiteral("subtitled.mpg"));
        QProcess spumux;
        // spumux takes the video on standard input and writes it with the subtitle added to
        // standard output, so both are tied to files before the start.
        spumux.setStandardInputFile(plain);
        spumux.setStandardOutputFile(stream);
        spumux.start(QStringLiteral("spumux"), {QStringLiteral("-s0"), spu});
        QVERIFY(spumux.waitForFinished(60000) && spumux.exitCode() == 0);

        // Written by hand because this stream does not come from a disc. The stream ids and the
        // length have to match what makeDvdTitle and spumux put into it.
        DvdTitle title;
        title.seconds = 3;
        title.chapterStarts = {0};
        title.audio = {{QStringLiteral("en"), QStringLiteral("ac3"), 2, 0x80}};
        title.subtitles = {{QStringLiteral("en"), 0x20}};
        TitleChoices choices;
        choices.audioTracks = {0};

        // Lies inside the white box with 60 pixels to spare at the sides and 15 above and below,
        // so blurred edges do not count. The frames are taken at 1.5 s, midway through the
        // subtitle's 0.5 to 2.5 s.
        const QRect boxArea(260, 395, 200, 30);
        const QImage without = frameAt(convert(title, choices, stream, QStringLiteral("nosub")),
                                       1.5, path(QStringLiteral("nosub.png")));
        choices.subtitles = SubtitleMode::Burn;
        const QImage burned = frameAt(convert(title, choices, stream, QStringLiteral("burned")),
                                      1.5, path(QStringLiteral("burned.png")));
        QVERIFY(!without.isNull() && !burned.isNull());
        // Lossy encoding may leave white a little below 255, hence 240.
        QVERIFY2(brightness(burned, boxArea) > 240,
                 qPrintable(QString::number(brightness(burned, boxArea))));
        QVERIFY(brightness(without, boxArea) < 200);
        // A corner far from the box must look the same in both, so burning in changes the
        // subtitle's area and not the whole picture.
        QVERIFY(qAbs(brightness(burned, QRect(0, 0, 200, 200)) -
                     brightness(without, QRect(0, 0, 200, 200))) < 8);

        // Kept subtitles stay a stream of their own, so this looks at the file's streams and not
        // at its pixels.
        choices.subtitles = SubtitleMode::Keep;
        const QJsonObject kept = probe(convert(title, choices, stream, QStringLiteral("kept")));
        const QJsonArray subtitles = streamsOfType(kept, QStringLiteral("subtitle"));
        QCOMPARE(subtitles.size(), 1);
        QCOMPARE(subtitles.at(0).toObject().value("codec_name").toString(),
                 QStringLiteral("dvd_subtitle"));
        QCOMPARE(languageOf(subtitles.at(0)), QStringLiteral("eng"));

        // Forced only: the forced box is burned in, the same box not forced is left out.
        choices.subtitles = SubtitleMode::Burn;
        // The stream still holds the spu marked force="yes", so the box has to appear although
        // unforced ones are now dropped.
        choices.forcedOnly = true;
        const QImage forced = frameAt(convert(title, choices, stream, QStringLiteral("forced")),
                                      1.5, path(QStringLiteral("forced.png")));
        QVERIFY(brightness(forced, boxArea) > 240);
        QVERIFY(xml.open(QIODevice::WriteOnly | QIODevice::Truncate));
        xml.write(QStringLiteral("<subpictures format=\"NTSC\"><stream><spu start=\"00:00:00.5\" "
                                 "end=\"00:00:02.5\" image=\"%1\" transparent=\"000000\" "
                                 "force=\"no\"/></stream></subpictures>")
                      .arg(box.toHtmlEscaped())
                      .toUtf8());
        xml.close();
        const QString unforcedStream = path(QStringLiteral("unforced.mpg"));
        // Only the output changes: standard input is still the plain video, and spu names the file
        // just rewritten with force="no".
        spumux.setStandardOutputFile(unforcedStream);
        spumux.start(QStringLiteral("spumux"), {QStringLiteral("-s0"), spu});
        QVERIFY(spumux.waitForFinished(60000) && spumux.exitCode() == 0);
        const QImage unforced =
            frameAt(convert(title, choices, unforcedStream, QStringLiteral("unforced")), 1.5,
                    path(QStringLiteral("unforced.png")));
        // Checked first because a frame that could not be made would also measure as dark and pass
        // for a missing box.
        QVERIFY(!unforced.isNull());
        QVERIFY(brightness(unforced, boxArea) < 200);
    }
};

// QImage works without a GUI application, so the test needs no display. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TitleConversionTest)
#include "tst_titleconversion.moc"
