// What "presets" lists of the presets that only some machines run: AV1 in the Recommended
// category where the converter has SVT-AV1, each hardware preset either there or among the
// unavailable ones with its reason, and the checks remembered for the next run. "convert" refuses
// a preset the machine does not run, with the reason, and takes the AV1 preset by its name.

#include "DvdFixture.h"
#include "TestEnvironment.h"
#include "ToolRun.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Also tells the first test where the tool keeps its data, through dataHome().
TestEnvironment environment;

// Expected lines are built from these names, so they must match the tool's output letter for
// letter.
const QStringList kHardwarePresets = {"H.264 - VAAPI hardware",   "H.265 - VAAPI hardware",
                                      "H.264 - NVIDIA NVENC",     "H.265 - NVIDIA NVENC",
                                      "H.264 - Intel Quick Sync", "H.265 - Intel Quick Sync"};

// The lines of the Recommended category, without their extensions, and of the unavailable list.
struct Listing
{
    QStringList recommended;
    QStringList unavailable;
};

// Walks the lines with a pointer to the list being filled. A line without indentation, an empty
// one included, ends the section, and only the two known headings start a new one. Lines indented
// by exactly two spaces are presets; the deeper ones, such as "    AV1 plays in ", describe the
// preset above and are skipped.
Listing listingOf(const QString &out)
{
    Listing listing;
    QStringList *section = nullptr;
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char(' '))) {
            section = line.startsWith(QStringLiteral("Recommended"))          ? &listing.recommended
                      : line == QStringLiteral("Unavailable on this machine") ? &listing.unavailable
                                                                              : nullptr;
        } else if (section && line.startsWith(QStringLiteral("  ")) && line.at(2) != ' ') {
            *section << line.trimmed();
        }
    }
    return listing;
}

} // namespace

class PresetsCommandTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

private slots:
    void listsAv1AndEachHardwarePresetWhereItRuns()
    {
        const ToolRun run = runTool({QStringLiteral("presets")});
        QCOMPARE(run.status, 0);
        const Listing listing = listingOf(run.out);
        // The fourth and fifth entries, counted from 0 as 3 and 4, so AV1 has to follow directly
        // after the surround preset.
        QCOMPARE(listing.recommended.mid(3, 2),
                 (QStringList{"H.264 - keep surround  [.mp4]", "AV1 - smallest file  [.mp4]"}));
        QVERIFY(
            run.out.contains(QStringLiteral("  AV1 - smallest file  [.mp4]\n    AV1 plays in ")));
        for (const QString &preset : kHardwarePresets) {
            const bool offered = listing.recommended.contains(preset + QStringLiteral("  [.mp4]"));
            const auto unavailable = std::find_if(
                listing.unavailable.begin(), listing.unavailable.end(), [&](const QString &line) {
                    return line.startsWith(preset + QStringLiteral("  [unavailable: "));
                });
            // True when exactly one of the two holds: a preset listed in both places fails, and so
            // does one listed in neither.
            QVERIFY2(offered != (unavailable != listing.unavailable.end()), qPrintable(preset));
            // The iterator is read only when the preset is not offered, and the check above has
            // then proved that it points to a line. The frame "  [unavailable: " has 16 characters
            // and the closing bracket makes 17, so a longer line has a reason in it.
            QVERIFY(offered || unavailable->size() > preset.size() + 17);
        }
        QVERIFY(QFileInfo::exists(environment.dataHome() +
                                  QStringLiteral("/Orvex DVD To MP4/encoders.json")));
        // Listed again from what was remembered.
        QCOMPARE(runTool({QStringLiteral("presets")}).out, run.out);
    }

    // Uses the same data folder as the test before it, so checks remembered there for the usual
    // converter must not answer for this one.
    void aConverterWithoutTheEncodersOffersNone()
    {
        const ToolRun run =
            runTool({QStringLiteral("presets")}, 300000, QStringLiteral(ORVEX_CLI_WITH_FAKE));
        QCOMPARE(run.status, 0);
        const Listing listing = listingOf(run.out);
        // With AV1 and the hardware presets gone, the four entries up to "keep surround" remain.
        QCOMPARE(listing.recommended.size(), 4);
        QVERIFY(listing.unavailable.contains(
            "AV1 - smallest file  [unavailable: the converter has no libsvtav1 encoder]"));
        QVERIFY(listing.unavailable.contains(
            "H.265 - NVIDIA NVENC  [unavailable: the converter has no hevc_nvenc encoder]"));
    }

    void convertRefusesAPresetThisMachineDoesNotRun()
    {
        // The source folder is never created. The error must still be about the preset, so the
        // preset has to be judged before a missing source is reported.
        const ToolRun run =
            runTool({QStringLiteral("convert"), m_work.filePath(QStringLiteral("none")),
                     QStringLiteral("--preset"), QStringLiteral("H.264 - NVIDIA NVENC")},
                    300000, QStringLiteral(ORVEX_CLI_WITH_FAKE));
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QStringLiteral(
                     "convert: the preset \"H.264 - NVIDIA NVENC\" does not run on this machine: "
                     "the converter has no h264_nvenc encoder")),
                 qPrintable(run.err));
    }

    void convertsWithTheAv1Preset()
    {
        const QString dvd = m_work.filePath(QStringLiteral("Short"));
        AuthoredTitle title;
        // Two chapters of one second each keep the encoding short.
        title.chapterSeconds = {1, 1};
        QVERIFY(authorDvd(dvd, {{title}}, m_work.path()));
        const QString out = m_work.filePath(QStringLiteral("out"));
        // The name is given in other letter case on purpose: it still has to find "AV1 - smallest
        // file".
        const ToolRun run =
            runTool({QStringLiteral("convert"), dvd, QStringLiteral("--preset"),
                     QStringLiteral("av1 - SMALLEST file"), QStringLiteral("-o"), out});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        // The file is named after the disc's folder and the title number. Its codecs show that the
        // preset was really used, not just accepted.
        const MediaInfo info = probeMedia(out + QStringLiteral("/Short - Title 01.mp4"));
        QCOMPARE(info.videoCodec, QStringLiteral("av1"));
        QCOMPARE(info.audioCodec, QStringLiteral("aac"));
    }
};

QTEST_GUILESS_MAIN(PresetsCommandTest)
#include "tst_presetscommand.moc"
