// Which encoder presets a machine is offered: the converter must list the encoder, the device must
// be there and a hardware preset's one-second test encode must succeed; the answers are kept until
// the graphics drivers or the converter change. The devices are a fixture tree and the converter's
// answers are faked; the real converter's test encode is checked with an encoder every machine
// lacks.

#include "EncoderAvailability.h"
#include "EncoderPresets.h"
#include "OpticalDrives.h"
#include "TableTranslator.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Constructed during static initialisation, before the main function that QTEST_GUILESS_MAIN
// defines, so it exists before the test object does.
TestEnvironment environment;

// These must match the preset names word for word: reasonOf() looks a preset up by its name and
// answers "not listed" when none is equal.
const QString kAv1 = QStringLiteral("AV1 - smallest file");
const QString kVaapi264 = QStringLiteral("H.264 - VAAPI hardware");
const QString kVaapi265 = QStringLiteral("H.265 - VAAPI hardware");
const QString kNvenc264 = QStringLiteral("H.264 - NVIDIA NVENC");
const QString kNvenc265 = QStringLiteral("H.265 - NVIDIA NVENC");
const QString kQsv264 = QStringLiteral("H.264 - Intel Quick Sync");
const QString kQsv265 = QStringLiteral("H.265 - Intel Quick Sync");

// A converter that lists the encoders given and fails the test encodes of those in failing with
// their cause; it counts the test encodes it was asked for.
struct FakeConverter
{
    QStringList encoders;
    // An encoder without an entry here succeeds: value() then returns a default QString, which is
    // how a probe reports no cause.
    QMap<QString, QString> failing; // encoder -> cause
    // Read when probe() runs, so a test that changes it has to take a new probe for the change to
    // count.
    QString identity = QStringLiteral("ffmpeg 1");
    // A running total over the converter's life. Tests that ask several times compare sums such as
    // 4, 8 and 12, not the count of the last call.
    int testEncodes = 0;

    // Both lambdas hold this, so the converter must outlive the probe and must not be moved
    // meanwhile. They read encoders and failing at the time of the call, so later changes to those
    // show through a probe already taken.
    EncoderProbe probe()
    {
        return {[this](const QString &encoder) { return encoders.contains(encoder); },
                [this](const QStringList &arguments) {
                    // Counted before the outcome is looked up, so a failing test encode counts as
                    // much as a good one.
                    ++testEncodes;
                    // The word after the first -c:v, so "-c:v h264_vaapi -an" gives h264_vaapi.
                    // Without a -c:v, indexOf() returns -1 and this reads word 0, which is no key
                    // of failing and so passes as a success.
                    const QString encoder = arguments.value(arguments.indexOf("-c:v") + 1);
                    return failing.value(encoder);
                },
                identity};
    }
};

const QStringList kAllEncoders = {"libsvtav1",  "h264_vaapi", "hevc_vaapi", "h264_nvenc",
                                  "hevc_nvenc", "h264_qsv",   "hevc_qsv"};

// Folds a preset's state into one string, so that a table row can hold "available", a reason or
// "not listed" in the same column.
QString reasonOf(const QList<EncoderPresetState> &states, const QString &name)
{
    for (const EncoderPresetState &state : states) {
        if (state.name == name)
            return state.available ? QStringLiteral("available") : state.reason();
    }
    return QStringLiteral("not listed");
}

} // namespace

