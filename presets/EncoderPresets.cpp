/*
 * Keeps the presets that depend on the machine's encoders in one static table, and looks them up
 * or copies them into a catalogue. Each search walks the rows until the one with a null name, so
 * that row must stay last. AddEncoderPresets needs a catalogue that is already built, since it
 * extends the Recommended category in place.
 */
#include "EncoderPresets.h"

#include <QCoreApplication>

// docs/presets.md gives the measurements the software presets' numbers come from. The hardware
// presets name the first render node, which is the one their test encode tries.
// clang-format off

const EncoderPresetDef kEncoderPresetDefs[] = {
    {u"AV1 - smallest file",
     u"-c:v libsvtav1 -preset 8 -crf 20 -svtav1-params keyint=250:fast-decode=1 -c:a aac -ac 2 -b:a 160k -movflags +faststart",
     u"libsvtav1", EncoderDevice::Processor,
     QT_TRANSLATE_NOOP("EncoderPresets",
                       "AV1 plays in current Chrome, Firefox and Edge, VLC 3 and mpv, Android 10 "
                       "and later, Windows 10 and 11 with the AV1 extension, and recent TVs; Apple "
                       "devices only from the iPhone 15 Pro and M3 Macs on, older TVs, game "
                       "consoles and car players not at all")},
    {u"H.264 - VAAPI hardware",
     u"-vaapi_device /dev/dri/renderD128 -vf format=nv12,hwupload -c:v h264_vaapi -qp 20 "
     u"-c:a aac -ac 2 -b:a 160k -movflags +faststart",
     u"h264_vaapi", EncoderDevice::Vaapi, nullptr},
    {u"H.265 - VAAPI hardware",
     u"-vaapi_device /dev/dri/renderD128 -vf format=nv12,hwupload -c:v hevc_vaapi -qp 23 "
     u"-tag:v hvc1 -c:a aac -ac 2 -b:a 160k -movflags +faststart",
     u"hevc_vaapi", EncoderDevice::Vaapi, nullptr},
    {u"H.264 - NVIDIA NVENC",
     u"-c:v h264_nvenc -preset p5 -tune hq -rc vbr -cq 20 -b:v 0 "
     u"-c:a aac -ac 2 -b:a 160k -movflags +faststart",
     u"h264_nvenc", EncoderDevice::Nvenc, nullptr},
    {u"H.265 - NVIDIA NVENC",
     u"-c:v hevc_nvenc -preset p5 -tune hq -rc vbr -cq 23 -b:v 0 -tag:v hvc1 "
     u"-c:a aac -ac 2 -b:a 160k -movflags +faststart",
     u"hevc_nvenc", EncoderDevice::Nvenc, nullptr},
    {u"H.264 - Intel Quick Sync",
     u"-c:v h264_qsv -preset medium -global_quality 20 "
     u"-c:a aac -ac 2 -b:a 160k -movflags +faststart",
     u"h264_qsv", EncoderDevice::Qsv, nullptr},
    {u"H.265 - Intel Quick Sync",
     u"-c:v hevc_qsv -preset medium -global_quality 23 -tag:v hvc1 "
     u"-c:a aac -ac 2 -b:a 160k -movflags +faststart",
     u"hevc_qsv", EncoderDevice::Qsv, nullptr},
    {nullptr, nullptr, nullptr, EncoderDevice::Processor, nullptr},
};

// clang-format on

namespace {

// Consumer cards with Debian 12's driver (525) open three NVENC sessions at once.
constexpr int kNvencSessions = 3;

} // namespace

// Names in available must match the table exactly, including case, unlike in findEncoderPreset. A
// second call on the same catalogue would add the rows again.
void AddEncoderPresets(PresetCatalogue &catalogue, const QStringList &available)
{
    // The category is found by its index, 22, so a catalogue of 22 or fewer entries has none and
    // is left unchanged.
    if (catalogue.size() <= kRecommendedCategory)
        return;
    QList<Preset> &presets = catalogue[kRecommendedCategory].presets;
    for (const EncoderPresetDef *def = kEncoderPresetDefs; def->name; ++def) {
        const QString name = QString::fromUtf16(def->name);
        if (available.contains(name))
            presets.append({name, QString::fromUtf16(def->args), QStringLiteral("mp4")});
    }
}

// The result points into the static table: it stays valid while the program runs and must not be
// deleted.
const EncoderPresetDef *findEncoderPreset(const QString &name)
{
    for (const EncoderPresetDef *def = kEncoderPresetDefs; def->name; ++def) {
        if (name.compare(QString::fromUtf16(def->name), Qt::CaseInsensitive) == 0)
            return def;
    }
    return nullptr;
}

QString encoderPresetDescription(const QString &name)
{
    const EncoderPresetDef *def = findEncoderPreset(name);
    if (!def || !def->description)
        return QString();
    // The context must equal the one in the table's QT_TRANSLATE_NOOP, or no translation is found
    // and the English text comes back.
    return QCoreApplication::translate("EncoderPresets", def->description);
}

// Looks at the words, not at the preset, so edited arguments count too: "-c:v hevc_nvenc -cq 23"
// gives 3, "-c:v libsvtav1 -crf 20" gives 0, meaning no limit.
int concurrentEncoderSessions(const QString &arguments)
{
    const QStringList words = arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (word.endsWith(QLatin1String("_nvenc")))
            return kNvencSessions;
    }
    return 0;
}
