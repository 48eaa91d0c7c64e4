/*
 * Decides which encoder presets can run on this machine and remembers the answers in a JSON file.
 * encoderPresetStates builds a fingerprint of the graphics drivers and the converter, returns the
 * remembered states if they still fit, and otherwise checks the presets one by one and writes the
 * file anew. The checks reach the converter only through an EncoderProbe, which converterProbe
 * fills for a real one. A reason travels as untranslated text and a detail, and the two are joined
 * when it is read or shown.
 */
#include "EncoderAvailability.h"

#include "ChildProcess.h"
#include "ConverterDialect.h"
#include "ConverterFailure.h"
#include "EncoderDevices.h"
#include "EncoderPresets.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// The timeout message shows this divided by 1000, so it should stay a whole number of seconds.
constexpr int kTestEncodeTimeoutMs = 30000;
constexpr qsizetype kReadChunk = 65536;

// The node the VAAPI presets name.
const QString kFirstRenderNode = QStringLiteral("/dev/dri/renderD128");

// Why a device is missing, untranslated; null when it is there.
const char *deviceMissing(EncoderDevice device)
{
    const QStringList nodes = renderNodes();
    switch (device) {
    case EncoderDevice::Processor:
        return nullptr;
    case EncoderDevice::Vaapi:
        for (const QString &node : nodes) {
            // Compared by its end, so that a node listed under another root, such as
            // /tmp/root/dev/dri/renderD128, counts too. A machine whose only node is renderD129
            // does not pass, as the presets name renderD128.
            if (node.endsWith(kFirstRenderNode))
                return nullptr;
        }
        return QT_TRANSLATE_NOOP("EncoderAvailability", "no render node %1");
    case EncoderDevice::Qsv:
        // Any render node will do here, unlike for VAAPI, so the reason names the folder and not a
        // node.
        return nodes.isEmpty() ? QT_TRANSLATE_NOOP("EncoderAvailability", "no render node in %1")
                               : nullptr;
    case EncoderDevice::Nvenc:
        return hasNvidiaDevice()
                   ? nullptr
                   : QT_TRANSLATE_NOOP("EncoderAvailability", "no NVIDIA driver: %1 is missing");
    }
    return nullptr;
}

// The path each device's reason names.
QString devicePath(EncoderDevice device)
{
    // Each path fills the %1 of the text that deviceMissing gives for the same device, so the two
    // switches must be changed together.
    switch (device) {
    case EncoderDevice::Vaapi:
        return kFirstRenderNode;
    case EncoderDevice::Qsv:
        return QStringLiteral("/dev/dri");
    case EncoderDevice::Nvenc:
        return QStringLiteral("/dev/nvidiactl");
    case EncoderDevice::Processor:
        break;
    }
    return QString();
}

// The text must be marked with QT_TRANSLATE_NOOP in the "EncoderAvailability" context, because
// shownReason looks it up there, and it must hold a %1 for the detail.
EncoderPresetState unavailable(const QString &name, const char *text, const QString &detail)
{
    return {name, false, QString::fromLatin1(text), detail};
}

// The checks go from cheap to costly, and the first that fails gives the reason. A preset for the
// processor is available as soon as the converter lists its encoder; only the others go through a
// test encode.
EncoderPresetState checkedState(const EncoderPresetDef &def, const EncoderProbe &probe)
{
    const QString name = QString::fromUtf16(def.name);
    const QString encoder = QString::fromUtf16(def.encoder);
    if (!probe.listsEncoder(encoder))
        return unavailable(
            name, QT_TRANSLATE_NOOP("EncoderAvailability", "the converter has no %1 encoder"),
            encoder);
    if (const char *missing = deviceMissing(def.device))
        return unavailable(name, missing, devicePath(def.device));
    if (def.device != EncoderDevice::Processor) {
        // Lives until the end of this block, so the test's output is deleted with the folder
        // whether the encode succeeded or not.
        QTemporaryDir folder;
        const QString cause = probe.testEncode(testEncodeArguments(
            QString::fromUtf16(def.args), folder.filePath(QStringLiteral("test.mp4"))));
        if (!cause.isEmpty())
            return unavailable(
                name, QT_TRANSLATE_NOOP("EncoderAvailability", "the test encode failed: %1"),
                cause);
    }
    return {name, true, QString(), QString()};
}

// A change in either part makes the whole cache file stale. The presets' words are not in here:
// rememberedStates compares those preset by preset.
QString fingerprintOf(const EncoderProbe &probe)
{
    return graphicsDriverFingerprint() + QStringLiteral("\nconverter ") + probe.converterIdentity;
}

