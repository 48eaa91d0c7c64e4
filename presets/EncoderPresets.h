#pragma once

#include "PresetCatalogue.h"

#include <QStringList>

// Where a preset's video encoder runs.
enum class EncoderDevice
{
    Processor,
    Vaapi, // the graphics driver's VA-API on the first render node
    Nvenc, // an NVIDIA card's encoder
    Qsv,   // Intel Quick Sync
};

// A Recommended preset that only some machines can run: it is offered where its encoder works.
// A run of rows ends with a row whose name is null.
struct EncoderPresetDef
{
    const char16_t *name;
    const char16_t *args;
    const char16_t *encoder; // the converter's video encoder that the preset needs
    EncoderDevice device;
    // What a user should know before choosing it, untranslated (encoderPresetDescription gives
    // it in the user's language); may be null.
    const char *description;
};

// "AV1 - smallest file" and the H.264 and H.265 presets of VAAPI, NVENC and QSV.
extern const EncoderPresetDef kEncoderPresetDefs[];

// The presets of kEncoderPresetDefs whose names are in available, added to the Recommended
// category in the table's order.
void AddEncoderPresets(PresetCatalogue &catalogue, const QStringList &available);

// The row of kEncoderPresetDefs of that name (in any case); null when none is.
const EncoderPresetDef *findEncoderPreset(const QString &name);

// The description of the encoder preset of that name (in any case) in the user's language; ""
// where it has none or is none of them.
QString encoderPresetDescription(const QString &name);

// How many conversions with these converter arguments may run at once: consumer NVIDIA cards
// open only a few encoder sessions; 0 when nothing limits them.
int concurrentEncoderSessions(const QString &arguments);
