// Film pressed with soft telecine (pictures coded once, flagged to repeat fields), alone and
// beside video in one title: its flags read from the disc, the decision they lead to, and the
// conversion that gives each authored picture once, film at 23.976 fps, chapters on their
// pictures.

#include "ConvertEng.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "FilmFixture.h"
#include "LibDvdSectorSource.h"
#include "SectionPictureFlags.h"
#include "SoftTelecine.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Lets the test data tables hold this list, since their columns store values by metatype. The
// macro specialises a Qt template and so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<PictureFlagCounts>)

namespace {

TestEnvironment environment;

// Generous because the tests encode whole titles with libx264. Waiting ends as soon as the engine
// does.
constexpr int kRunTimeoutMs = 240000;

// Title 1: film in two chapters; title 2: film, video, film, a subtitle in each.
const QList<QList<FilmSection>> kTitles = {
    {{true, 96, 0}, {true, 96, 200}},
    {{true, 72, 0, 1.0}, {false, 90, 300, 1.0}, {true, 72, 600, 1.0}},
};

// Expects ffprobe beside ffmpeg under the matching name: /usr/bin/ffmpeg gives /usr/bin/ffprobe.
QString ffprobeProgram()
{
    QString ffprobe = ffmpegProgram();
    return ffprobe.replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
}

// When the packets of the first subtitle track start.
QList<double> subtitleStarts(const QString &path)
{
    QProcess probe;
    probe.start(ffprobeProgram(), {"-v", "error", "-select_streams", "s:0", "-show_entries",
                                   "packet=pts_time", "-of", "csv=p=0", path});
    probe.waitForFinished(60000);
    QList<double> starts;
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        if (!line.trimmed().isEmpty())
            starts << line.trimmed().replace(",", "").toDouble();
    }
    return starts;
}

// Returns the rate as the fraction ffprobe prints, such as 24000/1001, so it can be compared
// exactly without rounding. If the probe fails the text is empty, and the comparison fails with
// it.
QString videoRate(const QString &path)
{
    QProcess probe;
    probe.start(ffprobeProgram(), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                   "stream=avg_frame_rate", "-of", "csv=p=0", path});
    probe.waitForFinished(60000);
    return QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
}

// The number of the picture shown at seconds.
int numberShownAt(const QList<NumberedPicture> &pictures, double seconds)
{
    // Keeps the last picture that has started, so the pictures must come in order of time; -1
    // means that none has. The millisecond of slack takes up rounding between chapter and picture
    // times: at 4.004 s a picture starting at 4.0045 counts, but the next film picture, about
    // 0.042 s later, does not.
    int number = -1;
    for (const NumberedPicture &picture : pictures) {
        if (picture.seconds <= seconds + 0.001)
            number = picture.number;
    }
    return number;
}

// Builds one section's flags by hand, so that the decision can be tested without a disc.
PictureFlagCounts counts(int pictures, int repeatedFields)
{
    PictureFlagCounts section;
    section.pictures = pictures;
    section.repeatedFields = repeatedFields;
    return section;
}

} // namespace

