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

// "MPEG-4", the only category the main window offers.
constexpr int kDefaultCategory = 10;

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

// Appends one category per row of kCategoryDefs (or of defs) that has a preset run.
void BuildPresetCatalogue(PresetCatalogue &catalogue);
void BuildPresetCatalogue(PresetCatalogue &catalogue, const CategoryDef *defs);

// Each lookup gives an empty string when an index is out of range.
QString GetCategoryName(const PresetCatalogue &catalogue, int category);
QString GetPresetName(const PresetCatalogue &catalogue, int category, int preset);
QString GetPresetArgs(const PresetCatalogue &catalogue, int category, int preset);
QString GetPresetExtension(const PresetCatalogue &catalogue, int category, int preset);
