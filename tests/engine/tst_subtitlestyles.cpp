// Subtitles of every common style read into text by OCR with a character error rate of 2 % or
// better: a title authored with one subtitle track per style (fonts, sizes, colours, outlines),
// read from the disc and fed to the recogniser as a conversion feeds it.

#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "LibDvdSectorSource.h"
#include "OcrModule.h"
#include "SubtitleRecognizer.h"
#include "TitleStream.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Authors a DVD title with one subtitle track per row of kStyles, reads it back from the disc,
// runs the recogniser over it and scores the text against what was authored. initTestCase does the
// slow work once and leaves the recognised tracks in m_tracks; the data-driven test then judges
// one track per row. A row's index in kStyles is what links the authored track, the recogniser's
// request and the result, so the order has to hold from end to end.
const QString kFonts = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

// The count has to stay even: the two-line style takes the lines in pairs, and an odd last one
// would be missing from its track.
const QStringList kLines = {
    QStringLiteral("Where were you last night?"),
    QStringLiteral("I was at home, reading a book."),
    QStringLiteral("Nobody believes that."),
    QStringLiteral("Then ask the librarian."),
    QStringLiteral("We leave at dawn, before the rain."),
    QStringLiteral("Did you hear what she said?"),
};
// A subtitle starts every 1.2 s and shows for half of that, which leaves 0.6 s without text before
// the next.
constexpr double kEventSeconds = 1.2;

struct Style
{
    const char *name;
    const char *font;
    int pointSize;
    const char *fill;
    const char *outline;
    bool twoLines;
    const char *box = "";
};

// One track each, in this order.
const Style kStyles[] = {
    {"sans", "DejaVuSans.ttf", 28, "white", "", false},
    {"serif", "DejaVuSerif.ttf", 26, "white", "", false},
    {"italic", "DejaVuSans-Oblique.ttf", 28, "white", "", false},
    {"bold", "DejaVuSans-Bold.ttf", 28, "white", "", false},
    {"coloured", "DejaVuSans.ttf", 28, "yellow", "", false},
    {"two lines", "DejaVuSans.ttf", 24, "white", "", true},
    {"monospaced", "DejaVuSansMono.ttf", 26, "white", "", false},
    {"light with dark outline", "DejaVuSans.ttf", 28, "white", "black", false},
    {"dark with light outline", "DejaVuSans.ttf", 28, "black", "white", false},
    {"dark on a light box", "DejaVuSans.ttf", 28, "black", "", false, "white"},
    {"light with dark outline on a grey box", "DejaVuSans.ttf", 28, "white", "black", false,
     "gray"},
};

// The style's authored lines: each line of kLines, the two-line style joining two at a time.
QStringList linesOf(const Style &style)
{
    if (!style.twoLines)
        return kLines;
    QStringList joined;
    for (qsizetype i = 0; i + 1 < kLines.size(); i += 2)
        joined << kLines.at(i) + QLatin1Char('\n') + kLines.at(i + 1);
    return joined;
}

QList<AuthoredSubtitle> subtitlesOf(const Style &style)
{
    QList<AuthoredSubtitle> subtitles;
    const QStringList lines = linesOf(style);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The line at index 2 shows from 0.3 + 2 * 1.2 = 2.7 s to 3.3 s.
        AuthoredSubtitle subtitle{0.3 + i * kEventSeconds,
                                  0.3 + i * kEventSeconds + kEventSeconds / 2,
                                  lines.at(i),
                                  kFonts + QLatin1String(style.font),
                                  style.pointSize,
                                  false};
        subtitle.fill = QLatin1String(style.fill);
        subtitle.outline = QLatin1String(style.outline);
        subtitle.box = QLatin1String(style.box);
        subtitles << subtitle;
    }
    return subtitles;
}

// Levenshtein distance keeping one row of the table: before pass i, row[j] is the cost of turning
// the first i - 1 characters of a into the first j of b. If either string is empty, the result is
// the other's length.
int editDistance(const QString &a, const QString &b)
{
    QList<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, since the next column needs the previous row's value
            // as its diagonal.
            const int above = row[j];
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

class SubtitleStylesTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        AuthoredTitle title;
        // Six lines give 6 * 1.2 + 0.5 = 7.7 s, enough for the last subtitle, which ends at 0.3 +
        // 5 * 1.2 + 0.6 = 6.9 s.
        title.chapterSeconds = {kLines.size() * kEventSeconds + 0.5};
        for (const Style &style : kStyles) {
            title.subtitleLanguages << QStringLiteral("en");
            title.subtitleTracks << subtitlesOf(style);
        }
        const QString dvd = m_work.filePath(QStringLiteral("dvd"));
        QVERIFY(authorDvd(dvd, {{title}}, m_work.path()));
        const DvdReadResult read = LibDvdStructureReader().read(dvd);
        QVERIFY2(read.ok(), qPrintable(read.error));
        const DvdTitle &disc = read.disc.titles.first();

        QString error;
        const MakeTextReader makeReader = loadOcrModule(&error);
        QVERIFY2(makeReader, qPrintable(error));
        QList<TextTrackRequest> requests;
        for (const DvdSubtitleTrack &track : disc.subtitles)
            requests.append({track.streamId, track.language, false});
        // A missing track would shift the later ones onto the wrong style, so the counts must
        // agree before the results are matched by index.
        QCOMPARE(requests.size(), qsizetype(std::size(kStyles)));
        LibDvdSectorSource sectors(dvd, disc.titleSet);
        QVERIFY2(sectors.error().isEmpty(), qPrintable(sectors.error()));
        TitleStream stream(sectors, disc);
        SubtitleRecognizer recognizer(requests, disc.palette, stream.reader().totalSectors(),
                                      makeReader);
        for (QByteArray packs; !(packs = stream.next()).isEmpty();)
            recognizer.feed(packs);
        // The tracks are taken after this wait, as feeding the last packs does not mean that their
        // text has been read.
        QVERIFY(recognizer.waitUntilRead(240000));
        m_tracks = recognizer.tracks();
    }

    void everyStyleReadsWithinTwoPercent_data()
    {
        QTest::addColumn<int>("track");
        for (int i = 0; i < int(std::size(kStyles)); ++i)
            QTest::newRow(kStyles[i].name) << i;
    }

    void everyStyleReadsWithinTwoPercent()
    {
        QFETCH(int, track);
        // Joined by line breaks, both kinds of style give the same 166 characters, whether a break
        // lies inside a subtitle or between two.
        const QString authored = linesOf(kStyles[track]).join(QLatin1Char('\n'));
        QStringList read;
        // value() gives an empty track for a missing index, which scores an error rate of 1 and
        // fails the row instead of reading out of range.
        for (const TextEvent &event : m_tracks.value(track).events)
            read << event.text;
        const QString text = read.join(QLatin1Char('\n'));
        const double errorRate = double(editDistance(text, authored)) / authored.size();
        qInfo("%s: character error rate %.1f %%", kStyles[track].name, 100 * errorRate);
        // Of 166 characters three may be wrong, 3 / 166 = 1.8 %; a fourth makes 2.4 % and fails.
        QVERIFY2(errorRate <= 0.02,
                 qPrintable(QStringLiteral("error rate %1 reading:\n%2").arg(errorRate).arg(text)));
    }

private:
    QTemporaryDir m_work;
    QList<TextTrack> m_tracks;
};

QTEST_GUILESS_MAIN(SubtitleStylesTest)
#include "tst_subtitlestyles.moc"