// The remembered states when they were found with this fingerprint for every preset as it is now
// (a newer version may have changed a preset's words).
QList<EncoderPresetState> rememberedStates(const QString &cacheFile, const QString &fingerprint)
{
    // Every early return gives an empty list, which the caller takes as nothing remembered. One
    // preset that does not fit discards all the others, so old and new answers are never mixed.
    QFile file(cacheFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A damaged file parses to an empty object. Its fingerprint then reads as "", which cannot
    // match, as a real one holds at least the word "converter".
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    if (root.value(QStringLiteral("fingerprint")).toString() != fingerprint)
        return {};
    QList<EncoderPresetState> states;
    const QJsonArray presets = root.value(QStringLiteral("presets")).toArray();
    // The table ends at the entry with a null name. Walking it, and not the file, puts the states
    // in the table's order and ignores presets that the file has and the table lacks.
    for (const EncoderPresetDef *def = kEncoderPresetDefs; def->name; ++def) {
        const QString name = QString::fromUtf16(def->name);
        bool found = false;
        for (const QJsonValue &value : presets) {
            const QJsonObject preset = value.toObject();
            if (preset.value(QStringLiteral("name")).toString() != name ||
                preset.value(QStringLiteral("arguments")).toString() !=
                    QString::fromUtf16(def->args))
                continue;
            const bool available = preset.value(QStringLiteral("available")).toBool();
            // A file of an older version keeps the reason in English only: checked again, so
            // that it can be shown translated.
            if (!available && !preset.contains(QStringLiteral("reasonText")))
                return {};
            states.append({name, available, preset.value(QStringLiteral("reasonText")).toString(),
                           preset.value(QStringLiteral("reasonDetail")).toString()});
            found = true;
            break;
        }
        if (!found)
            return {};
    }
    return states;
}

void remember(const QString &cacheFile, const QString &fingerprint,
              const QList<EncoderPresetState> &states)
{
    // The arguments are saved beside each name so that a later change of a preset's words is
    // noticed. The "reason" entry is not read back; rememberedStates uses reasonText, whose
    // presence it requires for an unavailable preset, and reasonDetail.
    QJsonArray presets;
    for (const EncoderPresetState &state : states) {
        const EncoderPresetDef *def = findEncoderPreset(state.name);
        presets.append(QJsonObject{
            {QStringLiteral("name"), state.name},
            {QStringLiteral("arguments"), def ? QString::fromUtf16(def->args) : QString()},
            {QStringLiteral("available"), state.available},
            {QStringLiteral("reason"), state.reason()},
            {QStringLiteral("reasonText"), state.reasonText},
            {QStringLiteral("reasonDetail"), state.reasonDetail}});
    }
    // QSaveFile does not create missing folders, so on a first run the file could not be opened
    // without this.
    QDir().mkpath(QFileInfo(cacheFile).path());
    QSaveFile file(cacheFile);
    if (!file.open(QIODevice::WriteOnly))
        return; // not remembered: the next start checks again
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("fingerprint"), fingerprint},
                                         {QStringLiteral("presets"), presets}})
                   .toJson());
    // Only now does the new file take the old one's place, so an interrupted write leaves the
    // earlier answers whole.
    file.commit();
}

// Returns "" only for exit status 0; every failure must give some text, as checkedState takes an
// empty cause for success.
QString runTestEncode(const QString &converterPath, const QStringList &arguments)
{
    ChildProcess converter;
    // These causes are kept as shown when the check ran: in the language of that moment.
    if (!converter.start(converterPath, arguments))
        return QCoreApplication::translate("EncoderAvailability",
                                           "the converter %1 could not be started")
            .arg(converterPath);
    QByteArray output;
    QElapsedTimer elapsed;
    elapsed.start();
    while (!converter.hasExited()) {
        if (elapsed.elapsed() > kTestEncodeTimeoutMs) {
            // The converter is still running here and has to be ended before its cause is
            // returned, which reads "it did not end within 30 s" in English.
            converter.killGroup();
            return QCoreApplication::translate("EncoderAvailability", "it did not end within %1 s")
                .arg(QLocale().toString(kTestEncodeTimeoutMs / 1000));
        }
        // The wait has to return even while the converter prints nothing, or the time limit above
        // would not be looked at again.
        converter.waitForOutputOrExit(300);
        output += converter.readAvailable(kReadChunk);
    }
    // What the converter wrote just before it ended may still be unread, and that is often the
    // very error that failureFromOutput looks for.
    for (QByteArray chunk; !(chunk = converter.readAvailable(kReadChunk)).isEmpty();)
        output += chunk;
    if (converter.exitCode() == 0)
        return QString();
    // With no cause found in the output, the exit status stands in, so that the failure is not
    // reported as "".
    const QString cause = failureFromOutput(output).cause;
    return cause.isEmpty() ? QCoreApplication::translate("EncoderAvailability",
                                                         "the converter ended with status %1")
                                 .arg(converter.exitCode())
                           : cause;
}

} // namespace

