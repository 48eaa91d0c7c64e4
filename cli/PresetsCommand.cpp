#include "CommandLine.h"

#include "PresetCatalogue.h"

int runPresets(const QStringList &arguments, Console &console)
{
    if (!arguments.isEmpty())
        return console.fail(
            kExitBadArguments,
            QStringLiteral("presets takes no arguments, got \"%1\"").arg(arguments.first()));
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    for (int category = 0; category < catalogue.size(); ++category) {
        console.out << GetCategoryName(catalogue, category);
        if (category == kDefaultCategory)
            console.out << " (the window's category)";
        if (category == kRecommendedCategory)
            console.out << " (in the window too; the first is convert's default)";
        console.out << "\n";
        for (int preset = 0; preset < catalogue.at(category).presets.size(); ++preset)
            console.out << "  " << GetPresetName(catalogue, category, preset) << "  [."
                        << GetPresetExtension(catalogue, category, preset) << "]\n";
    }
    return kExitOk;
}
