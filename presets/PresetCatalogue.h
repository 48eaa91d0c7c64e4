#pragma once

#include <QList>
#include <QString>

// One row of a category's preset table. A run of rows ends with a row whose name is null.
struct PresetDef
{
    const char16_t *name;
    const char16_t *args; // converter arguments, exactly as they go on the command line
    const char16_t *extensionOverride; // without a dot; null when the category's extension holds
};

// One row of the category table, which ends with a row whose name is null.
struct CategoryDef
{
    const char16_t *name;
    const PresetDef *presets;  // null: the row adds no category
    const char16_t *extension; // without a dot; may be null
};

// The 22 categories with their 101 presets.
extern const CategoryDef kCategoryDefs[];

// "Recommended", the category after them: presets for keeping a DVD as it looks.
extern const CategoryDef kRecommendedCategoryDefs[];

// "MPEG-4", the category the main window starts with.
constexpr int kDefaultCategory = 10;
constexpr int kRecommendedCategory = 22;

struct Preset
{
    QString name;
    QString args;
    QString extension; // resolved when the catalogue is built
};

struct PresetCategory
{
    QString name;
    QList<Preset> presets;
};

using PresetCatalogue = QList<PresetCategory>;

// Appends one category per row of kCategoryDefs and kRecommendedCategoryDefs (or of defs) that
// has a preset run.
void BuildPresetCatalogue(PresetCatalogue &catalogue);
void BuildPresetCatalogue(PresetCatalogue &catalogue, const CategoryDef *defs);

// Each lookup gives an empty string when an index is out of range.
QString GetCategoryName(const PresetCatalogue &catalogue, int category);
QString GetPresetName(const PresetCatalogue &catalogue, int category, int preset);
QString GetPresetArgs(const PresetCatalogue &catalogue, int category, int preset);
QString GetPresetExtension(const PresetCatalogue &catalogue, int category, int preset);

// The presets that the main window offers for a category: the category's own, and after those of
// the default category the Recommended ones.
QList<Preset> OfferedPresets(const PresetCatalogue &catalogue, int category);

// Whether the preset of that name (in any case) is one of the Recommended category, or one of the
// encoder presets that join it where the machine can run them.
bool IsRecommendedPreset(const PresetCatalogue &catalogue, const QString &name);
// Whether the converter arguments are those of a Recommended preset.
bool IsRecommendedArguments(const QString &arguments);
