// Which of the output's audio streams get laid by their timestamps: those the preset converts,
// where it does not filter the sound itself.

#include "AudioTimestamps.h"

#include <QTest>

class AudioTimestampsTest final : public QObject
{
    Q_OBJECT

private slots:
    void convertedStreamsAreFiltered_data()
    {
        QTest::addColumn<QStringList>("preset");
        QTest::addColumn<int>("streams");
        QTest::addColumn<QStringList>("filtered"); // output audio streams, as "a:N"
        QTest::newRow("converted") << QStringList{"-c:a", "aac"} << 2 << QStringList{"a:0", "a:1"};
        QTest::newRow("surround kept beside")
            << QStringList{"-c:a:0", "aac", "-c:a:1", "copy"} << 2 << QStringList{"a:0"};
        QTest::newRow("all copied") << QStringList{"-acodec", "copy"} << 1 << QStringList{};
        // The later -c:a overrides -c copy for the sound, so the stream counts as converted and
        // gets a filter.
        QTest::newRow("copied, then converted")
            << QStringList{"-c", "copy", "-c:a", "aac"} << 1 << QStringList{"a:0"};
        QTest::newRow("the preset's own filter")
            << QStringList{"-c:a", "aac", "-af", "volume=2"} << 1 << QStringList{};
        // The preset converts, but with no output audio stream there is nothing to attach a filter
        // to, so the list must be empty.
        QTest::newRow("no audio") << QStringList{"-c:a", "aac"} << 0 << QStringList{};
    }

    void convertedStreamsAreFiltered()
    {
        QFETCH(QStringList, preset);
        QFETCH(int, streams);
        QFETCH(QStringList, filtered);
        const QStringList words = audioTimestampFilters(preset, streams);
        QStringList named;
        // The words come in pairs, an option and its value. From "-filter:a:0" the prefix
        // "-filter:" is cut, leaving "a:0" to compare with the table; the value need only begin
        // with the resampler's setting, so further options may follow it. An empty list skips the
        // loop and matches an empty expectation.
        for (qsizetype i = 0; i + 1 < words.size(); i += 2) {
            QVERIFY(words.at(i + 1).startsWith(QLatin1String("aresample=async=1")));
            named << words.at(i).mid(QStringLiteral("-filter:").size());
        }
        QCOMPARE(named, filtered);
    }
};

QTEST_GUILESS_MAIN(AudioTimestampsTest)
#include "tst_audiotimestamps.moc"
