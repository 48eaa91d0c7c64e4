// Prints one line per Recommended preset that this machine runs, its encoder presets included:
// the name, a tab, its converter words in the installed converter's dialect.
// Usage: bench_presetwords CONVERTER

#include "ConverterDialect.h"
#include "EncoderAvailability.h"
#include "EncoderPresets.h"
#include "PresetCatalogue.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_presetwords CONVERTER\n");
        return 2;
    }
    const QString converter = QString::fromLocal8Bit(argv[1]);
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    AddEncoderPresets(catalogue, availableEncoderPresets(converter));
    for (const Preset &preset : catalogue.value(kRecommendedCategory).presets) {
        std::printf("%s\t%s\n", qUtf8Printable(preset.name),
                    qUtf8Printable(converterArgumentWords(converter, preset.args).join(' ')));
    }
    return 0;
}
