// Stop while the OCR is still reading a title's subtitles into text, after its pictures were
// converted: the reading ends soon, the title is reported stopped, its file keeps the subtitles
// read so far, and no working file is left behind.

#include "ConvertEng.h"
#include "ConverterProcess.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

TestEnvironment environment;

const QString kSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
constexpr int kEvents = 40; // per track: far more to read than the pictures take to convert
constexpr double kSeconds = 16;

QList<AuthoredSubtitle> manySubtitles(const QString &word)
{
    QList<AuthoredSubtitle> subtitles;
    for (int i = 0; i < kEvents; ++i) {
        const double start = 0.2 + i * kSeconds / kEvents;
        subtitles.append({start, start + 0.2,
                          QStringLiteral("%1 number %2 of the long list,\nread one by one "
                                         "until the end")
                              .arg(word)
                              .arg(i),
                          kSans, 22, false});
    }
    return subtitles;
}

} // namespace

class OcrStopTest final : public QObject
{
    Q_OBJECT

private slots:
    void stopDuringTheOcrEndsItAndKeepsWhatWasRead()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        AuthoredTitle authored;
        authored.chapterSeconds = {kSeconds};
        authored.subtitleLanguages = {QStringLiteral("en"), QStringLiteral("de")};
        authored.subtitleTracks = {manySubtitles(QStringLiteral("Line")),
                                   manySubtitles(QStringLiteral("Zeile"))};
        const QString dvd = work.filePath(QStringLiteral("dvd"));
        QVERIFY(authorDvd(dvd, {{authored}}, work.path()));
        const DvdReadResult read = LibDvdStructureReader().read(dvd);
        QVERIFY2(read.ok(), qPrintable(read.error));

        const QString out = work.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        const QStringList scriptsBefore =
            QDir(ConverterProcess::scriptFolder()).entryList(QDir::Files);
        ConvertEng engine;
        engine.setOutputFolder(out);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setAutoDeinterlace(false);
        // Small pictures convert in a moment, so that the OCR is left reading on its own.
        engine.setConverterArgs(QStringLiteral("-c:v mpeg4 -s 64x48 -q:v 20 -c:a aac -b:a 32k"));
        TitleChoices choices;
        choices.audioTracks = {0};
        choices.subtitles = SubtitleMode::TextAll;
        choices.sidecarSrt = true;
        QVERIFY(engine.addTitle(read.disc, 0, choices));
        engine.start();

        // The converted pictures wait in their hidden file, the converter done, while the OCR
        // catches up.
        const auto converted = [&out] {
            const QFileInfoList made = QDir(out).entryInfoList(
                {QStringLiteral(".dvd - Title 01.partial-*.mp4")}, QDir::Files | QDir::Hidden);
            return !made.isEmpty() && made.first().size() > 0 && ConverterProcess::liveCount() == 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(converted() || engine.state() > EngineState::Stopping, 120000);
        QVERIFY2(engine.state() == EngineState::Running, "the OCR was done before the stop");
        QElapsedTimer stopping;
        stopping.start();
        QVERIFY(engine.requestStop());
        QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, 60000);
        qInfo("the OCR stopped in %lld ms", stopping.elapsed());

        const ConvertJob job = engine.jobs().at(0);
        QCOMPARE(job.outcome, JobOutcome::Stopped);
        QVERIFY2(job.reachedPercent < 100, qPrintable(QString::number(job.reachedPercent)));
        // The text tracks hold the subtitles read before the stop: fewer than were authored.
        qsizetype events = 0;
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
            QFile srt(out + QStringLiteral("/dvd - Title 01 (partial).%1.srt").arg(language));
            if (srt.open(QIODevice::ReadOnly))
                events += srt.readAll().count(" --> ");
        }
        QVERIFY2(events < 2 * kEvents, qPrintable(QString::number(events)));
        // Nothing but the title's partial file and its sidecars in the output folder, and no
        // script of the run left behind.
        for (const QString &file : QDir(out).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(file.startsWith(QStringLiteral("dvd - Title 01 (partial).")) &&
                         (file.endsWith(QStringLiteral(".mp4")) ||
                          file.endsWith(QStringLiteral(".srt"))),
                     qPrintable(file));
        QCOMPARE(QDir(ConverterProcess::scriptFolder()).entryList(QDir::Files), scriptsBefore);
        QVERIFY(probeMedia(out + QStringLiteral("/dvd - Title 01 (partial).mp4")).duration >
                kSeconds - 1);
    }
};

QTEST_GUILESS_MAIN(OcrStopTest)
#include "tst_ocrstop.moc"
