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
        console.out << GetCategoryName(catalogue, category)
                    << (category == kDefaultCategory ? " (the window's category)" : "") << "\n";
        for (int preset = 0; preset < catalogue.at(category).presets.size(); ++preset)
            console.out << "  " << GetPresetName(catalogue, category, preset) << "  [."
                        << GetPresetExtension(catalogue, category, preset) << "]\n";
    }
    return kExitOk;
}
