// What the window's line about the selected preset says of real catalogue presets: codec, picture
// size, quality and the rough size an hour makes, read from each preset's arguments.

#include "PresetCatalogue.h"
#include "PresetFigures.h"
#include "TableTranslator.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

namespace {

// Searches in catalogue order and returns a copy of the first preset whose name matches exactly,
// letter case included. An unknown name gives a default Preset with empty texts, which figures()
// treats as a failure and the "none" row of lines() uses on purpose.
Preset presetNamed(const PresetCatalogue &catalogue, const QString &name)
{
    for (const PresetCategory &category : catalogue) {
        for (const Preset &preset : category.presets) {
            if (preset.name == name)
                return preset;
        }
    }
    return {};
}

} // namespace

// Checks figures and wording apart: figures() and qualityWords() compare the values
// PresetFigures::of() reads from an argument text, while the two lines tests compare the finished
// sentence from presetGuideLine(). Qt Test calls a test once per row of the _data method that
// shares its name.
class PresetFiguresTest final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the catalogue is built a single time for
    // the whole class.
    void initTestCase() { BuildPresetCatalogue(m_catalogue); }

    void figures_data()
    {
        // The column names are the link to figures(): QTEST looks them up as strings, so a renamed
        // column must be renamed there too. An empty size means the arguments set none. The
        // expected megabytes have at most two significant digits.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("megabytesPerHour");
        QTest::addColumn<bool>("belowDvdLook");
        // Quality-based: x264's figure at the DVD's size, halved each 6 CRF steps; sound added.
        QTest::newRow("CRF 35") << "MPEG-4 H.264 video (high quality)"
                                << "H.264"
                                << ""
                                << "CRF 35" << 220 << true;
        QTest::newRow("CRF 15") << "MPEG-4 H.264 video (super high quality)"
                                << "H.264"
                                << ""
                                << "CRF 15" << 1700 << false;
        QTest::newRow("CRF 25") << "MPEG-4 H.264 video (very high quality)"
                                << "H.264"
                                << ""
                                << "CRF 25" << 570 << true;
        QTest::newRow("recommended") << "H.264 - looks like the DVD (recommended)"
                                     << "H.264"
                                     << ""
                                     << "CRF 18" << 1200 << false;
        // CRF 21 counts as below the DVD's look while CRF 18 above doesn't, so these two rows hold
        // the limit for H.264 between them.
        QTest::newRow("recommended small") << "H.264 - small file"
                                           << "H.264"
                                           << ""
                                           << "CRF 21" << 870 << true;
        QTest::newRow("x265") << "H.265 - smaller file"
                              << "H.265"
                              << ""
                              << "CRF 19" << 970 << false;
        // The kept AC-3 track beside the stereo one.
        QTest::newRow("surround kept") << "H.264 - keep surround"
                                       << "H.264"
                                       << ""
                                       << "CRF 18" << 1400 << false;
        // x264's own CRF 23 where the preset gives no quality, scaled to the smaller picture.
        QTest::newRow("x264 default") << "iPod Small Fullscreen"
                                      << "H.264"
                                      << "320x240"
                                      << "CRF 23" << 170 << true;
        // Rate-based: the rates given.
        QTest::newRow("scaled rate") << "MP4 Fullscreen"
                                     << "H.264"
                                     << "640x480"
                                     << "1250 kb/s" << 610 << true;
        // 8000 kb/s over 3600 seconds is 3600 MB for the picture; the sound accounts for the rest
        // of the 3800.
        QTest::newRow("target with rate") << "NTSC DVD HQ Fullscreen"
                                          << "MPEG-2"
                                          << "720x480"
                                          << "8000 kb/s" << 3800 << false;
        // 25000 kb/s makes 11250 MB an hour before sound, so the 12000 shows both the sound and
        // the coarse rounding.
        QTest::newRow("target alone") << "Raw DV for NTSC Fullscreen"
                                      << "DV"
                                      << "720x480"
                                      << "25000 kb/s" << 12000 << false;
        QTest::newRow("target VCD") << "NTSC VCD (HQ)"
                                    << "MPEG-1"
                                    << "352x240"
                                    << "1150 kb/s" << 620 << true;
        // A rate written in M has to come out in kb/s: 2000 kb/s is 900 MB an hour, and the sound
        // brings it to about 960.
        QTest::newRow("-vb in M") << "Google WebM Generic Fullscreen"
                                  << "VP8"
                                  << ""
                                  << "2000 kb/s" << 960 << true;
        // The picture takes 216 of the 230 MB. A sound rate in plain bits that was read as kb/s
        // would dwarf that, so the unit matters here.
        QTest::newRow("sound in bits") << "Google Android compatible video. Video bitrate: 480 kb/s"
                                       << "MPEG-4 Part 2"
                                       << "480x320"
                                       << "480 kb/s" << 230 << true;
        // FFmpeg's own 200 kb/s where an encoder is given no rate.
        QTest::newRow("no rate") << "Google Android compatible video"
                                 << "MPEG-4 Part 2"
                                 << "480x320"
                                 << "200 kb/s" << 100 << true;
    }

    void figures()
    {
        QFETCH(QString, name);
        const Preset preset = presetNamed(m_catalogue, name);
        // Stops at a name the catalogue doesn't hold and prints it; without this the row would go
        // on to compare the figures of an empty argument text.
        QVERIFY2(!preset.args.isEmpty(), qPrintable(name));
        const PresetFigures figures = PresetFigures::of(preset.args);
        // QTEST fetches the expected value from the named column of the current row, so only the
        // name needs a QFETCH.
        QTEST(figures.codec, "codec");
        QTEST(figures.pictureSize, "size");
        QTEST(figures.quality, "quality");
        QTEST(figures.megabytesPerHour, "megabytesPerHour");
        QTEST(figures.belowDvdLook(), "belowDvdLook");
    }

    // The quality words of hardware encoders and AV1, read on their codec's scale; "-b:v 0" sets
    // no rate.
    void qualityWords_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("megabytesPerHour");
        // Sound at 160 kb/s is 160 * 3600 / 8 = 72000 kB, or 72 MB an hour, which leaves about 888
        // MB of the 960 for the picture.
        QTest::newRow("VAAPI") << "-vf format=nv12,hwupload -c:v h264_vaapi -qp 20 -b:a 160k"
                               << "H.264"
                               << "QP 20" << 960;
        QTest::newRow("NVENC") << "-c:v hevc_nvenc -rc vbr -cq 16 -b:v 0 -b:a 160k"
                               << "H.265"
                               << "CQ 16" << 1300;
        // Gives the same 1200 MB as the H.264 preset with CRF 18 in figures_data(), so this
        // quality number is read on the same scale.
        QTest::newRow("QSV") << "-c:v h264_qsv -global_quality 18 -b:a 160k"
                             << "H.264"
                             << "quality 18" << 1200;
        // The CRF of SVT-AV1 runs up to 63, not 51 as with x264, so 34 can't be judged on H.264's
        // scale.
        QTest::newRow("AV1") << "-c:v libsvtav1 -preset 8 -crf 34 -b:a 160k"
                             << "AV1"
                             << "CRF 34" << 250;
    }

    void qualityWords()
    {
        QFETCH(QString, arguments);
        const PresetFigures figures = PresetFigures::of(arguments);
        QTEST(figures.codec, "codec");
        // None of these argument texts scales the picture, and the -vf of the VAAPI row, which
        // only converts and uploads, must not be taken for a size.
        QCOMPARE(figures.pictureSize, QString());
        QTEST(figures.quality, "quality");
        QTEST(figures.megabytesPerHour, "megabytesPerHour");
    }

    void lines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        // The ending expected when a preset is below the DVD's look and isn't itself a Recommended
        // one.
        const QString pointer = QStringLiteral("; Recommended presets keep the DVD's look");
        QTest::newRow("catalogue, small")
            << "MP4 Fullscreen"
            << "H.264, 640x480, 1250 kb/s: about 610 MB an hour" + pointer;
        // An empty picture size is worded as "DVD size", and CRF 15 is good enough that no pointer
        // follows.
        QTest::newRow("catalogue, full") << "MPEG-4 H.264 video (super high quality)"
                                         << "H.264, DVD size, CRF 15: about 1700 MB an hour";
        // The Recommended ones are the pointer's aim, their own small one included.
        QTest::newRow("recommended") << "H.264 - small file"
                                     << "H.264, DVD size, CRF 21: about 870 MB an hour";
        // No preset is found under an empty name, so the line is built from an empty Preset and
        // has to be empty as well.
        QTest::newRow("none") << ""
                              << "";
    }

    void lines()
    {
        QFETCH(QString, name);
        QTEST(presetGuideLine(m_catalogue, presetNamed(m_catalogue, name)), "line");
    }

    // The line in the user's language and numbers; the codecs, the encoders' abbreviations and
    // the category's name, a settings value, stay as they are.
    void linesInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("line");
        // The decimal comma comes from the German locale, yet 1300 is expected without a thousands
        // separator.
        QTest::newRow("quality") << "-c:v libx264 -preset medium -crf 17.5 -c:a aac -b:a 160k"
                                 << "H.264, DVD-Größe, CRF 17,5: etwa 1300 MB pro Stunde";
        // Unlike CRF, the word "quality" is translated.
        QTest::newRow("device quality") << "-c:v h264_qsv -global_quality 18 -b:a 160k"
                                        << "H.264, DVD-Größe, Qualität 18: etwa 1200 MB pro Stunde";
        // 1250 + 128 = 1378 kb/s, times 3600 / 8, is about 620 MB. The unit is translated as well,
        // and "Recommended" stays English inside the German sentence.
        QTest::newRow("rate, below the DVD's look")
            << "-vf scale=640:480 -c:v libx264 -b:v 1250k -b:a 128k"
            << "H.264, 640x480, 1250 kbit/s: etwa 620 MB pro Stunde; die Voreinstellungen unter "
               "„Recommended“ behalten das Aussehen der DVD";
    }

    void linesInTheUsersLanguage()
    {
        QFETCH(QString, arguments);
        TableTranslator german;
        // Context and source text are the lookup key, so they must equal what the code under test
        // asks for, placeholders included. A changed source text there needs the same change here.
        german.add("PresetFigures", "DVD size", QStringLiteral("DVD-Größe"));
        german.add("PresetFigures", "quality", QStringLiteral("Qualität"));
        german.add("PresetFigures", "%1 kb/s", QStringLiteral("%1 kbit/s"));
        german.add("PresetFigures", "%1: about %2 MB an hour",
                   QStringLiteral("%1: etwa %2 MB pro Stunde"));
        german.add("PresetFigures", "%1: about %2 MB an hour; %3 presets keep the DVD's look",
                   QStringLiteral("%1: etwa %2 MB pro Stunde; die Voreinstellungen unter „%3“ "
                                  "behalten das Aussehen der DVD"));
        // Translator and default locale are global to the process, so the line is made between
        // setting and resetting them.
        QCoreApplication::installTranslator(&german);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // "Mine" is not the name of a Recommended preset, so the pointer to those presets can
        // appear in the third row.
        const QString line = presetGuideLine(
            m_catalogue, Preset{QStringLiteral("Mine"), arguments, QStringLiteral("mp4")});
        // The reset comes before QTEST because a failed comparison returns at once and would leave
        // German numbers to the tests that follow. The C locale is set outright; no earlier
        // default is saved.
        QLocale::setDefault(QLocale::c());
        QCoreApplication::removeTranslator(&german);
        QTEST(line, "line");
    }

private:
    // Filled in initTestCase() and only read after that, so the tests don't depend on each other's
    // order.
    PresetCatalogue m_catalogue;
};

// The QCoreApplication made here is what installTranslator() works on; no GUI is needed.
QTEST_GUILESS_MAIN(PresetFiguresTest)
#include "tst_presetfigures.moc"
