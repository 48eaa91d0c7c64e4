// The converter's command as parts: what each feature adds ends up in one argument vector, and
// the video filters of the preset, the crop, the scan filter and a burned-in subtitle form one
// chain in the order they apply.

#include "BlackBars.h"
#include "ConverterCommand.h"
#include "PictureScan.h"
#include "SourceAudio.h"
#include "TitleArguments.h"

#include <QTest>

namespace {

// The first four numbers become the crop filter's width, height, left and top,
// "crop=720:360:0:60". With 60 lines off the top, 60 + 360 leaves another 60 of the 480 at the
// bottom.
const PictureArea kLetterbox{720, 360, 0, 60, 720, 480};

// One sound track and one subtitle track. The hexadecimal ids return in the expected maps as
// "0:i:0x80" and "0:i:0x20", and the second chapter start has more decimals than the command
// keeps.
DvdTitle twoTrackTitle()
{
    DvdTitle title;
    title.chapterStarts = {0, 12.3456};
    title.audio = {DvdAudioTrack{QStringLiteral("en"), QStringLiteral("ac3"), 6, 0x80}};
    title.subtitles = {DvdSubtitleTrack{QStringLiteral("fr"), 0x20}};
    return title;
}

// Looks at the first occurrence only, so for a repeated option such as "-map" it gives the first
// value. An absent option, or one that ends the list, gives an empty string.
QString valueAfter(const QStringList &words, const QString &option)
{
    const qsizetype at = words.indexOf(option);
    return at >= 0 && at + 1 < words.size() ? words.at(at + 1) : QString();
}

} // namespace

// QTest columns and QFETCH carry values through Qt's meta type system, which has to know these two
// types.
Q_DECLARE_METATYPE(PictureScan)
Q_DECLARE_METATYPE(PictureArea)

class ConverterCommandTest final : public QObject
{
    Q_OBJECT

private slots:
    void presetWordsRenderAsStored()
    {
        // The last "-vf" has no value after it. Such a dangling word must come back in its place
        // and not be dropped or paired with something else.
        const QStringList words = {"-f", "mp4", "-vf", "scale=640:-2", "-ac", "2", "-vf"};
        QCOMPARE(ConverterCommand::fromPresetWords(words).arguments(), words);
        QCOMPARE(ConverterCommand::fromPresetWords({}).arguments(), QStringList());
    }

    // The share takes the place of a "-threads 0" of the preset's; x265 gets it as its pool.
    void aThreadShareOverridesThePresetsThreads()
    {
        ConverterCommand command =
            ConverterCommand::fromPresetWords({"-c:v", "libx264", "-threads", "0"});
        command.output = QStringLiteral("out.mp4");
        // The value is replaced where it stands, so "-threads 0" becomes "-threads 4" ahead of the
        // output, with no second "-threads" added.
        command.shareThreads(4);
        QCOMPARE(command.arguments(), (QStringList{"-c:v", "libx264", "-threads", "4", "out.mp4"}));
        ConverterCommand x265 = ConverterCommand::fromPresetWords(
            {"-c:v", "libx265", "-x265-params", "log-level=error"});
        // The pool is appended to the parameters already there, after a colon: "log-level=error"
        // becomes "log-level=error:pools=3". A second "-x265-params" would override the first and
        // lose the log level.
        x265.shareThreads(3);
        QCOMPARE(x265.arguments(),
                 (QStringList{"-c:v", "libx265", "-x265-params", "log-level=error:pools=3"}));
        ConverterCommand own = ConverterCommand::fromPresetWords({"-c:v", "libx264"});
        // A share of 0 means no limit to pass on, so the command stays as the preset has it.
        own.shareThreads(0);
        QCOMPARE(own.arguments(), (QStringList{"-c:v", "libx264"}));
    }