EncoderProbe converterProbe(const QString &converterPath)
{
    const QFileInfo converter(converterPath);
    // Both functions hold their own copy of the path, so the probe stays usable after the caller's
    // string is gone. The identity uses the canonical path: a link that is pointed at another
    // converter changes it, even if the link itself keeps its name.
    return {[converterPath](const QString &encoder) {
                return converterHasEncoder(converterPath, encoder);
            },
            [converterPath](const QStringList &arguments) {
                return runTestEncode(converterPath, arguments);
            },
            QStringLiteral("%1 %2 %3")
                .arg(converter.canonicalFilePath())
                .arg(converter.size())
                .arg(converter.lastModified().toSecsSinceEpoch())};
}

QStringList testEncodeArguments(const QString &presetArguments, const QString &output)
{
    // The preset's words stand between the input and the output, where the converter applies them
    // to the output. At 30000/1001 pictures a second, the one second gives about 30 pictures. The
    // "error" log level keeps the output down to what can explain a failure, and -nostdin keeps
    // the converter from reading the terminal.
    return QStringList{QStringLiteral("-hide_banner"),
                       QStringLiteral("-nostdin"),
                       QStringLiteral("-loglevel"),
                       QStringLiteral("error"),
                       QStringLiteral("-f"),
                       QStringLiteral("lavfi"),
                       QStringLiteral("-i"),
                       QStringLiteral("testsrc2=size=720x480:rate=30000/1001:duration=1")} +
           splitArgumentWords(presetArguments) +
           QStringList{QStringLiteral("-an"), QStringLiteral("-y"), output};
}

QList<EncoderPresetState> encoderPresetStates(const EncoderProbe &probe, const QString &cacheFile)
{
    // Taken once, before the checks, so that the answers are saved under the same fingerprint that
    // the lookup used.
    const QString fingerprint = fingerprintOf(probe);
    QList<EncoderPresetState> states = rememberedStates(cacheFile, fingerprint);
    if (!states.isEmpty())
        return states;
    for (const EncoderPresetDef *def = kEncoderPresetDefs; def->name; ++def)
        states.append(checkedState(*def, probe));
    remember(cacheFile, fingerprint, states);
    return states;
}

QString EncoderPresetState::reason() const
{
    // An available preset has no text and so no %1 to fill; calling arg() on it would only bring a
    // warning from Qt.
    return reasonText.isEmpty() ? QString() : reasonText.arg(reasonDetail);
}

QString EncoderPresetState::shownReason() const
{
    if (reasonText.isEmpty())
        return QString();
    // The English text is the key of the translation, so the detail goes in only after the lookup.
    // The detail itself is not translated: a test encode's cause stays in the language it was
    // found in.
    return QCoreApplication::translate("EncoderAvailability", reasonText.toUtf8().constData())
        .arg(reasonDetail);
}

QString encoderStatesFile()
{
    // The folder need not exist yet; remember creates it before writing.
    return applicationDataFolder() + QStringLiteral("/Orvex DVD To MP4/encoders.json");
}

QStringList availableEncoderPresets(const QList<EncoderPresetState> &states)
{
    QStringList names;
    for (const EncoderPresetState &state : states) {
        if (state.available)
            names << state.name;
    }
    return names;
}

QString unavailableReason(const QList<EncoderPresetState> &states, const QString &name)
{
    for (const EncoderPresetState &state : states) {
        if (state.name.compare(name, Qt::CaseInsensitive) == 0)
            return state.available ? QString() : state.shownReason();
    }
    return QString();
}

QStringList availableEncoderPresets(const QString &converterPath)
{
    // Can block for long when nothing fitting is remembered: each hardware preset may then take up
    // to 30 seconds for its test encode.
    return availableEncoderPresets(
        encoderPresetStates(converterProbe(converterPath), encoderStatesFile()));
}
