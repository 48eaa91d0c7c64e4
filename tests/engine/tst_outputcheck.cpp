// Checking a converted file against its source: an MP4 file read here from its boxes, any other
// file through the converter's own description of it.

#include "ConvertEng.h"
#include "DvdFixture.h"
#include "EngineConverter.h"
#include "JobOutputCheck.h"
#include "Mp4Facts.h"
#include "OutputCheck.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

Q_DECLARE_METATYPE(MediaFacts)

namespace {

TestEnvironment environment;

// The converter's log of the engine's check of a file.
QByteArray describe(const QString &path)
{
    QProcess converter;
    converter.setProcessChannelMode(QProcess::MergedChannels);
    converter.start(ffmpegProgram(), outputCheckArguments(path));
    converter.waitForFinished(30000);
    return converter.readAll();
}

bool makeFile(const QString &path, const QStringList &arguments)
{
    QProcess converter;
    converter.start(ffmpegProgram(),
                    QStringList{"-nostdin", "-v", "error", "-y"} + arguments + QStringList{path});
    return converter.waitForFinished(60000) && converter.exitCode() == 0;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray be64(quint64 value)
{
    QByteArray bytes(8, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray box(const char *type, const QByteArray &contents = QByteArray())
{
    return be32(quint32(8 + contents.size())) + type + contents;
}

QByteArray movieHeader(quint32 timescale, quint32 duration)
{
    return box("mvhd", QByteArray(12, 0) + be32(timescale) + be32(duration) + QByteArray(80, 0));
}

QByteArray movieHeaderV1(quint32 timescale, quint64 duration)
{
    return box("mvhd", QByteArray(1, 1) + QByteArray(19, 0) + be32(timescale) + be64(duration) +
                           QByteArray(80, 0));
}

// A track of that kind lasting length in the movie's time scale.
QByteArray track(const char *handler, quint32 length = 0)
{
    return box("trak",
               box("tkhd", QByteArray(20, 0) + be32(length) + QByteArray(60, 0)) +
                   box("mdia", box("mdhd", QByteArray(24, 0)) +
                                   box("hdlr", QByteArray(8, 0) + handler + QByteArray(13, 0))));
}

const QByteArray fileType = box("ftyp", "isom" + be32(512) + "isomiso2avc1mp41");

// The offset of the first top-level box of that type in an MP4 file; -1 when it has none.
qsizetype topBox(const QByteArray &file, const char *type)
{
    for (qsizetype at = 0; at + 8 <= file.size();) {
        if (file.mid(at + 4, 4) == type)
            return at;
        const quint32 size = qFromBigEndian<quint32>(file.constData() + at);
        if (size < 8)
            break;
        at += size;
    }
    return -1;
}

} // namespace

class OutputCheckTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        const QStringList video = {"-f", "lavfi", "-i", "testsrc=duration=3:size=160x120"};
        const QStringList audio = {"-f", "lavfi", "-i", "sine=duration=3"};
        const QStringList encode = {"-c:v", "libx264", "-preset", "ultrafast"};
        QVERIFY(makeFile(m_dir.filePath("whole.mp4"), video + audio + encode));
        QVERIFY(makeFile(m_dir.filePath("silent.mp4"), video + encode));
        QVERIFY(makeFile(m_dir.filePath("sound.mp4"), audio));
        QVERIFY(makeFile(m_dir.filePath("fast.mp4"),
                         video + audio + encode + QStringList{"-movflags", "+faststart"}));
        // Chapter marks that run on to 12 s, as those of a title whose pictures end early.
        QVERIFY(writeAll(m_dir.filePath("chapters.txt"),
                         ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=12000\n"));
        QVERIFY(makeFile(m_dir.filePath("chapters.mp4"),
                         video + audio +
                             QStringList{"-i", m_dir.filePath("chapters.txt"), "-map", "0", "-map",
                                         "1", "-map_chapters", "2"} +
                             encode));
        const QByteArray whole = readAll(m_dir.filePath("whole.mp4"));
        // The index comes last and is lost.
        QVERIFY(writeAll(m_dir.filePath("cut.mp4"), whole.first(whole.size() / 2)));
        QVERIFY(writeAll(m_dir.filePath("text.mp4"), "Conversion done\n"));

        // The converter leaves room before the media data for a 64-bit size, as used here.
        QByteArray wide = whole;
        const qsizetype room = topBox(wide, "free");
        QCOMPARE(room + 8, topBox(wide, "mdat"));
        const quint32 mediaSize = qFromBigEndian<quint32>(wide.constData() + room + 8);
        wide.replace(room, 16, be32(1) + "mdat" + be64(8 + quint64(mediaSize)));
        QVERIFY(writeAll(m_dir.filePath("wide.mp4"), wide));

        // The last box may leave its size to the end of the file.
        QByteArray toEnd = readAll(m_dir.filePath("fast.mp4"));
        const qsizetype media = topBox(toEnd, "mdat");
        QCOMPARE(media + qFromBigEndian<quint32>(toEnd.constData() + media), toEnd.size());
        toEnd.replace(media, 4, be32(0));
        QVERIFY(writeAll(m_dir.filePath("toend.mp4"), toEnd));
    }

    void filesAreCheckedAgainstTheirSource_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<QString>("problem");
        QTest::newRow("whole") << "whole.mp4" << 3.0 << true << "";
        QTest::newRow("within a second") << "whole.mp4" << 3.9 << true << "";
        QTest::newRow("short") << "whole.mp4" << 15.0 << true << "12.0 s shorter than the title";
        QTest::newRow("long") << "whole.mp4" << 1.5 << true << "1.5 s longer than the title";
        QTest::newRow("source of unknown length") << "whole.mp4" << -1.0 << true << "";
        QTest::newRow("unknown length, cut")
            << "cut.mp4" << -1.0 << true << "the file cannot be read";
        QTest::newRow("no audio") << "silent.mp4" << 3.0 << true << "no audio";
        QTest::newRow("no audio wanted") << "silent.mp4" << 3.0 << false << "";
        QTest::newRow("no video") << "sound.mp4" << 3.0 << true << "no video";
        QTest::newRow("cut") << "cut.mp4" << 3.0 << true << "the file cannot be read";
        QTest::newRow("missing") << "missing.mp4" << 3.0 << true << "the file cannot be read";
        QTest::newRow("chapters past the pictures") << "chapters.mp4" << 3.0 << true << "";
        QTest::newRow("chapters past the pictures of a longer title")
            << "chapters.mp4" << 12.0 << true << "9.0 s shorter than the title";
    }

    void filesAreCheckedAgainstTheirSource()
    {
        QFETCH(QString, file);
        QFETCH(double, expected);
        QFETCH(bool, audio);
        QFETCH(QString, problem);
        QCOMPARE(outputProblem(describe(m_dir.filePath(file)), expected, audio), problem);
    }

    // A source is described as a converted file is: its length and whether it has audio.
    void sourcesAreReadAsTheyAreChecked()
    {
        const QByteArray whole = describe(m_dir.filePath("whole.mp4"));
        QVERIFY(qAbs(probedSeconds(whole) - 3.0) < 0.1);
        QVERIFY(probedAudio(whole));
        QVERIFY(!probedAudio(describe(m_dir.filePath("silent.mp4"))));
        QCOMPARE(probedSeconds(describe(m_dir.filePath("missing.mp4"))), -1.0);
    }

    // An MP4 file read from its boxes gives what the converter describes.
    void mp4FilesReadAsTheConverterDescribesThem_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *file : {"whole.mp4", "fast.mp4", "silent.mp4", "sound.mp4", "wide.mp4",
                                 "toend.mp4", "chapters.mp4"})
            QTest::newRow(file) << file;
    }