// The tests call encoderPresetStates() with a fake converter, the fixture tree and an answer file.
// The states show what is offered; the converter's count of test encodes shows whether the answers
// were worked out again or read from the file.
class EncoderAvailabilityTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Stands in for "/" once init() has passed it to setSystemRoot(); fixture paths are appended
    // to it and so start with a slash.
    QString m_root;
    // The answer file. It lies outside m_root, so rebuilding the tree does not remove it and
    // init() has to do that separately.
    QString m_cache;

    // An empty plain file is enough for a device here, since the real one is never opened: the
    // test encodes are faked.
    void addDevice(const QString &path) { writeFile(m_root + path, QByteArray()); }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the devices or answers of the one before.
    void init()
    {
        m_root = m_dir.filePath(QStringLiteral("root"));
        QDir(m_root).removeRecursively();
        writeFile(m_root + "/proc/sys/kernel/osrelease", "6.1.0-18-amd64\n");
        // A driver version for the tests to change later:
        // remembersTheAnswersUntilTheDriversOrTheConverterChange() overwrites this file to act as
        // a driver update.
        writeFile(m_root + "/sys/module/i915/srcversion", "A1B2C3\n");
        setSystemRoot(m_root);
        m_cache = m_dir.filePath(QStringLiteral("data/encoders.json"));
        // Without this, a row could be answered from the previous row's file, as each new
        // FakeConverter has the same identity, and its count of test encodes would be wrong.
        QFile::remove(m_cache);
    }

    // The root is set for the whole process, while the tree goes away with m_dir, so the setting
    // is withdrawn after the last test.
    void cleanupTestCase() { setSystemRoot(QString()); }

    // The failing and expected columns are flat lists of pairs, read two at a time. A row names
    // only the presets it is about; the count of test encodes also covers the hardware presets it
    // leaves out.
    void offersEachPresetWhereItsEncoderAndDeviceWork_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QStringList>("encoders");
        QTest::addColumn<QStringList>("failing");  // encoder, cause
        QTest::addColumn<QStringList>("expected"); // preset, what it is
        QTest::addColumn<int>("testEncodes");

        // AV1 is offered with 0 test encodes, so a software preset needs only its encoder to be
        // listed. The hardware presets stop at the missing device, before any test encode.
        QTest::newRow("no devices")
            << QStringList{} << kAllEncoders << QStringList{}
            << QStringList{kAv1,      "available",
                           kVaapi264, "no render node /dev/dri/renderD128",
                           kQsv265,   "no render node in /dev/dri",
                           kNvenc264, "no NVIDIA driver: /dev/nvidiactl is missing"}
            << 0;
        // Both devices are there, so the reasons can only come from the encoder list, and a
        // missing encoder also spares the test encode.
        QTest::newRow("a converter without the encoders")
            << QStringList{"/dev/dri/renderD128", "/dev/nvidiactl"} << QStringList{"libx264"}
            << QStringList{} << QStringList{kAv1,      "the converter has no libsvtav1 encoder",
                                            kNvenc265, "the converter has no hevc_nvenc encoder",
                                            kQsv264,   "the converter has no h264_qsv encoder"}
            << 0;
        // The render node lets two VAAPI and two Quick Sync presets through to a test encode,
        // which makes 4, the two failures included. The NVENC presets stop at their missing
        // device.
        QTest::newRow("an Intel card: VAAPI works, Quick Sync's runtime is missing")
            << QStringList{"/dev/dri/renderD128"} << kAllEncoders
            << QStringList{"h264_qsv",
                           "Error initializing an internal MFX session: unsupported (-3)",
                           "hevc_qsv",
                           "Error initializing an internal MFX session: unsupported (-3)"}
            << QStringList{kVaapi264,
                           "available",
                           kVaapi265,
                           "available",
                           kQsv264,
                           "the test encode failed: Error initializing an internal MFX session: "
                           "unsupported (-3)",
                           kNvenc264,
                           "no NVIDIA driver: /dev/nvidiactl is missing"}
            << 4;
        // Each preset is judged by its own test encode: H.265 failing leaves H.264 on the same
        // card available. The 2 are the two NVENC presets.
        QTest::newRow("an NVIDIA card whose H.265 encoder refuses")
            << QStringList{"/dev/nvidiactl"} << kAllEncoders
            << QStringList{"hevc_nvenc", "No capable devices found"}
            << QStringList{kNvenc264, "available",
                           kNvenc265, "the test encode failed: No capable devices found",
                           kVaapi265, "no render node /dev/dri/renderD128"}
            << 2;
        // The VAAPI presets need renderD128 itself, while Quick Sync accepts renderD129 too. Only
        // the two Quick Sync presets reach a test encode, hence 2.
        QTest::newRow("a second card only: VAAPI names the first node")
            << QStringList{"/dev/dri/renderD129"} << kAllEncoders << QStringList{}
            << QStringList{kVaapi264, "no render node /dev/dri/renderD128", kQsv264, "available"}
            << 2;
    }

    void offersEachPresetWhereItsEncoderAndDeviceWork()
    {
        QFETCH(QStringList, devices);
        QFETCH(QStringList, encoders);
        QFETCH(QStringList, failing);
        QFETCH(QStringList, expected);
        QFETCH(int, testEncodes);
        for (const QString &device : devices)
            addDevice(device);
        FakeConverter converter;
        converter.encoders = encoders;
        // The bound i + 1 < size() keeps at(i + 1) in range: an empty list gives no round, and an
        // odd last word would be ignored.
        for (qsizetype i = 0; i + 1 < failing.size(); i += 2)
            converter.failing.insert(failing.at(i), failing.at(i + 1));

        const QList<EncoderPresetState> states = encoderPresetStates(converter.probe(), m_cache);
        // Every preset is reported, also those that cannot be used, so that a reason can be shown
        // for them.
        QCOMPARE(states.size(), 7);
        for (qsizetype i = 0; i + 1 < expected.size(); i += 2)
            QCOMPARE(reasonOf(states, expected.at(i)), expected.at(i + 1));
        QCOMPARE(converter.testEncodes, testEncodes);
    }

    // Each full check on this machine costs 4 test encodes, two for VAAPI and two for Quick Sync.
    // The total therefore rises by 4 when the answers are worked out again and stays put when they
    // are read from the file.
    void remembersTheAnswersUntilTheDriversOrTheConverterChange()
    {
        addDevice("/dev/dri/renderD128");
        FakeConverter converter;
        converter.encoders = kAllEncoders;
        // Compared as a list, so the order of the presets is checked as well. NVENC is absent
        // because the tree has no /dev/nvidiactl.
        QCOMPARE(availableEncoderPresets(encoderPresetStates(converter.probe(), m_cache)),
                 (QStringList{kAv1, kVaapi264, kVaapi265, kQsv264, kQsv265}));
        QCOMPARE(converter.testEncodes, 4);

        // Asked again, the answers come from the file, even where the device has gone bad since.
        converter.failing.insert("h264_vaapi", "Failed to initialise VAAPI connection");
        // A fresh check would now drop the failing VAAPI preset and give 4 names; 5 shows that the
        // remembered answers were used.
        QCOMPARE(availableEncoderPresets(encoderPresetStates(converter.probe(), m_cache)).size(),
                 5);
        QCOMPARE(converter.testEncodes, 4);

        // A new graphics driver: checked again.
        writeFile(m_root + "/sys/module/i915/srcversion", "D4E5F6\n");
        QCOMPARE(reasonOf(encoderPresetStates(converter.probe(), m_cache), kVaapi264),
                 "the test encode failed: Failed to initialise VAAPI connection");
        QCOMPARE(converter.testEncodes, 8);
        // Asking once more with nothing changed shows that the recheck also replaced the file's
        // contents; otherwise the total would go to 12.
        encoderPresetStates(converter.probe(), m_cache);
        QCOMPARE(converter.testEncodes, 8);

        // A new converter: checked again.
        converter.identity = QStringLiteral("ffmpeg 2");
        // The file now holds a failure for VAAPI H.264. With the fake cured, "available" can only
        // come from a new check.
        converter.failing.clear();
        QCOMPARE(reasonOf(encoderPresetStates(converter.probe(), m_cache), kVaapi264), "available");
        QCOMPARE(converter.testEncodes, 12);

        // New user-space drivers and a second card count too.
        writeFile(m_root + "/usr/lib/x86_64-linux-gnu/dri/iHD_drv_video.so", "driver");
        encoderPresetStates(converter.probe(), m_cache);
        QCOMPARE(converter.testEncodes, 16);
        addDevice("/dev/dri/renderD129");
        encoderPresetStates(converter.probe(), m_cache);
        // The second card adds no presets, so the recheck costs the usual 4, from 16 to 20.
        QCOMPARE(converter.testEncodes, 20);
    }

    void aDamagedAnswerFileIsCheckedAgain()
    {
        addDevice("/dev/dri/renderD128");
        FakeConverter converter;
        converter.encoders = kAllEncoders;
        writeFile(m_cache, "{ not json");
        QCOMPARE(availableEncoderPresets(encoderPresetStates(converter.probe(), m_cache)).size(),
                 5);
        QCOMPARE(converter.testEncodes, 4);
        // The first call must have replaced the damaged file with a readable one, or this call
        // would bring the total to 8.
        encoderPresetStates(converter.probe(), m_cache);
        QCOMPARE(converter.testEncodes, 4);
    }

    // A remembered answer holds only for the exact converter words it was tested with, so changing
    // a preset's options must bring a new test encode.
    void aPresetWithOtherWordsIsCheckedAgain()
    {
        addDevice("/dev/dri/renderD128");
        FakeConverter converter;
        converter.encoders = kAllEncoders;
        encoderPresetStates(converter.probe(), m_cache);
        QCOMPARE(converter.testEncodes, 4);
        // As an older version wrote it, with other words for the VAAPI H.264 preset.
        QFile file(m_cache);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray remembered = file.readAll();
        file.close();
        // Guards the replacement below: were these words not in the file, replace() would change
        // nothing and the final count would fail without showing why.
        QVERIFY(remembered.contains("h264_vaapi -qp 20"));
        // replace() edits in place and remembered is const, so it works on a copy.
        writeFile(m_cache,
                  QByteArray(remembered).replace("h264_vaapi -qp 20", "h264_vaapi -qp 24"));
        encoderPresetStates(converter.probe(), m_cache);
        // From 4 to 8: one preset with other words makes all four hardware presets run again, not
        // just that one.
        QCOMPARE(converter.testEncodes, 8);
    }

    // The answers are kept untranslated: a user who changes the language since reads the
    // reasons in the new one, and the file and the logs in English.
    void reasonsAreShownInTheUsersLanguage()
    {
        addDevice("/dev/dri/renderD128");
        FakeConverter converter;
        converter.encoders = kAllEncoders;
        converter.failing.insert("h264_qsv", "Error initializing an internal MFX session");
        // Fills the answer file while no translator is installed.
        encoderPresetStates(converter.probe(), m_cache);

        TableTranslator german;
        german.add("EncoderAvailability", "no NVIDIA driver: %1 is missing",
                   QStringLiteral("kein NVIDIA-Treiber: %1 fehlt"));
        german.add("EncoderAvailability", "the test encode failed: %1",
                   QStringLiteral("die Probekodierung schlug fehl: %1"));
        // The translator is a local that the application only points to. It is removed again
        // before the first QCOMPARE, because a failing QCOMPARE returns from the function at once.
        QCoreApplication::installTranslator(&german);
        const QList<EncoderPresetState> states = encoderPresetStates(converter.probe(), m_cache);
        // Both texts are fetched while the translator is installed, since unavailableReason()
        // translates when it is called.
        const QString nvenc = unavailableReason(states, kNvenc264);
        const QString qsv = unavailableReason(states, kQsv264);
        QCoreApplication::removeTranslator(&german);

        // Still 4: the German texts came from the remembered answers, so a change of language
        // causes no recheck.
        QCOMPARE(converter.testEncodes, 4);
        QCOMPARE(nvenc, QStringLiteral("kein NVIDIA-Treiber: /dev/nvidiactl fehlt"));
        QCOMPARE(qsv,
                 QStringLiteral(
                     "die Probekodierung schlug fehl: Error initializing an internal MFX session"));
        // The same states still give the English reason, which a state holding only translated
        // text could not do.
        QCOMPARE(reasonOf(states, kNvenc264), "no NVIDIA driver: /dev/nvidiactl is missing");
        QFile file(m_cache);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(
            "the test encode failed: Error initializing an internal MFX session"));
    }

    void anOlderFileWithTheReasonsInEnglishOnlyIsCheckedAgain()
    {
        addDevice("/dev/dri/renderD128");
        FakeConverter converter;
        converter.encoders = kAllEncoders;
        converter.failing.insert("h264_qsv", "Error initializing an internal MFX session");
        encoderPresetStates(converter.probe(), m_cache);
        QCOMPARE(converter.testEncodes, 4);
        // As an older version wrote it: each preset's name, words, answer and English reason.
        QFile file(m_cache);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        QJsonArray presets;
        // The loop works on copies of the JSON objects, so the stripped presets are collected in a
        // new array and put back into root afterwards. Everything else in the file stays as
        // written, which leaves the two missing keys as the sole cause of the recheck.
        for (const QJsonValue &value : root.value("presets").toArray()) {
            QJsonObject preset = value.toObject();
            preset.remove("reasonText");
            preset.remove("reasonDetail");
            presets.append(preset);
        }
        root.insert("presets", presets);
        writeFile(m_cache, QJsonDocument(root).toJson());

        const QList<EncoderPresetState> states = encoderPresetStates(converter.probe(), m_cache);
        QCOMPARE(converter.testEncodes, 8);
        QCOMPARE(reasonOf(states, kQsv264),
                 "the test encode failed: Error initializing an internal MFX session");
        // The recheck has written the reasons in the present form, so the file is accepted from
        // here on.
        encoderPresetStates(converter.probe(), m_cache);
        QCOMPARE(converter.testEncodes, 8);
    }

    // The preset's words go between the generated input and the output path, as they are output
    // options to the converter. The input is one second at 30000/1001 pictures a second, about 30
    // pictures, and -y lets it overwrite an existing file.
    void testEncodesOneSecondOfPicturesWithThePresetsWords()
    {
        QCOMPARE(testEncodeArguments(
                     "-vaapi_device /dev/dri/renderD128 -vf format=nv12,hwupload -c:v h264_vaapi",
                     "/tmp/t/test.mp4"),
                 (QStringList{"-hide_banner", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                              "testsrc2=size=720x480:rate=30000/1001:duration=1", "-vaapi_device",
                              "/dev/dri/renderD128", "-vf", "format=nv12,hwupload", "-c:v",
                              "h264_vaapi", "-an", "-y", "/tmp/t/test.mp4"}));
    }

    // Runs only where ORVEX_FFMPEG names a converter and is reported as skipped elsewhere. It
    // checks against a real program what FakeConverter assumes: no cause on success, and the bare
    // error text on failure.
    void theRealConvertersTestEncodeGivesItsCause()
    {
        const QString converter = qEnvironmentVariable("ORVEX_FFMPEG");
        if (converter.isEmpty())
            QSKIP("ORVEX_FFMPEG names no converter");
        const EncoderProbe probe = converterProbe(converter);
        const QString output = m_dir.filePath(QStringLiteral("real.mp4"));
        QCOMPARE(probe.testEncode(testEncodeArguments("-c:v libx264 -crf 30", output)), QString());
        // An empty cause alone could also come from a converter that did nothing, so the file must
        // hold data too.
        QVERIFY(QFileInfo(output).size() > 0);
        QCOMPARE(probe.testEncode(testEncodeArguments("-c:v orvex_no_such_encoder", output)),
                 QStringLiteral("Unknown encoder 'orvex_no_such_encoder'"));
        QVERIFY(probe.listsEncoder(QStringLiteral("libx264")));
        QVERIFY(!probe.listsEncoder(QStringLiteral("orvex_no_such_encoder")));
    }
};

QTEST_GUILESS_MAIN(EncoderAvailabilityTest)
#include "tst_encoderavailability.moc"