    void filtersFormOneChain_data()
    {
        QTest::addColumn<QStringList>("preset");
        QTest::addColumn<PictureArea>("area");
        QTest::addColumn<PictureScan>("scan");
        QTest::addColumn<QStringList>("expected");
        const QStringList x264 = {"-c:v", "libx264"};
        // The scan filter comes before the crop because it works on the fields of the picture as
        // stored; the preset's scaling comes last. The chain keeps the place of the preset's
        // "-vf", ahead of "-an".
        QTest::newRow("own chain, crop, deinterlace")
            << QStringList{"-c:v", "libx264", "-vf", "scale=640:-2", "-an"} << kLetterbox
            << PictureScan::Interlaced
            << QStringList{"-c:v", "libx264", "-vf", "yadif,crop=720:360:0:60,scale=640:-2", "-an"};
        // Without a chain in the preset, a new "-vf" goes behind its words. For film material,
        // fieldmatch rejoins the fields, yadif treats just the frames still marked interlaced, and
        // decimate drops the repeated ones.
        QTest::newRow("no chain of its own")
            << x264 << kLetterbox << PictureScan::Telecined
            << (x264 + QStringList{"-vf", "fieldmatch,yadif=deint=interlaced,decimate,"
                                          "crop=720:360:0:60"});
        // A yadif in the preset keeps the scan filter from being added, since deinterlacing twice
        // would cost detail. The crop then leads the chain.
        QTest::newRow("preset deinterlaces already")
            << QStringList{"-vf", "yadif,scale=320:240"} << kLetterbox << PictureScan::Interlaced
            << QStringList{"-vf", "crop=720:360:0:60,yadif,scale=320:240"};
        // An empty area and a progressive picture ask for no filter, so no empty "-vf" may appear
        // either.
        QTest::newRow("nothing to add")
            << x264 << PictureArea() << PictureScan::Progressive << x264;
    }

    void filtersFormOneChain()
    {
        QFETCH(QStringList, preset);
        QFETCH(PictureArea, area);
        QFETCH(PictureScan, scan);
        QFETCH(QStringList, expected);
        ConverterCommand command = ConverterCommand::fromPresetWords(preset);
        // The crop is added first and the scan filter second, yet the scan filter ends up in
        // front: the command settles the order, not the calls.
        addCrop(command, area);
        addScanFilter(command, scan);
        QCOMPARE(command.arguments(), expected);
    }

    // Burned in, the subtitle is drawn before every other filter, in the graph that gives the
    // mapped video; no "-vf" is left beside it.
    void burnInLeadsTheChain()
    {
        TitleChoices choices;
        choices.audioTracks = {0};
        choices.subtitles = SubtitleMode::Burn;
        ConverterCommand preset =
            ConverterCommand::fromPresetWords({"-c:v", "libx264", "-vf", "scale=640:-2"});
        const QStringList words = titleConverterCommand(twoTrackTitle(), choices, "/dev/fd/3",
                                                        "/tmp/ch", preset, PictureScan::Interlaced)
                                      .arguments();
        // For the interlaced title the graph runs from the video and subtitle streams through the
        // overlay, the scan filter and the preset's scale to the label [video]. Scaling after the
        // overlay resizes subtitle and picture together.
        QCOMPARE(valueAfter(words, "-filter_complex"),
                 scanFilter(PictureScan::Interlaced)
                         .prepend(QStringLiteral("[0:v:0][0:i:0x20]overlay,")) +
                     QStringLiteral(",scale=640:-2[video]"));
        // The first map has to name the graph's result. Mapping 0:v:0 here would give the picture
        // without the subtitle.
        QCOMPARE(valueAfter(words, "-map"), ConverterCommand::kGraphVideo);
        // FFmpeg refuses a simple and a complex filter on the same output stream, so the preset's
        // scale must have moved into the graph.
        QVERIFY(!words.contains("-vf"));
    }

