// The hardware presets as the converter gets them: the engine's filters (deinterlacing, the crop
// of black bars, a burned-in subtitle) go ahead of the upload to the device, which stays last. A
// run whose device fails mid-way ends that title with the device's cause and goes on with the
// next; the device is the fake converter, which prints a failing device's lines.

#include "ConvertEng.h"
#include "ConverterCommand.h"
#include "ConverterDialect.h"
#include "EncoderPresets.h"
#include "TableTranslator.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

TestEnvironment environment;

constexpr int kRunTimeoutMs = 20000;

// An unknown name gives an empty string instead of a null dereference, so a misspelt preset shows
// up as missing arguments in the comparison.
QString argumentsOf(const QString &name)
{
    const EncoderPresetDef *preset = findEncoderPreset(name);
    return preset ? QString::fromUtf16(preset->args) : QString();
}

} // namespace

// Two levels are covered: the command built from a preset's words without running anything, and a
// whole engine run over two sources. The remaining tests query the preset table and the encoder
// session count directly.
class HardwarePresetsTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void theEnginesFiltersGoAheadOfTheUpload_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("burnIn");
        QTest::addColumn<QString>("expected"); // after the input, up to the audio words

        // The preset brings its own -vf with the upload, so the engine's filters join that chain
        // in place: yadif, crop, then format and hwupload.
        QTest::newRow("VAAPI H.264")
            << "H.264 - VAAPI hardware" << false
            << "-vaapi_device /dev/dri/renderD128 -vf yadif,crop=704:432:8:72,format=nv12,hwupload "
               "-c:v h264_vaapi -qp 20";
        // With a filter graph there is no -vf. The whole chain hangs behind the overlay inside
        // -filter_complex, its result is labelled [video], and -map picks that label.
        QTest::newRow("VAAPI H.265, a subtitle burned in")
            << "H.265 - VAAPI hardware" << true
            << "-filter_complex [0:v][0:s:0]overlay,yadif,crop=704:432:8:72,format=nv12,hwupload"
               "[video] -map [video] -vaapi_device /dev/dri/renderD128 -c:v hevc_vaapi -qp 23 "
               "-tag:v hvc1";
        // This preset has no filters of its own, so -vf comes after all its words, audio included.
        // That is why this row and the next spell out the audio words while the VAAPI rows stop
        // before them.
        QTest::newRow("NVENC H.264")
            << "H.264 - NVIDIA NVENC" << false
            << "-c:v h264_nvenc -preset p5 -tune hq -rc vbr -cq 20 -b:v 0 -c:a aac -ac 2 -b:a "
               "160k -movflags +faststart -vf yadif,crop=704:432:8:72";
        QTest::newRow("Quick Sync H.265")
            << "H.265 - Intel Quick Sync" << false
            << "-c:v hevc_qsv -preset medium -global_quality 23 -tag:v hvc1 -c:a aac -ac 2 -b:a "
               "160k -movflags +faststart -vf yadif,crop=704:432:8:72";
    }

    void theEnginesFiltersGoAheadOfTheUpload()
    {
        QFETCH(QString, preset);
        QFETCH(bool, burnIn);
        QFETCH(QString, expected);
        // The preset's text is split into words, adapted to the converter's dialect and parsed
        // into a command, whose fields the lines below then fill in.
        ConverterCommand command = ConverterCommand::fromPresetWords(
            adaptArgumentWords(splitArgumentWords(argumentsOf(preset))));
        command.inputs = {{{}, QStringLiteral("pipe:0")}};
        // Prepending works backwards: crop goes in first and yadif then lands ahead of it, which
        // gives yadif, crop, and the preset's own filters last.
        command.videoFilters.prepend(QStringLiteral("crop=704:432:8:72"));
        command.videoFilters.prepend(QStringLiteral("yadif"));
        if (burnIn) {
            command.filterGraph = QStringLiteral("[0:v][0:s:0]overlay");
            // Once a graph makes the picture, the output must map the graph's result and not the
            // input's video stream.
            command.maps = {{ConverterCommand::kGraphVideo, {}}};
        }
        command.output = QStringLiteral("/o/t.mp4");
        const QString arguments = command.arguments().join(QLatin1Char(' '));
        // Only the start is compared, so audio words after the expected part are free to differ.
        // The check below still holds the output path to the last place.
        QVERIFY2(arguments.startsWith(QStringLiteral("-i pipe:0 ") + expected),
                 qPrintable(arguments));
        QVERIFY(arguments.endsWith(QStringLiteral(" /o/t.mp4")));
    }

    void aDeviceFailingMidwayEndsThatTitleAndTheNextConverts()
    {
        const QString outputs = m_dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(outputs));
        const QString failing = m_dir.filePath(QStringLiteral("a.VOB"));
        // The settings are words parted by spaces, so the spaces within a message are written as
        // ~. The expected error further down is the first message without its bracketed prefix,
        // and without the text after the bar.
        writeFile(failing, "duration=4 pace=10 errors=[h264_vaapi~@~0x55d0]~Failed~to~end~picture~"
                           "encode~issue:~23~(internal~encoding~error).|Video~encoding~failed");
        const QString next = m_dir.filePath(QStringLiteral("b.VOB"));
        writeFile(next, "duration=4 pace=10");

        ConvertEng engine;
        engine.setOutputFolder(outputs);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(argumentsOf(QStringLiteral("H.264 - VAAPI hardware")));
        engine.setAutoDeinterlace(false);
        engine.addFile(failing);
        engine.addFile(next);
        engine.start();
        waitFor([&engine] { return engine.hasEnded(); }, kRunTimeoutMs);

        const QList<ConvertJob> jobs = engine.jobs();
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs.at(0).outcome, JobOutcome::Failed);
        QCOMPARE(
            jobs.at(0).error,
            QStringLiteral("Failed to end picture encode issue: 23 (internal encoding error)."));
        QCOMPARE(jobs.at(1).outcome, JobOutcome::Succeeded);
        // An outcome alone would not prove a conversion; the second title must also have left its
        // file, named after b.VOB.
        QVERIFY(QFileInfo::exists(outputs + QStringLiteral("/b.mp4")));
    }

    void onlyNvencCountsItsSessions()
    {
        // Both NVENC presets count 3 sessions, whatever the codec; VAAPI, AV1 and plain libx264
        // arguments give 0.
        QCOMPARE(concurrentEncoderSessions(argumentsOf(QStringLiteral("H.264 - NVIDIA NVENC"))), 3);
        QCOMPARE(concurrentEncoderSessions(argumentsOf(QStringLiteral("H.265 - NVIDIA NVENC"))), 3);
        QCOMPARE(concurrentEncoderSessions(argumentsOf(QStringLiteral("H.264 - VAAPI hardware"))),
                 0);
        QCOMPARE(concurrentEncoderSessions(argumentsOf(QStringLiteral("AV1 - smallest file"))), 0);
        QCOMPARE(concurrentEncoderSessions(QStringLiteral("-c:v libx264 -crf 18")), 0);
    }

    void theAv1NoteIsShownInTheUsersLanguage()
    {
        const EncoderPresetDef *av1 = findEncoderPreset(QStringLiteral("AV1 - smallest file"));
        QVERIFY(av1 && av1->description);
        QVERIFY(encoderPresetDescription(QStringLiteral("AV1 - smallest file"))
                    .startsWith(QStringLiteral("AV1 plays in current Chrome, Firefox and Edge")));
        TableTranslator german;
        // The translation is found by context and source text, so the key has to be the very
        // description the preset table holds.
        german.add("EncoderPresets", av1->description,
                   QStringLiteral("AV1 spielen aktuelle Browser ab"));
        QCoreApplication::installTranslator(&german);
        // The name is written in another letter case on purpose: the lookup ignores case. The
        // VAAPI preset has no note and must give an empty string even with a translator installed.
        const QString note = encoderPresetDescription(QStringLiteral("av1 - SMALLEST file"));
        const QString none = encoderPresetDescription(QStringLiteral("H.264 - VAAPI hardware"));
        // Removed before the comparisons, because a failing QCOMPARE returns from the function at
        // once and would skip this line.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(note, QStringLiteral("AV1 spielen aktuelle Browser ab"));
        QCOMPARE(none, QString());
    }
};

QTEST_GUILESS_MAIN(HardwarePresetsTest)
#include "tst_hardwarepresets.moc"
