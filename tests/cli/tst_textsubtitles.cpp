// Subtitles read into text by OCR: a title authored with subtitle pictures of known lines in two
// languages, a few fonts and sizes and one forced line, converted by the tool into MP4 text
// tracks and SubRip files beside it.

#include "DvdFixture.h"
#include "OcrModule.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Authors one DVD title with an English and a French subtitle track drawn from known lines, has
// the command-line tool convert it, and checks what comes out against those lines. initTestCase
// makes the disc once; the tests that convert it write to output folders of their own, so none
// needs another to have run first. parseSrt and trackEvents turn SubRip files and MP4 packets back
// into the type the disc was authored from, so that times and text can be compared directly. The
// remaining tests cover names already taken, missing language data, a missing OCR module and
// refused options.
TestEnvironment environment;

// The fonts are named by absolute path, so the DejaVu files must be installed in this folder where
// the test runs.
const QString kSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString kSerif = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
const QString kBold = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");

// Start and end in seconds, text, font, size and whether the line is forced. The lines are in time
// order, do not overlap and end before the title's 8 seconds do; keep that when adding one, as
// events are compared by position. The one forced line is all that forcedOnlyGivesTheForcedLines
// expects to find.
const QList<AuthoredSubtitle> kEnglish = {
    {0.5, 1.8, "Where were you last night?", kSans, 28, false},
    {2.2, 3.6, "I was at home,\nreading a book.", kSerif, 24, false},
    {4.0, 5.4, "NOBODY BELIEVES THAT.", kBold, 32, true},
    {6.0, 7.4, "Then ask the librarian.", kSans, 22, false},
};
// None of these may be forced: aTrackWithoutForcedSubtitlesAddsNone relies on this track having no
// forced line.
const QList<AuthoredSubtitle> kFrench = {
    {0.6, 2.0, "Où étiez-vous hier soir ?", kSans, 28, false},
    {2.4, 4.0, "Chez moi, je lisais\nun livre.", kSerif, 26, false},
    {4.5, 6.0, "Personne ne le croit.", kBold, 30, false},
};

// The events of a SubRip file; empty when it does not parse.
QList<AuthoredSubtitle> parseSrt(const QString &path)
{
    QFile file(path);
    // An empty list also stands for failure, and compareEvents then stops at the differing count.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression timing(
        QStringLiteral(R"(^(\d\d):(\d\d):(\d\d),(\d\d\d) --> (\d\d):(\d\d):(\d\d),(\d\d\d)$)"));
    QList<AuthoredSubtitle> events;
    // A blank line ends an event, so one inside a subtitle's text would split it, and the second
    // half would fail the checks below.
    const QStringList blocks =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const QStringList lines = blocks.at(i).trimmed().split(QLatin1Char('\n'));
        // value(1) gives an empty string for a block of a single line, where at(1) would be out of
        // range; the timing then does not match and the file is rejected.
        const QRegularExpressionMatch match = timing.match(lines.value(1));
        // Numbers must run from 1 without a gap, and each event needs at least one line of text
        // after its number and timing. One bad event rejects the whole file.
        if (lines.size() < 3 || lines.at(0) != QString::number(i + 1) || !match.hasMatch())
            return {};
        // Takes the first of four neighbouring groups: 1 to 4 hold the start, 5 to 8 the end.
        // "00:00:02,200" gives 0 + 0 + 2 + 200 / 1000.0 = 2.2.
        const auto seconds = [&match](int first) {
            return match.captured(first).toInt() * 3600 + match.captured(first + 1).toInt() * 60 +
                   match.captured(first + 2).toInt() + match.captured(first + 3).toInt() / 1000.0;
        };
        events.append({seconds(1), seconds(5), lines.mid(2).join(QLatin1Char('\n')), {}, 0, false});
    }
    return events;
}

