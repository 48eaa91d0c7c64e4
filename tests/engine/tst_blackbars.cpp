// The black bar check's reading of cropdetect and its decision: only bars that nearly all samples
// show are cropped, by even numbers of pixels, and the crop goes ahead of the preset's filters.

#include "BlackBars.h"
#include "ConverterCommand.h"

#include <QTest>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 480;

// A sample of a picture whose film spans the rows top..bottom and the columns left..right.
BarSample film(int top, int bottom, int left = 0, int right = kWidth - 1)
{
    // Rows come first in the arguments but columns first in the sample. The edges are inclusive,
    // so a full frame is 0..719 by 0..479.
    return {left, right, top, bottom};
}

QList<BarSample> repeated(const BarSample &sample, int count)
{
    return QList<BarSample>(count, sample);
}

} // namespace

// The data table carries its values as QVariant, so the list must be known as a metatype. The
// macro has to stand outside any namespace and ahead of the first addColumn that names the type.
Q_DECLARE_METATYPE(QList<BarSample>)

class BlackBarsTest final : public QObject
{
    Q_OBJECT

private slots:
    void decision_data()
    {
        QTest::addColumn<QList<BarSample>>("samples");
        QTest::addColumn<QRect>("expected"); // the area kept

        // Rows 60 to 419 inclusive make 419 - 60 + 1 = 360 rows, with a bar of 60 above and below.
        const BarSample letterbox = film(60, 419);
        QTest::newRow("letterbox in every sample")
            << repeated(letterbox, 12) << QRect(0, 60, 720, 360);
        QTest::newRow("one bright scene of twelve fills the frame")
            << repeated(letterbox, 11) + QList<BarSample>{film(0, 479)} << QRect(0, 60, 720, 360);
        QTest::newRow("two of twelve fill it: the bars stay")
            << repeated(letterbox, 10) + repeated(film(0, 479), 2) << QRect(0, 0, 720, 480);
        // The four dark samples span rows 150..330, inside the letterbox. Cropping to them would
        // cut film that the other eight show, so the larger area must win.
        QTest::newRow("dark scenes show wider bars, which are not cropped")
            << repeated(letterbox, 8) + repeated(film(150, 330), 4) << QRect(0, 60, 720, 360);
        // The top edge 61 goes down to 60, and the end, row 421 exclusive, goes up to 422: 422 -
        // 60 = 362 rows. Rounding either edge inwards would lose a row of film.
        QTest::newRow("odd bars are cut to even pixels, keeping the film")
            << repeated(film(61, 420), 6) << QRect(0, 60, 720, 362);
        QTest::newRow("pillarbox") << repeated(film(0, 479, 90, 629), 6) << QRect(90, 0, 540, 480);
        QTest::newRow("no bars") << repeated(film(0, 479), 12) << QRect(0, 0, 720, 480);
        // Both samples agree, yet two are not enough evidence to crop on, so the whole frame
        // stays.
        QTest::newRow("too few samples to tell") << repeated(letterbox, 2) << QRect(0, 0, 720, 480);
        // Rows 200..340 are 141, under the 160 that make a third of 480, so the whole frame is
        // kept even though the samples all agree.
        QTest::newRow("less than a third of the height would stay")
            << repeated(film(200, 340), 12) << QRect(0, 0, 720, 480);
    }

    void decision()
    {
        QFETCH(QList<BarSample>, samples);
        QFETCH(QRect, expected);
        const PictureArea area = decideArea(samples, kWidth, kHeight);
        QCOMPARE(QRect(area.x, area.y, area.width, area.height), expected);
        QCOMPARE(area.frameWidth, kWidth);
        QCOMPARE(area.frameHeight, kHeight);
        QCOMPARE(area.crops(), expected != QRect(0, 0, kWidth, kHeight));
    }

