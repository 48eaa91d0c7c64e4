// The catalogue's argument words adapted to the installed converter; the fake converter answers
// like a current FFmpeg, or like an old build when called by a name that contains "old".

#include "ConvertEng.h"
#include "ConverterDialect.h"
#include "PresetCatalogue.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

TestEnvironment environment;

const QString kMpeg4Preset = QStringLiteral("-crf 35.0 -vcodec libx264 -acodec libvo_aacenc -ar "
                                            "48000 -b:a 128k -coder 1 -rc_lookahead 50 -threads 0");

QString fakeConverter()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/core/vevevevuv");
}

QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class ConverterDialectTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A second name for the fake converter, under which it lists libvo_aacenc.
    QString oldConverter()
    {
        const QString path = m_dir.path() + QStringLiteral("/old-converter");
        if (!QFile::exists(path))
            QFile::link(fakeConverter(), path);
        return path;
    }

private slots:
    void argumentStringsSplitAtBlanks()
    {
        QCOMPARE(splitArgumentWords(QStringLiteral("  -f  mp4\t-ac 2 ")),
                 (QStringList{"-f", "mp4", "-ac", "2"}));
        QCOMPARE(splitArgumentWords(QString()), QStringList());
    }

    void wordsAreRewrittenForACurrentConverter_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("adapted");

        QTest::newRow("MPEG-4 preset")
            << splitArgumentWords(kMpeg4Preset)
            << words("-crf 35.0 -vcodec libx264 -acodec aac -ar 48000 -b:a 128k -coder 1 "
                     "-rc-lookahead 50 -threads 0");
        QTest::newRow("+mv0 is an MPEG video flag")
            << words("-vcodec mpeg2video -mbd rd -flags +mv0 -cmp 2")
            << words("-vcodec mpeg2video -mbd rd -mpv_flags +mv0 -cmp 2");
        QTest::newRow("other flags stay")
            << words("-flags +aic -cmp 2") << words("-flags +aic -cmp 2");
        QTest::newRow("deinterlace goes first into the filter chain")
            << words("-r 10 -vf scale=256:192 -vcodec libxvid -deinterlace -acodec libmp3lame")
            << words("-r 10 -vf yadif,scale=256:192 -vcodec libxvid -acodec libmp3lame");
        QTest::newRow("deinterlace without filters")
            << words("-b:v 1k -deinterlace -ac 2") << words("-b:v 1k -vf yadif -ac 2");
        QTest::newRow("look-ahead of another encoder stays")
            << words("-vcodec libvpx -rc_lookahead 16") << words("-vcodec libvpx -rc_lookahead 16");
        QTest::newRow("look-ahead with c:v libx264")
            << words("-c:v libx264 -rc_lookahead 50") << words("-c:v libx264 -rc-lookahead 50");
        QTest::newRow("nothing to adapt") << words("-f mp4 -ac 2") << words("-f mp4 -ac 2");
    }

    void wordsAreRewrittenForACurrentConverter()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, adapted);
        QCOMPARE(adaptArgumentWords(stored), adapted);
    }

    void everyPresetIsAdaptedWhole()
    {
        PresetCatalogue catalogue;
        BuildPresetCatalogue(catalogue);
        for (const PresetCategory &category : std::as_const(catalogue)) {
            for (const Preset &preset : category.presets) {
                const QStringList adapted = adaptArgumentWords(splitArgumentWords(preset.args));
                const QString text = adapted.join(QLatin1Char(' '));
                QVERIFY2(!adapted.contains(QStringLiteral("libvo_aacenc")) &&
                             !adapted.contains(QStringLiteral("-deinterlace")) &&
                             !text.contains(QStringLiteral("-flags +mv0")),
                         qPrintable(preset.name));
                if (adapted.contains(QStringLiteral("libx264")))
                    QVERIFY2(!adapted.contains(QStringLiteral("-rc_lookahead")),
                             qPrintable(preset.name));
            }
        }
    }

    void converterIsAskedForItsEncoders()
    {
        QVERIFY(converterHasEncoder(fakeConverter(), QStringLiteral("aac")));
        QVERIFY(!converterHasEncoder(fakeConverter(), QStringLiteral("libvo_aacenc")));
        QVERIFY(converterHasEncoder(oldConverter(), QStringLiteral("libvo_aacenc")));
        QVERIFY(
            !converterHasEncoder(m_dir.path() + QStringLiteral("/missing"), QStringLiteral("aac")));
    }

    void wordsAreAdaptedOnlyWhereTheConverterNeedsIt()
    {
        QCOMPARE(converterArgumentWords(fakeConverter(), kMpeg4Preset),
                 adaptArgumentWords(splitArgumentWords(kMpeg4Preset)));
        QCOMPARE(converterArgumentWords(oldConverter(), kMpeg4Preset),
                 splitArgumentWords(kMpeg4Preset));
    }

    void conversionHandsTheAdaptedWordsToTheConverter()
    {
        const QString source = m_dir.path() + QStringLiteral("/a.VOB");
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("duration=2 pace=10");
        file.close();

        ConvertEng engine;
        engine.setOutputFolder(m_dir.path());
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(kMpeg4Preset);
        engine.addFile(source);
        engine.start();
        QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, 20000);

        QFile output(m_dir.path() + QStringLiteral("/a.mp4"));
        QVERIFY(output.open(QIODevice::ReadOnly));
        QStringList received;
        for (const QByteArray &line : output.readAll().split('\n')) {
            if (line.startsWith("arg: "))
                received << QString::fromUtf8(line.mid(5));
        }
        QCOMPARE(received.mid(3, received.size() - 4),
                 adaptArgumentWords(splitArgumentWords(kMpeg4Preset)));
        QCOMPARE(engine.converterArgs(), kMpeg4Preset);
    }
};

QTEST_GUILESS_MAIN(ConverterDialectTest)
#include "tst_converterdialect.moc"