    void mp4FilesReadAsTheConverterDescribesThem()
    {
        QFETCH(QString, file);
        const std::optional<MediaFacts> read = readMp4Facts(m_dir.filePath(file));
        QVERIFY(read);
        const MediaFacts described = probedFacts(describe(m_dir.filePath(file)));
        QVERIFY(described.readable && read->readable);
        QCOMPARE(read->video, described.video);
        QCOMPARE(read->audio, described.audio);
        // Within a frame: the converter's last position is where the last packet starts.
        QVERIFY2(qAbs(read->seconds - described.seconds) < 0.05,
                 qPrintable(QString::number(read->seconds)));
    }

    // Boxes written here: sizes of every kind, sound or malformed, read quickly or left to the
    // converter (no facts), never read past their end.
    void boxesAreReadWithinTheirBounds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<MediaFacts>("facts");
        const QByteArray movie = movieHeader(600, 3000) + track("vide", 3000) + track("soun", 2700);
        QTest::newRow("video and audio")
            << fileType + box("moov", movie) << true << MediaFacts{true, 5, true, true};
        QTest::newRow("sound longer than the pictures")
            << fileType +
                   box("moov", movieHeader(600, 3600) + track("vide", 3000) + track("soun", 3600))
            << true << MediaFacts{true, 6, true, true};
        QTest::newRow("chapter track past the pictures")
            << fileType + box("moov", movieHeader(600, 36000) + track("vide", 3000) +
                                          track("soun", 2700) + track("text", 36000))
            << true << MediaFacts{true, 5, true, true};
        QTest::newRow("64-bit header")
            << fileType + box("moov", movieHeaderV1(1000, 7500) + track("vide", 7500)) << true
            << MediaFacts{true, 7.5, true, false};
        QTest::newRow("text track only")
            << fileType + box("moov", movieHeader(1, 4) + track("text", 4)) << true
            << MediaFacts{true, 0, false, false};
        QTest::newRow("last child to the end of the movie")
            << fileType + box("moov", track("soun", 2) + be32(0) + movieHeader(1, 2).mid(4)) << true
            << MediaFacts{true, 2, false, true};
        QTest::newRow("64-bit size of a movie")
            << fileType + be32(1) + "moov" + be64(16 + movie.size()) + movie << true
            << MediaFacts{true, 5, true, true};
        QTest::newRow("text") << QByteArray("Conversion done\n") << false << MediaFacts();
        QTest::newRow("empty") << QByteArray() << false << MediaFacts();
        QTest::newRow("no file type") << box("moov", movie) << false << MediaFacts();
        QTest::newRow("no movie") << fileType + box("free") << false << MediaFacts();
        QTest::newRow("no movie header")
            << fileType + box("moov", track("vide")) << false << MediaFacts();
        QTest::newRow("no time scale")
            << fileType + box("moov", movieHeader(0, 3000) + track("vide")) << false
            << MediaFacts();
        QTest::newRow("no length")
            << fileType + box("moov", movieHeader(600, 0) + track("vide")) << false << MediaFacts();
        QTest::newRow("fragments")
            << fileType + box("moov", movie + box("mvex")) + box("moof") << false << MediaFacts();
        QTest::newRow("a size below its header")
            << fileType + be32(4) + "moov" + movie << false << MediaFacts();
        QTest::newRow("media data past the end")
            << fileType + be32(100000) + "mdat" + box("moov", movie) << false << MediaFacts();
        QTest::newRow("64-bit size past the end")
            << fileType + be32(1) + "mdat" + be64(~quint64(0)) + box("moov", movie) << false
            << MediaFacts();
        QTest::newRow("64-bit size below its header")
            << fileType + be32(1) + "mdat" + be64(8) + box("moov", movie) << false << MediaFacts();
        QTest::newRow("64-bit size cut short")
            << fileType + be32(1) + "mdat" + be32(0) << false << MediaFacts();
        QTest::newRow("child past its movie")
            << fileType + be32(16) + "moov" + be32(1000) + "mvhd" + movie << false << MediaFacts();
        QTest::newRow("movie header cut short")
            << fileType + box("moov", box("mvhd", QByteArray(14, 0))) << false << MediaFacts();
        QByteArray tiny;
        for (int i = 0; i < 200000; ++i)
            tiny += box("free");
        QTest::newRow("a great many tiny boxes")
            << fileType + tiny + box("moov", movie) << false << MediaFacts();
    }

    void boxesAreReadWithinTheirBounds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reads);
        QFETCH(MediaFacts, facts);
        const QString path = m_dir.filePath("boxes.mp4");
        QVERIFY(writeAll(path, bytes));
        const std::optional<MediaFacts> read = readMp4Facts(path);
        QCOMPARE(bool(read), reads);
        if (!read)
            return;
        QCOMPARE(read->readable, facts.readable);
        QCOMPARE(read->seconds, facts.seconds);
        QCOMPARE(read->video, facts.video);
        QCOMPARE(read->audio, facts.audio);
    }

    // The engine reads an MP4 file itself and leaves any other file, or an MP4 file that does
    // not read, to the converter, which judges it.
    void theEngineFallsBackOnTheConverter_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("mp4");
        QTest::addColumn<QString>("problem");
        QTest::newRow("whole") << "whole.mp4" << true << "";
        QTest::newRow("cut") << "cut.mp4" << false << "the file cannot be read";
        QTest::newRow("text") << "text.mp4" << false << "the file cannot be read";
        QTest::newRow("chapters past the pictures") << "chapters.mp4" << true << "";
    }

    void theEngineFallsBackOnTheConverter()
    {
        QFETCH(QString, file);
        QFETCH(bool, mp4);
        QFETCH(QString, problem);
        const QString path = m_dir.filePath(file);
        QCOMPARE(bool(readMp4Facts(path)), mp4);
        const std::atomic<EngineState> idle{EngineState::Idle};
        EngineConverter converter(ConvertEng::makeConverterPath(), nullptr, idle);
        QCOMPARE(outputProblem(convertedFileFacts(converter, path), 3.0, true), problem);
    }
};

QTEST_GUILESS_MAIN(OutputCheckTest)
#include "tst_outputcheck.moc"
