#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Whether one preset of kEncoderPresetDefs runs on this machine, and if not, why.
struct EncoderPresetState
{
    QString name;
    bool available = false;
    // Why not, untranslated, with %1 for reasonDetail: "no render node %1", "the test encode
    // failed: %1" with the converter's error; "" if available.
    QString reasonText;
    QString reasonDetail;

    // In English, as encoders.json keeps it: "no render node /dev/dri/renderD128".
    QString reason() const;
    // In the user's language.
    QString shownReason() const;
};

// What the checks ask of the converter; tests fake it together with the system root.
struct EncoderProbe
{
    std::function<bool(const QString &encoder)> listsEncoder;
    // Encodes one second of test pictures with the arguments; the failure's cause, "" on success.
    std::function<QString(const QStringList &arguments)> testEncode;
    // Changes when the converter does: its file, size and date.
    QString converterIdentity;
};

// The probe that asks the converter at converterPath.
EncoderProbe converterProbe(const QString &converterPath);

// The arguments that encode one second of test pictures with the preset's words into output.
QStringList testEncodeArguments(const QString &presetArguments, const QString &output);

// Which encoder presets this machine runs: the converter must list the encoder, the device must be
// there, and a hardware preset's one-second test encode must succeed. The answers are kept in
// cacheFile and reused while the graphics drivers, the converter and the presets stay the same.
QList<EncoderPresetState> encoderPresetStates(const EncoderProbe &probe, const QString &cacheFile);

// Where the answers are kept: the application's data folder.
QString encoderStatesFile();

// The names of the presets that are available.
QStringList availableEncoderPresets(const QList<EncoderPresetState> &states);

// Why the preset of that name (in any case) does not run here, in the user's language; "" where
// it does or is none of the encoder presets.
QString unavailableReason(const QList<EncoderPresetState> &states, const QString &name);

// The names of the encoder presets the converter at converterPath runs on this machine, checked
// once and remembered in encoderStatesFile().
QStringList availableEncoderPresets(const QString &converterPath);
