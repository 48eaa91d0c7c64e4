// Which presets get their picture fitted into the size they force, where the fit goes in their
// filter chain, and when a preset's frame rate is one the title's pictures do not have.

#include "ConverterDialect.h"
#include "PictureFit.h"

#include <QTest>

namespace {

// Builds a title in one of the two DVD picture sizes: exactly 25 frames a second gives 720x576,
// any other rate 720x480. The shape a viewer sees comes from aspect and not from these stored
// sizes, whose pixels are not square.
DvdTitle titleOf(const QString &aspect, double fps)
{
    DvdTitle title;
    title.aspect = aspect;
    title.fps = fps;
    title.width = 720;
    title.height = fps == 25 ? 576 : 480;
    return title;
}

constexpr double kNtsc = 30000.0 / 1001;

} // namespace

class PresetFitTest final : public QObject
{
    Q_OBJECT

private slots:
    // Each fitted chain has the same parts: scale the picture to its share of the frame, pad to
    // the full frame with black bars, and set the pixel shape. Where the preset had a scale of its
    // own, that one follows last.
    void fitsThePictureIntoTheForcedSize_data()
    {
        QTest::addColumn<QString>("aspect"); // the title's
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("expected");

        // 640x480 shown at 4:3 has square pixels, so a 16:9 picture is 640 * 9 / 16 = 360 lines
        // high and leaves (480 - 360) / 2 = 60 lines of bar above and below.
        QTest::newRow("16:9 in 640x480 at 4:3")
            << "16:9"
            << "-vf scale=640:480 -aspect 4:3"
            << "-vf scale=640:360,pad=640:480:0:60:black,setsar=1/1,scale=640:480 -aspect 4:3";
        // A 4:3 picture fills three quarters of a 16:9 frame: 704 * 3 / 4 = 528, with (704 - 528)
        // / 2 = 88 columns at each side. The pixel shape is (16/9) / (704/384) = 32/33.
        QTest::newRow("4:3 in 704x384 at 16:9")
            << "4:3"
            << "-vf scale=704:384 -aspect 16:9"
            << "-vf scale=528:384,pad=704:384:88:0:black,setsar=32/33,scale=704:384 -aspect 16:9";
        // The fit goes in where the preset scales and not at the front, as a deinterlacer needs
        // the lines before scaling mixes them.
        QTest::newRow("after the deinterlacer")
            << "16:9"
            << "-vf yadif,scale=640:480 -aspect 4:3"
            << "-vf yadif,scale=640:360,pad=640:480:0:60:black,setsar=1/1,scale=640:480 "
               "-aspect 4:3";
        // Without -aspect the shape is 320:240, or 4:3. As the preset has no scale filter, none
        // follows the padding.
        QTest::newRow("a size alone has the shape of its pixels")
            << "16:9"
            << "-s 320x240"
            << "-s 320x240 -vf scale=320:180,pad=320:240:0:30:black,setsar=1/1";
        // With no size forced the frame is the title's 720x480, and showing that at 4:3 makes the
        // pixel shape (4/3) / (720/480) = 8/9.
        QTest::newRow("a shape alone, in the title's size")
            << "16:9"
            << "-aspect 4:3"
            << "-aspect 4:3 -vf scale=720:360,pad=720:480:0:60:black,setsar=8/9";
        // 640 * (16/9) / 2.35 is about 484.2, taken as 484, which leaves 78 columns at each side.
        // The pixel shape 2.35 * 272 / 640 comes to 799/800.
        QTest::newRow("a wider shape than the film's")
            << "16:9"
            << "-vf scale=640:272 -aspect 2.35"
            << "-vf scale=484:272,pad=640:272:78:0:black,setsar=799/800,scale=640:272 "
               "-aspect 2.35";
        QTest::newRow("the same shape") << "16:9"
                                        << "-vf scale=704:384 -aspect 16:9"
                                        << "-vf scale=704:384 -aspect 16:9";
        QTest::newRow("a chain that crops itself")
            << "16:9"
            << "-vf crop=iw:ih-2*64,scale=640:352 -aspect 16:9"
            << "-vf crop=iw:ih-2*64,scale=640:352 -aspect 16:9";
        // The shapes differ here, but the chain already adds its own bars; a fit on top would pad
        // the picture twice.
        QTest::newRow("a chain that pads itself")
            << "16:9"
            << "-vf scale=320:180,pad=iw:ih+2*30:0:30 -aspect 4:3"
            << "-vf scale=320:180,pad=iw:ih+2*30:0:30 -aspect 4:3";
        QTest::newRow("no size") << "16:9"
                                 << "-c:v libx264 -crf 18"
                                 << "-c:v libx264 -crf 18";
    }

    void fitsThePictureIntoTheForcedSize()
    {
        QFETCH(QString, aspect);
        QFETCH(QString, preset);
        QFETCH(QString, expected);

        // Both sides are split the same way, so the rows can be written as plain preset text while
        // the comparison is word by word.
        QCOMPARE(withPictureFit(splitArgumentWords(preset), titleOf(aspect, kNtsc)),
                 splitArgumentWords(expected));
    }

    void reportsAFrameRateThePresetImposes_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<double>("fps");
        QTest::addColumn<bool>("telecined");
        QTest::addColumn<QString>("note"); // empty: none

        QTest::newRow("PAL at 29.97")
            << "-r 29.97" << 25.0 << false << "frame rate 25 → 29.97 (preset)";
        // 29.97 and 30000/1001 differ by about 0.00003 and count as the same rate, so the usual
        // short form raises no note.
        QTest::newRow("NTSC at 29.97") << "-r 29.97" << kNtsc << false << "";
        QTest::newRow("NTSC at 30000/1001") << "-r 30000/1001" << kNtsc << false << "";
        // A telecined title is measured by its film rate, 30000/1001 * 4/5 or about 23.976,
        // because the scan filter drops the repeated frames.
        QTest::newRow("film at 23.976") << "-r 23.976" << kNtsc << true << "";
        // A gap of 0.024 is already a change, so the tolerance has to lie between this and the
        // rounding in the rows above.
        QTest::newRow("film at 24")
            << "-r 24" << kNtsc << true << "frame rate 23.976 → 24 (preset)";
        QTest::newRow("a target's rate")
            << "-target pal-dvd" << kNtsc << false << "frame rate 29.97 → 25 (preset)";
        // ntsc-dvd alone would mean 29.97; the explicit -r wins, and it matches the title.
        QTest::newRow("the preset's own rate over its target's")
            << "-target ntsc-dvd -r 25" << 25.0 << false << "";
        QTest::newRow("no rate") << "-c:v libx264" << 25.0 << false << "";
    }

    void reportsAFrameRateThePresetImposes()
    {
        QFETCH(QString, preset);
        QFETCH(double, fps);
        QFETCH(bool, telecined);
        QFETCH(QString, note);

        const std::optional<FrameRateChange> change =
            presetFrameRateChange(splitArgumentWords(preset), titleOf(QStringLiteral("4:3"), fps),
                                  telecined ? PictureScan::Telecined : PictureScan::Progressive);
        // No change and an empty note are the same thing to the rows, so a missing value is turned
        // into an empty string.
        QCOMPARE(change ? frameRateChangeText(*change) : QString(), note);
    }
};

QTEST_GUILESS_MAIN(PresetFitTest)
#include "tst_presetfit.moc"
