// The converter's words for each audio stream, for tracks that no authoring tool here can write
// (DTS-ES 6.1) and for presets that name their sound in other ways. What the real converter makes
// of a title's tracks is measured in tst_titleaudio.

#include "AudioEncoding.h"
#include "ConverterDialect.h"

#include <QTest>

class AudioEncodingTest final : public QObject
{
    Q_OBJECT

private slots:
    void wordsOfEachStream_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("surround");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("expected");

        const QString keep = QStringLiteral("-c:a:0 aac -ac:a:0 2 -b:a:0 160k -c:a:1 copy");
        QTest::newRow("DTS-ES 6.1 kept as AC-3 5.1")
            << "dts" << 7 << true << keep << "-c:a:3 ac3 -b:a:3 640k -ac:a:3 6";
        QTest::newRow("AC-3 kept as it is") << "ac3" << 6 << true << keep << "-c:a:3 copy";
        QTest::newRow("converted as the preset's first stream")
            << "dts" << 6 << false << keep << "-c:a:3 aac -b:a:3 160k -ac:a:3 2";
        QTest::newRow("options for every stream")
            << "lpcm" << 2 << false << "-acodec aac -ar 48000 -b:a 128k -ac 2"
            << "-c:a:3 aac -b:a:3 128k -ac:a:3 2";
        QTest::newRow("5.1 AAC with its layout named")
            << "ac3" << 6 << false << "-acodec aac -b:a 128k"
            << "-c:a:3 aac -b:a:3 128k -ch_layout:a:3 5.1";
        QTest::newRow("nothing named, nothing added") << "ac3" << 6 << false << "-target ntsc-dvd"
                                                      << "";
    }

    void wordsOfEachStream()
    {
        QFETCH(QString, codec);
        QFETCH(int, channels);
        QFETCH(bool, surround);
        QFETCH(QString, preset);
        QFETCH(QString, expected);

        DvdAudioTrack track;
        track.codec = codec;
        track.channels = channels;
        const QStringList words = audioStreamWords(track, AudioOutput{0, surround}, 3,
                                                   presetAudio(splitArgumentWords(preset)), false);
        QCOMPARE(words, splitArgumentWords(expected));
    }

    // Only where the caller asks: the catalogue's device presets make every track stereo.
    void monoStaysMonoWhereAsked()
    {
        DvdAudioTrack mono;
        mono.codec = QStringLiteral("ac3");
        mono.channels = 1;
        const PresetAudio stereo =
            presetAudio(splitArgumentWords(QStringLiteral("-c:a aac -ac 2 -b:a 160k")));
        QCOMPARE(audioStreamWords(mono, AudioOutput{0, false}, 0, stereo, true),
                 splitArgumentWords(QStringLiteral("-c:a:0 aac -b:a:0 160k -ac:a:0 1")));
        QCOMPARE(audioStreamWords(mono, AudioOutput{0, false}, 0, stereo, false),
                 splitArgumentWords(QStringLiteral("-c:a:0 aac -b:a:0 160k -ac:a:0 2")));
    }
};

QTEST_GUILESS_MAIN(AudioEncodingTest)
#include "tst_audioencoding.moc"