// The Levenshtein distance: the fewest characters to insert, delete or replace to turn a into b.
// Only one row of the table is kept; before round i, row[j] is the distance from the first i - 1
// characters of a to the first j of b. "cat" against "cut" gives 1, and an empty string against
// another gives the other's length.
int editDistance(const QString &a, const QString &b)
{
    QList<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // The old row[j] is the next column's diagonal, so it has to be saved before it is
            // overwritten. In the minimum, row[j] is still the previous round's value while row[j
            // - 1] is already this round's.
            const int above = row[j];
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The recognised events against the authored ones: the same count, each within 0.1 s of its
// times, and all text with a character error rate under 2 %.
void compareEvents(const QList<AuthoredSubtitle> &read, const QList<AuthoredSubtitle> &authored)
{
    // Must come first, as the loop indexes both lists by the same i. A failed check here returns
    // from this helper only: the test is marked as failed, but its caller carries on.
    QCOMPARE(read.size(), authored.size());
    QString readText;
    QString authoredText;
    for (qsizetype i = 0; i < read.size(); ++i) {
        QVERIFY2(qAbs(read.at(i).start - authored.at(i).start) <= 0.1,
                 qPrintable(QStringLiteral("event %1 starts at %2").arg(i).arg(read.at(i).start)));
        QVERIFY2(qAbs(read.at(i).end - authored.at(i).end) <= 0.1,
                 qPrintable(QStringLiteral("event %1 ends at %2").arg(i).arg(read.at(i).end)));
        readText += read.at(i).text + QLatin1Char('\n');
        authoredText += authored.at(i).text + QLatin1Char('\n');
    }
    // Line breaks count as characters, so a lost one costs an edit. The English lines come to 104
    // characters with their breaks: two wrong characters give 1.9 % and pass, three give 2.9 % and
    // fail. Two empty lists fail as well, since 0.0 / 0 is not a number and so not below the
    // limit.
    const double errorRate = double(editDistance(readText, authoredText)) / authoredText.size();
    QVERIFY2(errorRate < 0.02,
             qPrintable(QStringLiteral("error rate %1 reading:\n%2").arg(errorRate).arg(readText)));
}

// Keeps the order of the streams in the file, which the language check relies on. A probe result
// without streams gives an empty array.
QJsonArray subtitleStreams(const QString &path)
{
    QJsonArray found;
    for (const QJsonValue &stream : probeJson(path).value(QStringLiteral("streams")).toArray()) {
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() ==
            QLatin1String("subtitle"))
            found.append(stream);
    }
    return found;
}

// The times of the MP4's first text track's subtitles (not the empty samples between them).
QList<AuthoredSubtitle> trackEvents(const QString &path)
{
    QString ffprobe = ffmpegProgram();
    // Replaces the word wherever it occurs in the path, folders included, so ffprobe has to lie in
    // the matching place.
    ffprobe.replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    QProcess process;
    process.start(ffprobe,
                  {"-v", "error", "-select_streams", "s:0", "-show_packets", "-of", "json", path});
    if (!process.waitForFinished(60000))
        return {};
    QList<AuthoredSubtitle> events;
    const QJsonArray packets = QJsonDocument::fromJson(process.readAllStandardOutput())
                                   .object()
                                   .value("packets")
                                   .toArray();
    for (const QJsonValue &value : packets) {
        const QJsonObject packet = value.toObject();
        // A text sample starts with a two-byte length, so a sample of 2 bytes holds no text and
        // only fills a gap. ffprobe writes the size and the times as JSON strings, hence the
        // detour through toString.
        if (packet.value("size").toString().toInt() <= 2)
            continue;
        const double start = packet.value("pts_time").toString().toDouble();
        // The text stays empty, so these events can be compared by time only and not through
        // compareEvents.
        events.append(
            {start, start + packet.value("duration_time").toString().toDouble(), {}, {}, 0, false});
    }
    return events;
}

} // namespace

class TextSubtitlesTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        AuthoredTitle title;
        // Long enough for the last subtitle, which ends at 7.4 s.
        title.chapterSeconds = {8};
        // Languages and tracks are paired by position.
        title.subtitleLanguages = {QStringLiteral("en"), QStringLiteral("fr")};
        title.subtitleTracks = {kEnglish, kFrench};
        // The folder's name reappears in the output names the tests expect, "dvd - Title 01.mp4";
        // renaming it breaks them.
        m_dvd = m_work.filePath(QStringLiteral("dvd"));
        QVERIFY(authorDvd(m_dvd, {{title}}, m_work.path()));
    }

    void everyTrackBecomesTextWithSidecars()
    {
        const QString out = m_work.filePath(QStringLiteral("all"));
        const ToolRun run = runTool(
            {"convert", m_dvd, "--title", "1", "--subtitles", "text:all", "--srt", "-o", out});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const QString mp4 = out + QStringLiteral("/dvd - Title 01.mp4");
        const QJsonArray streams = subtitleStreams(mp4);
        QCOMPARE(streams.size(), 2);
        QStringList languages;
        for (const QJsonValue &stream : streams) {
            QCOMPARE(stream.toObject().value("codec_name").toString(), QStringLiteral("mov_text"));
            languages << stream.toObject().value("tags").toObject().value("language").toString();
        }
        // The two-letter codes of the disc become three-letter ones in the MP4, in the order of
        // the disc's tracks.
        QCOMPARE(languages, QStringList({"eng", "fra"}));
        compareEvents(parseSrt(out + QStringLiteral("/dvd - Title 01.en.srt")), kEnglish);
        const QList<AuthoredSubtitle> inTrack = trackEvents(mp4);
        QCOMPARE(inTrack.size(), kEnglish.size());
        for (qsizetype i = 0; i < inTrack.size(); ++i) {
            QVERIFY(qAbs(inTrack.at(i).start - kEnglish.at(i).start) <= 0.1);
            QVERIFY(qAbs(inTrack.at(i).end - kEnglish.at(i).end) <= 0.1);
        }
        compareEvents(parseSrt(out + QStringLiteral("/dvd - Title 01.fr.srt")), kFrench);
    }

    // Side files follow their MP4: a side file's name taken by the user's file or by a link is
    // left as it is, and the new side file is numbered; with the MP4's own name taken, the side
    // files are numbered with it.
    void sideFilesNeverReplaceWhatIsThere_data()
    {
        QTest::addColumn<bool>("mp4Taken");
        QTest::newRow("only the side files' names taken") << false;
        QTest::newRow("the MP4's name taken too") << true;
    }

    void sideFilesNeverReplaceWhatIsThere()
    {
        QFETCH(bool, mp4Taken);
        // The row's tag keeps the two rows' folders apart, so that the files of one are not
        // counted in the other.
        const QString out = m_work.filePath(QStringLiteral("taken-") + QTest::currentDataTag());
        const QString elsewhere = m_work.filePath(QStringLiteral("elsewhere-%1").arg(mp4Taken));
        const QString target = elsewhere + QStringLiteral("/notes.txt");
        writeFile(target, "the user's notes");
        writeFile(out + QStringLiteral("/dvd - Title 01.en.srt"), "the user's subtitles");
        // The link needs its folder to exist, so it is made after the file written there above.
        QVERIFY(QFile::link(target, out + QStringLiteral("/dvd - Title 01.fr.srt")));
        if (mp4Taken)
            writeFile(out + QStringLiteral("/dvd - Title 01.mp4"), "the user's film");
        const ToolRun run =
            runTool({"convert", m_dvd, "--title", "1", "--subtitles", "text:all", "--srt",
                     "--no-overwrite", "-o", out});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));

        // Unchanged notes show that nothing was written through the link; the link itself is
        // checked separately below.
        QCOMPARE(readFile(target), QByteArray("the user's notes"));
        QCOMPARE(readFile(out + QStringLiteral("/dvd - Title 01.en.srt")),
                 QByteArray("the user's subtitles"));
        QCOMPARE(QFile::symLinkTarget(out + QStringLiteral("/dvd - Title 01.fr.srt")), target);
        if (mp4Taken) {
            // Kept without a question: nothing new was made.
            QCOMPARE(readFile(out + QStringLiteral("/dvd - Title 01.mp4")),
                     QByteArray("the user's film"));
            // The film, the English subtitles and the link: a leftover temporary file, even a
            // hidden one, would raise the count.
            QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
            return;
        }
        compareEvents(parseSrt(out + QStringLiteral("/dvd - Title 01 (2).en.srt")), kEnglish);
        compareEvents(parseSrt(out + QStringLiteral("/dvd - Title 01 (2).fr.srt")), kFrench);
        QVERIFY2(run.out.contains(QStringLiteral("subtitles saved as \"dvd - Title 01 (2).en.srt\": "
                                                 "\"dvd - Title 01.en.srt\" was kept")),
                 qPrintable(run.out));
        // The two names taken beforehand, the two numbered side files and the MP4.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 5);
    }

    // With the MP4 replaced as agreed, its side files are replaced with it, the link itself and
    // never the file it points at.
    void sideFilesAreReplacedWithTheirMp4()
    {
        const QString out = m_work.filePath(QStringLiteral("replaced"));
        const QString target = m_work.filePath(QStringLiteral("elsewhere-replaced/notes.txt"));
        writeFile(target, "the user's notes");
        writeFile(out + QStringLiteral("/dvd - Title 01.mp4"), "an older film");
        writeFile(out + QStringLiteral("/dvd - Title 01.en.srt"), "older subtitles");
        QVERIFY(QFile::link(target, out + QStringLiteral("/dvd - Title 01.fr.srt")));
        const ToolRun run = runTool({"convert", m_dvd, "--title", "1", "--subtitles", "text:all",
                                     "--srt", "--overwrite", "-o", out});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        QCOMPARE(readFile(target), QByteArray("the user's notes"));
        compareEvents(parseSrt(out + QStringLiteral("/dvd - Title 01.en.srt")), kEnglish);
        // Checked before the file is read, since parseSrt would follow a link without noticing.
        QVERIFY(!QFileInfo(out + QStringLiteral("/dvd - Title 01.fr.srt")).isSymLink());
        compareEvents(parseSrt(out + QStringLiteral("/dvd - Title 01.fr.srt")), kFrench);
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
    }

    void forcedOnlyGivesTheForcedLines()
    {
        const QString out = m_work.filePath(QStringLiteral("forced"));
        const ToolRun run = runTool(
            {"convert", m_dvd, "--title", "1", "--subtitles", "forced:en", "--srt", "-o", out});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const QJsonArray streams = subtitleStreams(out + QStringLiteral("/dvd - Title 01.mp4"));
        QCOMPARE(streams.size(), 1);
        const QJsonObject disposition = streams.at(0).toObject().value("disposition").toObject();
        QCOMPARE(disposition.value("forced").toInt(), 1);
        QCOMPARE(disposition.value("default").toInt(), 1);
        QList<AuthoredSubtitle> forced;
        std::copy_if(kEnglish.begin(), kEnglish.end(), std::back_inserter(forced),
                     [](const AuthoredSubtitle &subtitle) { return subtitle.forced; });
        // The single forced line is 22 characters with its break, so one wrong character gives 4.5
        // % and fails: here the reading has to be exact.
        compareEvents(parseSrt(out + QStringLiteral("/dvd - Title 01.en.forced.srt")), forced);
    }

    // A track without forced subtitles adds no track, and the run says so.
    void aTrackWithoutForcedSubtitlesAddsNone()
    {
        const QString out = m_work.filePath(QStringLiteral("noforced"));
        const ToolRun run =
            runTool({"convert", m_dvd, "--title", "1", "--subtitles", "forced:fr", "-o", out});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        // Status 0 alone would not tell this case from a normal run, so the message is checked
        // too.
        QVERIFY2(run.out.contains("No forced subtitles were read from the \"fr\" track"),
                 qPrintable(run.out));
        QCOMPARE(subtitleStreams(out + QStringLiteral("/dvd - Title 01.mp4")).size(), 0);
    }

    // A language without installed data is read with English data, and the note says which
    // package would bring it.
    void missingLanguageDataFallsBackToEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("note");
        // The rows depend on the machine: French data must be installed and Italian data must not
        // be.
        QTest::newRow("installed") << "fr"
                                   << "";
        QTest::newRow("not installed") << "it"
                                       << "OCR language data for \"it\" is not installed (package "
                                          "tesseract-ocr-ita); English is used";
        QTest::newRow("unknown") << "xx"
                                 << "OCR has no language data for \"xx\"; English is used";
        QTest::newRow("unnamed") << ""
                                 << "OCR has no language data for an unnamed language; "
                                    "English is used";
    }

    void missingLanguageDataFallsBackToEnglish()
    {
        QFETCH(QString, language);
        QFETCH(QString, note);
        QString error;
        // Loads the module into the test itself, without the tool or the disc, so that the
        // reader's note can be compared exactly.
        const MakeTextReader makeReader = loadOcrModule(&error);
        QVERIFY2(makeReader, qPrintable(error));
        const std::unique_ptr<TextReader> reader(makeReader(language));
        // A reader that fell back to English has to be ready as well, not only the one with its
        // own data.
        QVERIFY(reader->isReady());
        QCOMPARE(reader->note(), note);
    }

    // A tool without its OCR module converts the title without the text track and says why.
    void aMissingOcrModuleLeavesTheTextOut()
    {
        const QString alone = m_work.filePath(QStringLiteral("alone"));
        QVERIFY(QDir().mkpath(alone + QStringLiteral("/core")));
        const QString program = alone + QStringLiteral("/orvex-dvd2mp4");
        // QFile::copy carries the permissions over, so the copy can be run.
        QVERIFY(QFile::copy(QStringLiteral(ORVEX_CLI_PROGRAM), program));
        // The folder gets the program and a link to ffmpeg but no orvex-ocr.so, the path the
        // message has to name.
        QVERIFY(QFile::link(ffmpegProgram(), alone + QStringLiteral("/core/vevevevuv")));
        const QString out = m_work.filePath(QStringLiteral("nomodule"));
        // The last argument makes runTool start the copy instead of its default program.
        const ToolRun run = runTool(
            {"convert", m_dvd, "--title", "1", "--subtitles", "text:en", "--srt", "-o", out},
            300000, program);
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        QVERIFY2(run.out.contains("The text subtitles were left out: the OCR module could not be "
                                  "loaded") &&
                     run.out.contains(alone + QStringLiteral("/orvex-ocr.so")),
                 qPrintable(run.out));
        const QString mp4 = out + QStringLiteral("/dvd - Title 01.mp4");
        // The MP4 must exist before its missing subtitle tracks mean anything, as the text is
        // dropped but the film is still made.
        QVERIFY(QFileInfo::exists(mp4));
        QCOMPARE(subtitleStreams(mp4).size(), 0);
        QVERIFY(!QFileInfo::exists(out + QStringLiteral("/dvd - Title 01.en.srt")));
    }

    void badSubtitleChoicesAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // A fragment of the expected message, looked for anywhere in the error output.
        QTest::addColumn<QString>("message");
        QTest::newRow("text without language")
            << QStringList{"--subtitles", "text:"} << "--subtitles takes";
        QTest::newRow("forced of all")
            << QStringList{"--subtitles", "forced:all"} << "--subtitles takes";
        QTest::newRow("srt without text") << QStringList{"--srt"} << "--srt writes text subtitles";
        QTest::newRow("srt with burn")
            << QStringList{"--subtitles", "burn:en", "--srt"} << "--srt writes text subtitles";
    }

    void badSubtitleChoicesAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const ToolRun run = runTool(QStringList{"convert", m_dvd} + arguments);
        // Status 2 marks a refused command line, apart from the 1 that listing a missing disc
        // gives.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }

private:
    // Removes the disc and all outputs when the test object is destroyed.
    QTemporaryDir m_work;
    QString m_dvd;
};

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TextSubtitlesTest)
#include "tst_textsubtitles.moc"
