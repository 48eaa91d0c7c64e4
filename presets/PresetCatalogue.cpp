/*
 * Turns the static preset tables into a catalogue of Qt strings and answers lookups by category
 * and preset index or by name. The indices are positions in the built list, so the order of
 * building gives kDefaultCategory and kRecommendedCategory their meaning. Lookups check their
 * indices first and give an empty result instead of failing.
 */
#include "PresetCatalogue.h"

#include "EncoderPresets.h"

namespace {

QString textOf(const char16_t *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// The pointer leads into the catalogue's own list and holds only until that list changes.
const Preset *findPreset(const PresetCatalogue &catalogue, int category, int preset)
{
    if (category < 0 || category >= catalogue.size())
        return nullptr;
    const QList<Preset> &presets = catalogue.at(category).presets;
    if (preset < 0 || preset >= presets.size())
        return nullptr;
    return &presets.at(preset);
}

} // namespace

// Expects an empty catalogue: the first table fills indices 0 to 21, so Recommended lands on 22. A
// second call would append everything again.
void BuildPresetCatalogue(PresetCatalogue &catalogue)
{
    BuildPresetCatalogue(catalogue, kCategoryDefs);
    BuildPresetCatalogue(catalogue, kRecommendedCategoryDefs);
}

void BuildPresetCatalogue(PresetCatalogue &catalogue, const CategoryDef *defs)
{
    for (const CategoryDef *categoryDef = defs; categoryDef->name; ++categoryDef) {
        // A skipped row takes no index, so the categories after it move up by one.
        if (!categoryDef->presets)
            continue;
        PresetCategory category{textOf(categoryDef->name), {}};
        for (const PresetDef *presetDef = categoryDef->presets; presetDef->name; ++presetDef) {
            const char16_t *extension = presetDef->extensionOverride ? presetDef->extensionOverride
                                                                     : categoryDef->extension;
            category.presets.append(
                {textOf(presetDef->name), textOf(presetDef->args), textOf(extension)});
        }
        catalogue.append(category);
    }
}

QString GetCategoryName(const PresetCatalogue &catalogue, int category)
{
    if (category < 0 || category >= catalogue.size())
        return QString();
    return catalogue.at(category).name;
}

QString GetPresetName(const PresetCatalogue &catalogue, int category, int preset)
{
    const Preset *found = findPreset(catalogue, category, preset);
    return found ? found->name : QString();
}

QString GetPresetArgs(const PresetCatalogue &catalogue, int category, int preset)
{
    const Preset *found = findPreset(catalogue, category, preset);
    return found ? found->args : QString();
}

QString GetPresetExtension(const PresetCatalogue &catalogue, int category, int preset)
{
    const Preset *found = findPreset(catalogue, category, preset);
    return found ? found->extension : QString();
}

bool IsRecommendedPreset(const PresetCatalogue &catalogue, const QString &name)
{
    // True for an encoder preset even where this machine does not offer it.
    if (findEncoderPreset(name))
        return true;
    // value() gives an empty category when the index is missing, so the loop simply does not run.
    for (const Preset &preset : catalogue.value(kRecommendedCategory).presets) {
        if (preset.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Compares the whole string exactly: one extra space or a changed number makes the arguments count
// as the user's own.
bool IsRecommendedArguments(const QString &arguments)
{
    for (const PresetDef *preset = kRecommendedCategoryDefs[0].presets; preset->name; ++preset) {
        if (arguments == QString::fromUtf16(preset->args))
            return true;
    }
    for (const EncoderPresetDef *preset = kEncoderPresetDefs; preset->name; ++preset) {
        if (arguments == QString::fromUtf16(preset->args))
            return true;
    }
    return false;
}

QList<Preset> OfferedPresets(const PresetCatalogue &catalogue, int category)
{
    if (category < 0 || category >= catalogue.size())
        return {};
    // A copy, so adding the Recommended presets below leaves the catalogue as it is. Positions
    // past the category's own presets are therefore valid in this list only, not in GetPresetName
    // and its like.
    QList<Preset> offered = catalogue.at(category).presets;
    if (category == kDefaultCategory)
        offered += catalogue.value(kRecommendedCategory).presets;
    return offered;
}
