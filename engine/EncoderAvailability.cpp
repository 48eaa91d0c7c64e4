#include "EncoderAvailability.h"

#include "ChildProcess.h"
#include "ConverterDialect.h"
#include "ConverterFailure.h"
#include "EncoderDevices.h"
#include "EncoderPresets.h"
#include "UserFolders.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

constexpr int kTestEncodeTimeoutMs = 30000;
constexpr qsizetype kReadChunk = 65536;

// The node the VAAPI presets name.
const QString kFirstRenderNode = QStringLiteral("/dev/dri/renderD128");

QString deviceMissing(EncoderDevice device)
{
    const QStringList nodes = renderNodes();
    switch (device) {
    case EncoderDevice::Processor:
        return QString();
    case EncoderDevice::Vaapi:
        for (const QString &node : nodes) {
            if (node.endsWith(kFirstRenderNode))
                return QString();
        }
        return QStringLiteral("no render node ") + kFirstRenderNode;
    case EncoderDevice::Qsv:
        return nodes.isEmpty() ? QStringLiteral("no render node in /dev/dri") : QString();
    case EncoderDevice::Nvenc:
        return hasNvidiaDevice() ? QString()
                                 : QStringLiteral("no NVIDIA driver: /dev/nvidiactl is missing");
    }
    return QString();
}

EncoderPresetState checkedState(const EncoderPresetDef &def, const EncoderProbe &probe)
{
    EncoderPresetState state{QString::fromUtf16(def.name), false, QString()};
    const QString encoder = QString::fromUtf16(def.encoder);
    if (!probe.listsEncoder(encoder)) {
        state.reason = QStringLiteral("the converter has no %1 encoder").arg(encoder);
        return state;
    }
    state.reason = deviceMissing(def.device);
    if (!state.reason.isEmpty())
        return state;
    if (def.device != EncoderDevice::Processor) {
        QTemporaryDir folder;
        state.reason = probe.testEncode(testEncodeArguments(
            QString::fromUtf16(def.args), folder.filePath(QStringLiteral("test.mp4"))));
        if (!state.reason.isEmpty()) {
            state.reason = QStringLiteral("the test encode failed: ") + state.reason;
            return state;
        }
    }
    state.available = true;
    return state;
}

QString fingerprintOf(const EncoderProbe &probe)
{
    return graphicsDriverFingerprint() + QStringLiteral("\nconverter ") + probe.converterIdentity;
}

// The remembered states when they were found with this fingerprint for every preset as it is now
// (a newer version may have changed a preset's words).
QList<EncoderPresetState> rememberedStates(const QString &cacheFile, const QString &fingerprint)
{
    QFile file(cacheFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    if (root.value(QStringLiteral("fingerprint")).toString() != fingerprint)
        return {};
    QList<EncoderPresetState> states;
    const QJsonArray presets = root.value(QStringLiteral("presets")).toArray();
    for (const EncoderPresetDef *def = kEncoderPresetDefs; def->name; ++def) {
        const QString name = QString::fromUtf16(def->name);
        bool found = false;
        for (const QJsonValue &value : presets) {
            const QJsonObject preset = value.toObject();
            if (preset.value(QStringLiteral("name")).toString() != name ||
                preset.value(QStringLiteral("arguments")).toString() !=
                    QString::fromUtf16(def->args))
                continue;
            states.append({name, preset.value(QStringLiteral("available")).toBool(),
                           preset.value(QStringLiteral("reason")).toString()});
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
    QJsonArray presets;
    for (const EncoderPresetState &state : states) {
        const EncoderPresetDef *def = findEncoderPreset(state.name);
        presets.append(QJsonObject{
            {QStringLiteral("name"), state.name},
            {QStringLiteral("arguments"), def ? QString::fromUtf16(def->args) : QString()},
            {QStringLiteral("available"), state.available},
            {QStringLiteral("reason"), state.reason}});
    }
    QDir().mkpath(QFileInfo(cacheFile).path());
    QSaveFile file(cacheFile);
    if (!file.open(QIODevice::WriteOnly))
        return; // not remembered: the next start checks again
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("fingerprint"), fingerprint},
                                         {QStringLiteral("presets"), presets}})
                   .toJson());
    file.commit();
}

QString runTestEncode(const QString &converterPath, const QStringList &arguments)
{
    ChildProcess converter;
    if (!converter.start(converterPath, arguments))
        return QStringLiteral("the converter %1 could not be started").arg(converterPath);
    QByteArray output;
    QElapsedTimer elapsed;
    elapsed.start();
    while (!converter.hasExited()) {
        if (elapsed.elapsed() > kTestEncodeTimeoutMs) {
            converter.killGroup();
            return QStringLiteral("it did not end within %1 s").arg(kTestEncodeTimeoutMs / 1000);
        }
        converter.waitForOutputOrExit(300);
        output += converter.readAvailable(kReadChunk);
    }
    for (QByteArray chunk; !(chunk = converter.readAvailable(kReadChunk)).isEmpty();)
        output += chunk;
    if (converter.exitCode() == 0)
        return QString();
    const QString cause = failureFromOutput(output).cause;
    return cause.isEmpty()
               ? QStringLiteral("the converter ended with status %1").arg(converter.exitCode())
               : cause;
}

} // namespace

EncoderProbe converterProbe(const QString &converterPath)
{
    const QFileInfo converter(converterPath);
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
    const QString fingerprint = fingerprintOf(probe);
    QList<EncoderPresetState> states = rememberedStates(cacheFile, fingerprint);
    if (!states.isEmpty())
        return states;
    for (const EncoderPresetDef *def = kEncoderPresetDefs; def->name; ++def)
        states.append(checkedState(*def, probe));
    remember(cacheFile, fingerprint, states);
    return states;
}

QString encoderStatesFile()
{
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
            return state.available ? QString() : state.reason;
    }
    return QString();
}

QStringList availableEncoderPresets(const QString &converterPath)
{
    return availableEncoderPresets(
        encoderPresetStates(converterProbe(converterPath), encoderStatesFile()));
}
