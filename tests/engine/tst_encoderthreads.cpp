// Each video encoder held to its share of threads, in the words that encoder takes.

#include "ConverterDialect.h"
#include "EncoderThreads.h"

#include <QTest>

// A table test: each row gives a preset's words, a share of threads and the words expected back
// from withEncoderThreads().
class EncoderThreadsTest final : public QObject
{
    Q_OBJECT

private slots:
    void givesEachEncoderItsThreadShare_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("threads");
        QTest::addColumn<QString>("expected");

        // With no -threads in the preset, the option is added at the very end, after the audio
        // words.
        QTest::newRow("x264") << "-c:v libx264 -crf 18 -c:a aac" << 4
                              << "-c:v libx264 -crf 18 -c:a aac -threads 4";
        // An existing -threads keeps its place and only its value changes, here from 0 to 3.
        QTest::newRow("x264 with threads of its own")
            << "-vcodec libx264 -threads 0 -crf 18" << 3 << "-vcodec libx264 -threads 3 -crf 18";
        QTest::newRow("mpeg4 of the catalogue")
            << "-vcodec mpeg4 -b:v 800k" << 2 << "-vcodec mpeg4 -b:v 800k -threads 2";
        // The share joins the existing value after a colon. A second -x265-params would make the
        // converter drop the first, and log-level=error with it.
        QTest::newRow("x265 with parameters of its own")
            << "-c:v libx265 -x265-params log-level=error -c:a aac" << 4
            << "-c:v libx265 -x265-params log-level=error:pools=4 -c:a aac";
        QTest::newRow("x265 without parameters")
            << "-c:v libx265 -crf 20" << 5 << "-c:v libx265 -crf 20 -x265-params pools=5";
        QTest::newRow("SVT-AV1 with parameters")
            << "-c:v libsvtav1 -svtav1-params tune=0 -crf 34" << 3
            << "-c:v libsvtav1 -svtav1-params tune=0:lp=3 -crf 34";
        QTest::newRow("SVT-AV1 without parameters")
            << "-c:v libsvtav1 -preset 10" << 6 << "-c:v libsvtav1 -preset 10 -svtav1-params lp=6";
        // The result has pools=2 and no -threads, so libx265 alone decided the form.
        QTest::newRow("the last encoder named counts")
            << "-c:v libx264 -c:v libx265" << 2 << "-c:v libx264 -c:v libx265 -x265-params pools=2";
        // Hardware encoders, copied video and presets without a video encoder come back unchanged,
        // whatever the share.
        QTest::newRow("VAAPI") << "-vf format=nv12,hwupload -c:v h264_vaapi -qp 20" << 4
                               << "-vf format=nv12,hwupload -c:v h264_vaapi -qp 20";
        QTest::newRow("NVENC") << "-c:v hevc_nvenc -cq 24" << 4 << "-c:v hevc_nvenc -cq 24";
        QTest::newRow("QSV") << "-c:v h264_qsv" << 4 << "-c:v h264_qsv";
        QTest::newRow("video copied") << "-c:v copy -c:a copy" << 4 << "-c:v copy -c:a copy";
        QTest::newRow("no video encoder named") << "-f mp3 -ab 128k" << 4 << "-f mp3 -ab 128k";
        // A share of 0 means no limit is set, so no "-threads 0" is added.
        QTest::newRow("no share given") << "-c:v libx264 -crf 18" << 0 << "-c:v libx264 -crf 18";
    }

    void givesEachEncoderItsThreadShare()
    {
        QFETCH(QString, preset);
        QFETCH(int, threads);
        QFETCH(QString, expected);
        // Both sides are split into words, so the comparison is about words and their order, not
        // spacing.
        QCOMPARE(withEncoderThreads(splitArgumentWords(preset), threads),
                 splitArgumentWords(expected));
    }
};

QTEST_GUILESS_MAIN(EncoderThreadsTest)
#include "tst_encoderthreads.moc"