// One small DVD is authored for all tests, and they follow the way of its flags: reading them from
// the sectors, deciding from them what the title is, choosing the rate options for the converter,
// and last the full conversion, whose pictures are identified by the numbers drawn into them.
class SoftTelecineTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    // Filled once by initTestCase() and then only read. If that function fails, Qt Test runs none
    // of the tests, so they can rely on it.
    DvdDisc m_disc;

    QString path(const QString &name) const { return m_work.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // Sections of one title start at numbers far apart, 0 and 200 in the first title, so a
        // picture's number also tells which section it came from.
        QVERIFY(authorFilmDvd(path(QStringLiteral("DVD")), kTitles, m_work.path()));
        const DvdReadResult read = LibDvdStructureReader().read(path(QStringLiteral("DVD")));
        QVERIFY2(read.ok(), qPrintable(read.error));
        m_disc = read.disc;
        // The later tests index the disc's titles and kTitles with the same number, which needs
        // both lists to be equally long.
        QCOMPARE(m_disc.titles.size(), kTitles.size());
    }

    // Each cell's flags, read the way the picture check reads them: film repeats a field in every
    // other picture, video in none.
    void eachSectionShowsItsFlags()
    {
        for (qsizetype t = 0; t < kTitles.size(); ++t) {
            const DvdTitle &title = m_disc.titles.at(t);
            LibDvdSectorSource sectors(path(QStringLiteral("DVD")), title.titleSet);
            const QList<PictureFlagCounts> sections =
                SectionPictureFlags::read(sectors, title, 1, nullptr);
            QCOMPARE(sections.size(), kTitles.at(t).size());
            for (qsizetype s = 0; s < sections.size(); ++s) {
                const PictureFlagCounts &flags = sections.at(s);
                // Without this floor an empty reading would pass as film, since 2 * 0 - 0 lies
                // within the tolerance below, and as video, since it has no repeated field.
                QVERIFY(flags.pictures > 20);
                // Film repeats a field in half of its pictures: 48 of 96 gives 2 * 48 - 96 = 0.
                // The tolerance of 2 allows for a count that is one flag off, or for an odd number
                // of pictures.
                if (kTitles.at(t).at(s).film)
                    QVERIFY(qAbs(2 * flags.repeatedFields - flags.pictures) <= 2);
                else
                    QCOMPARE(flags.repeatedFields, 0);
            }
        }
    }

    // The flags are found wherever the packs are cut: a picture's header may lie across two.
    void theFlagsAreFoundAcrossAnyCut()
    {
        QFile vob(path(QStringLiteral("DVD/VIDEO_TS/VTS_01_1.VOB")));
        QVERIFY(vob.open(QIODevice::ReadOnly));
        const QByteArray packs = vob.readAll();
        PictureFlagScanner whole;
        whole.feed(packs);
        // The titles hold 96 + 96 + 72 + 72 = 336 film pictures, about 168 of them with a repeated
        // field. The check makes sure that the comparisons below do not merely match zero with
        // zero.
        QVERIFY(whole.counts().repeatedFields > 100);
        // Cutting at every byte splits each header in every possible place, 2048 cuts on the
        // borders of DVD sectors, and the other sizes drift across them.
        for (const qsizetype part : {1, 7, 1000, 2048, 5000}) {
            // A new scanner for each size, because one carries its counts, and any header begun,
            // from feed to feed. The last piece may be shorter than part: mid() stops at the end
            // of the data.
            PictureFlagScanner parts;
            for (qsizetype at = 0; at < packs.size(); at += part)
                parts.feed(packs.mid(at, part));
            QCOMPARE(parts.counts().pictures, whole.counts().pictures);
            QCOMPARE(parts.counts().repeatedFields, whole.counts().repeatedFields);
        }
    }

    void theFlagsDecide_data()
    {
        QTest::addColumn<PictureScan>("check");
        QTest::addColumn<QList<PictureFlagCounts>>("sections");
        QTest::addColumn<PictureScan>("decision");
        // Half the pictures repeat a field in soft telecined film and none do in video, so 15 and
        // 0 of 30 are the clear cases.
        const PictureFlagCounts film = counts(30, 15);
        const PictureFlagCounts video = counts(30, 0);
        const PictureFlagCounts empty = counts(0, 0);
        QTest::newRow("film") << PictureScan::Progressive << QList{film, film}
                              << PictureScan::SoftTelecined;
        QTest::newRow("video") << PictureScan::Progressive << QList{video}
                               << PictureScan::Progressive;
        QTest::newRow("film and video")
            << PictureScan::Progressive << QList{film, video, film} << PictureScan::FilmAndVideo;
        // A section without pictures has no say: were it taken for video, this title would come
        // out as FilmAndVideo.
        QTest::newRow("a section without pictures")
            << PictureScan::Progressive << QList{empty, film} << PictureScan::SoftTelecined;
        // This row and the next enclose the limit: 2 repeats in 30 pictures are still a stray
        // flag, while 10 in 30 already make the section film.
        QTest::newRow("an odd repeated field")
            << PictureScan::Progressive << QList{counts(30, 2)} << PictureScan::Progressive;
        QTest::newRow("a third repeated")
            << PictureScan::Progressive << QList{counts(30, 10)} << PictureScan::SoftTelecined;
        // With no sections to judge by, the result of the picture check stands.
        QTest::newRow("nothing read")
            << PictureScan::Progressive << QList<PictureFlagCounts>{} << PictureScan::Progressive;
        // Combed pictures keep the check's filter.
        QTest::newRow("hard telecine")
            << PictureScan::Telecined << QList{film} << PictureScan::Telecined;
        // The flags can only refine a Progressive result. Here they would say FilmAndVideo, yet
        // Interlaced is kept.
        QTest::newRow("interlaced")
            << PictureScan::Interlaced << QList{film, video} << PictureScan::Interlaced;
    }

    void theFlagsDecide()
    {
        QFETCH(PictureScan, check);
        QFETCH(QList<PictureFlagCounts>, sections);
        QFETCH(PictureScan, decision);
        QCOMPARE(withSoftFilm(check, sections), decision);
    }

    void aPresetsOwnRateHolds_data()
    {
        QTest::addColumn<PictureScan>("scan");
        QTest::addColumn<QStringList>("preset");
        QTest::addColumn<QStringList>("words");
        const QStringList x264 = {"-c:v", "libx264"};
        // Film and video in one title share no constant rate, so each picture keeps its own time.
        // One tick of 1001/60000 s is the length of a field: a video picture lasts 2 ticks, a film
        // picture 2 or 3, or 2.5 on average.
        const QStringList variable = {"-fps_mode", "vfr", "-enc_time_base:v", "1001/60000"};
        // Film alone has one steady rate, so a plain -r is enough.
        QTest::newRow("film") << PictureScan::SoftTelecined << x264
                              << QStringList{"-r", "24000/1001"};
        QTest::newRow("film and video") << PictureScan::FilmAndVideo << x264 << variable;
        QTest::newRow("progressive") << PictureScan::Progressive << x264 << QStringList{};
        QTest::newRow("hard telecine") << PictureScan::Telecined << x264 << QStringList{};
        // The preset already sets a rate, so no words are added that would compete with it. In the
        // next row -target does the same without any -r, as it fixes the rate of its standard.
        QTest::newRow("a preset's rate")
            << PictureScan::SoftTelecined << QStringList{"-r", "29.97", "-c:v", "libx264"}
            << QStringList{};
        QTest::newRow("a preset's standard")
            << PictureScan::FilmAndVideo << QStringList{"-target", "ntsc-dv"} << QStringList{};
    }

    void aPresetsOwnRateHolds()
    {
        QFETCH(PictureScan, scan);
        QFETCH(QStringList, preset);
        QFETCH(QStringList, words);
        // Compares whole lists, so the order of the words counts: each option has to stay directly
        // before its value.
        QCOMPARE(pictureRateWords(scan, preset), words);
    }

    // Every authored picture once, none repeated or dropped; film alone at 23.976 fps; each
    // chapter starts on its section's first picture and each subtitle a second into its section.
    void eachAuthoredPictureComesOutOnce()
    {
        const QString out = path(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        ConvertEng engine;
        engine.setOutputFolder(out);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(QStringLiteral("-c:v libx264 -preset ultrafast -c:a aac"));
        TitleChoices choices;
        // Subtitles have to be kept for the timing check at the end of this test.
        choices.audioTracks = {0};
        choices.subtitles = SubtitleMode::Keep;
        // Titles are added in disc order, so job t is title t in everything compared below.
        for (int t = 0; t < kTitles.size(); ++t)
            QVERIFY(engine.addTitle(m_disc, t, choices));
        engine.start();
        QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, kRunTimeoutMs);

        const QList<PictureScan> decisions = {PictureScan::SoftTelecined,
                                              PictureScan::FilmAndVideo};
        for (qsizetype t = 0; t < kTitles.size(); ++t) {
            const ConvertJob job = engine.jobs().at(t);
            QCOMPARE(job.outcome, JobOutcome::Succeeded);
            QCOMPARE(job.scanDecision.value(), decisions.at(t));
            const QList<NumberedPicture> pictures = readNumberedPictures(job.outputPath);
            const PictureTally tally = tallyPictures(pictures);
            // 96 + 96 = 192 pictures for the first title and 72 + 90 + 72 = 234 for the second.
            int authored = 0;
            for (const FilmSection &section : kTitles.at(t))
                authored += section.pictures;
            // The total alone would not do: one picture shown twice and another lost still make
            // 192, but then only 191 are unique.
            QVERIFY2(tally.repeats == 0 && tally.drops == 0 && tally.unique == authored &&
                         tally.pictures == authored,
                     qPrintable(QStringLiteral("title %1: %2 pictures, %3 unique of %4, %5 "
                                               "repeated, %6 dropped")
                                    .arg(t + 1)
                                    .arg(tally.pictures)
                                    .arg(tally.unique)
                                    .arg(authored)
                                    .arg(tally.repeats)
                                    .arg(tally.drops)));
            const QJsonArray chapters = probeJson(job.outputPath).value("chapters").toArray();
            QCOMPARE(chapters.size(), kTitles.at(t).size());
            for (qsizetype c = 0; c < chapters.size(); ++c) {
                const double start =
                    chapters.at(c).toObject().value("start_time").toString().toDouble();
                // A chapter that starts one picture early shows the end of the section before: in
                // the second title, chapter 2 has to show 300 and not a number from the first film
                // section.
                QCOMPARE(numberShownAt(pictures, start), kTitles.at(t).at(c).firstNumber);
            }
        }
        // Only the first title is checked, since the second mixes two rates and has no single one
        // to expect.
        QCOMPARE(videoRate(engine.jobs().at(0).outputPath), QStringLiteral("24000/1001"));

        // A subtitle and its end each start a packet.
        const QList<double> subtitles = subtitleStarts(engine.jobs().at(1).outputPath);
        // Three subtitles make six packets, so the even positions, 2 * s, hold the starts and the
        // odd ones the ends.
        QCOMPARE(subtitles.size(), 2 * kTitles.at(1).size());
        for (qsizetype s = 0; s < kTitles.at(1).size(); ++s) {
            // In the second section this is about 4.0 s: 72 film pictures take 3.003 s, and the
            // subtitle comes 1 s later. The 0.05 s allowed below is little more than one film
            // picture.
            const double expected =
                m_disc.titles.at(1).chapterStarts.at(s) + kTitles.at(1).at(s).subtitleAt;
            QVERIFY2(qAbs(subtitles.at(2 * s) - expected) < 0.05,
                     qPrintable(QStringLiteral("subtitle %1 at %2 s, not %3 s")
                                    .arg(s + 1)
                                    .arg(subtitles.at(2 * s))
                                    .arg(expected)));
        }
    }

    // A title file goes through the same check: the one here holds both titles, film and video.
    void aTitleFileKeepsEachPictureOnce()
    {
        // A folder of its own, because m_work is shared by all tests and is not cleared between
        // them.
        const QString out = path(QStringLiteral("files"));
        QVERIFY(QDir().mkpath(out));
        ConvertEng engine;
        engine.setOutputFolder(out);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(QStringLiteral("-c:v libx264 -preset ultrafast -c:a aac"));
        QVERIFY(engine.addFile(path(QStringLiteral("DVD/VIDEO_TS/VTS_01_1.VOB"))));
        engine.start();
        QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, kRunTimeoutMs);
        const ConvertJob job = engine.jobs().at(0);
        QVERIFY2(job.outcome == JobOutcome::Succeeded, qPrintable(job.error));
        // The first title alone would be SoftTelecined. The video section of the second, in the
        // same file, makes it FilmAndVideo.
        QCOMPARE(job.scanDecision.value(), PictureScan::FilmAndVideo);
        const PictureTally tally = tallyPictures(readNumberedPictures(job.outputPath));
        // Adds up both titles: 192 + 234 = 426 pictures.
        int authored = 0;
        for (const QList<FilmSection> &title : kTitles) {
            for (const FilmSection &section : title)
                authored += section.pictures;
        }
        // The unique count is left out here: the first sections of both titles number their
        // pictures from 0, so the same numbers come up twice in this one output.
        QCOMPARE(tally.pictures, authored);
        QCOMPARE(tally.repeats, 0);
        QCOMPARE(tally.drops, 0);
    }
};

QTEST_GUILESS_MAIN(SoftTelecineTest)
#include "tst_softtelecine.moc"