    void readsTheSizeAndTheSamplesLeavingOutBlackPictures()
    {
        // The second sample has its edges crossed (x1 719 over x2 0, y1 575 over y2 0), as
        // cropdetect prints when it has found no bright pixel yet. It must be left out, so index 1
        // below is the third line of the three.
        const QByteArray log =
            "  Stream #0:0[0x1e0]: Video: mpeg2video (Main), yuv420p(tv, top first), 720x576 "
            "[SAR 16:15 DAR 4:3], 25 fps\n"
            "[Parsed_cropdetect_0 @ 0x1] x1:0 x2:719 y1:72 y2:503 w:720 h:432 x:0 y:72 pts:0 "
            "t:0.000000 crop=720:432:0:72\n"
            "[Parsed_cropdetect_0 @ 0x1] x1:719 x2:0 y1:575 y2:0 w:-718 h:-574 x:2 y:2 pts:1 "
            "t:0.040000 crop=-718:-574:2:2\n"
            "[Parsed_cropdetect_0 @ 0x1] x1:8 x2:711 y1:70 y2:505 w:704 h:436 x:8 y:70 pts:2 "
            "t:0.080000 crop=704:436:8:70\n";
        int width = 0;
        int height = 0;
        const QList<BarSample> samples = parseBarSamples(log, &width, &height);
        QCOMPARE(width, 720);
        QCOMPARE(height, 576);
        QCOMPARE(samples.size(), 2);
        QCOMPARE(samples.at(1).left, 8);
        QCOMPARE(samples.at(1).right, 711);
        QCOMPARE(samples.at(1).top, 70);
        QCOMPARE(samples.at(1).bottom, 505);

        // Width still holds 720 from the first log, so this also shows that a log without a video
        // line resets it.
        QVERIFY(parseBarSamples("no video here", &width, &height).isEmpty());
        QCOMPARE(width, 0);
    }

    void cropGoesAheadOfThePresetsFilters_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("preset with filters")
            << QStringList{"-c:v", "libx264", "-vf", "scale=640:-2"}
            << QStringList{"-c:v", "libx264", "-vf", "crop=720:360:0:60,scale=640:-2"};
        QTest::newRow("preset without filters")
            << QStringList{"-c:v", "libx264"}
            << QStringList{"-c:v", "libx264", "-vf", "crop=720:360:0:60"};
    }

    void cropGoesAheadOfThePresetsFilters()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, expected);
        const PictureArea area{720, 360, 0, 60, 720, 480};
        // Builds a fresh command on each call, because addCrop changes the one it is given.
        const auto cropped = [&words](const PictureArea &area) {
            ConverterCommand command = ConverterCommand::fromPresetWords(words);
            addCrop(command, area);
            return command.arguments();
        };
        QCOMPARE(cropped(area), expected);
        // An area as large as its frame and a default-made one both mean no crop, and the preset's
        // words must come back unchanged.
        QCOMPARE(cropped(PictureArea{720, 480, 0, 0, 720, 480}), words);
        QCOMPARE(cropped(PictureArea()), words);
    }

    void decisionText()
    {
        QCOMPARE(cropDecisionText({720, 432, 0, 72, 720, 576}),
                 QStringLiteral("cropped 720x576 → 720x432"));
        QCOMPARE(cropDecisionText({720, 576, 0, 0, 720, 576}), QStringLiteral("no black bars"));
    }

    void presetsThatSetTheAspectOrSizeKeepTheBars()
    {
        QVERIFY(cropSuits({"-c:v", "libx264", "-crf", "19"}));
        // With -2 the height follows from the cropped picture's shape. A preset that fixes both
        // sides, the aspect or a disc target would stretch the film once its bars were gone, hence
        // the refusals below.
        QVERIFY(cropSuits({"-vf", "scale=640:-2"}));
        QVERIFY(!cropSuits({"-vf", "scale=640:480", "-aspect", "4:3"}));
        QVERIFY(!cropSuits({"-vf", "yadif,scale=320:240"}));
        QVERIFY(!cropSuits({"-s", "320x240"}));
        QVERIFY(!cropSuits({"-target", "pal-dvd"}));
    }

    void feedReadsAFewPartsAtPlacesSpreadOverTheSource()
    {
        QList<double> places;
        int partsLeft = 0; // at the place sought last; a short source ends sooner
        // The feed gets two callbacks: the first moves to a share of the source, the second hands
        // out the next part there. The third place runs dry after two parts, to show that the feed
        // then goes on to the next place instead of ending.
        const std::function<QByteArray()> feed = sampledFeed(
            [&](double share) {
                places << share;
                partsLeft = places.size() == 3 ? 2 : 100;
            },
            [&]() -> QByteArray { return partsLeft-- > 0 ? QByteArray("part") : QByteArray(); });
        int parts = 0;
        while (!feed().isEmpty())
            ++parts;
        QCOMPARE(places.size(), kBarSamples);
        QCOMPARE(places.first(), 0.05);
        QVERIFY(qFuzzyCompare(places.last(), 0.95));
        // Each place but the third gives its full kBarSampleChunks parts; the third gives its 2.
        QCOMPARE(parts, (kBarSamples - 1) * kBarSampleChunks + 2);
        // Asking again after the end must still give an empty part, not start another round.
        QVERIFY(feed().isEmpty());
    }
};

QTEST_GUILESS_MAIN(BlackBarsTest)
#include "tst_blackbars.moc"