    void titleCommandInOrder()
    {
        TitleChoices choices;
        choices.audioTracks = {0};
        choices.subtitles = SubtitleMode::Keep;
        choices.tags.title = QStringLiteral("Film");
        choices.tags.mediaType = OutputTags::kFilm;
        // The preset's "-c:a:1 copy" asks for a second sound stream. That is why the one track is
        // mapped twice below: once to be encoded and once to be copied as AC-3.
        ConverterCommand command = titleConverterCommand(
            twoTrackTitle(), choices, "/dev/fd/3", "/tmp/ch",
            ConverterCommand::fromPresetWords({"-c:v", "libx264", "-c:a:1", "copy"}),
            PictureScan::Progressive);
        // Global options come out ahead of the inputs and the output comes out last, although both
        // are set here after the rest of the command was built.
        command.globalOptions << "-y";
        command.output = "/out/t.mp4";
        // Order carries meaning for FFmpeg: "-f mpeg" and "-f ffmetadata" belong to the input
        // after them, and "-map_chapters 1" means the second input. The resampling is limited to
        // sound stream 0 because a copied stream cannot be filtered. Start 0 needs no forced key
        // frame, and 12.3456 is cut to 12.345, not rounded up to 12.346.
        QCOMPARE(command.arguments(),
                 (QStringList{"-y",
                              "-f",
                              "mpeg",
                              "-i",
                              "/dev/fd/3",
                              "-f",
                              "ffmetadata",
                              "-i",
                              "/tmp/ch",
                              "-map",
                              "0:v:0",
                              "-map",
                              "0:i:0x80",
                              "-metadata:s:a:0",
                              "language=eng",
                              "-metadata:s:a:0",
                              "title=English, 5.1",
                              "-metadata:s:a:0",
                              "handler_name=English, 5.1",
                              "-map",
                              "0:i:0x80",
                              "-metadata:s:a:1",
                              "language=eng",
                              "-metadata:s:a:1",
                              "title=English, AC-3 5.1",
                              "-metadata:s:a:1",
                              "handler_name=English, AC-3 5.1",
                              "-map",
                              "0:i:0x20",
                              "-metadata:s:s:0",
                              "language=fra",
                              "-metadata:s:s:0",
                              "title=French",
                              "-metadata:s:s:0",
                              "handler_name=French",
                              "-c:s",
                              "copy",
                              "-metadata",
                              "title=Film",
                              "-metadata",
                              "media_type=9",
                              "-map_chapters",
                              "1",
                              "-filter:a:0",
                              "aresample=async=1:min_hard_comp=0.001:first_pts=0",
                              "-c:v",
                              "libx264",
                              "-c:a:1",
                              "copy",
                              "-c:a:1",
                              "copy",
                              "-force_key_frames",
                              "12.345",
                              "/out/t.mp4"}));
    }

    void titleFileKeepsItsSurroundSound()
    {
        const ConverterCommand command = titleFileConverterCommand(
            "/dvd/VTS_01_1.VOB",
            ConverterCommand::fromPresetWords({"-c:a:0", "aac", "-c:a:1", "copy"}),
            PictureScan::Progressive);
        // The question mark makes a map optional, so a file without sound still converts. The
        // sound is mapped twice because the preset describes two streams, one encoded and one
        // copied.
        QCOMPARE(command.arguments(),
                 (QStringList{"-i", "/dvd/VTS_01_1.VOB", "-map", "0:v:0", "-map", "0:a:0?", "-map",
                              "0:a:0?", "-c:a:0", "aac", "-c:a:1", "copy"}));
    }

    void commandLineIsQuotedForAShell()
    {
        // Inside single quotes a shell expands nothing, so $(x), the backquotes and the semicolon
        // stay plain text. A single quote closes the quoting, is written escaped and opens it
        // again: it's becomes 'it'\''s'. The empty word must remain as '' or the argument would
        // vanish.
        QCOMPARE(shellCommandLine("/opt/c v", {"-i", "/dvd/it's $(x) `y`;100%.VOB", ""}),
                 QStringLiteral("'/opt/c v' '-i' '/dvd/it'\\''s $(x) `y`;100%.VOB' ''"));
    }
};

QTEST_GUILESS_MAIN(ConverterCommandTest)
#include "tst_convertercommand.moc"
