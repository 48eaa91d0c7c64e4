#include "CommandLine.h"

#include "ConvertEng.h"
#include "EncoderAvailability.h"
#include "EncoderPresets.h"
#include "PresetCatalogue.h"

#include <QCoreApplication>

namespace {

constexpr int kLineWidth = 96;

// The text in lines of at most kLineWidth columns, each indented by four.
void printIndented(Console &console, const QString &text)
{
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && 4 + line.size() + 1 + word.size() > kLineWidth) {
            console.out << "    " << line << "\n";
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        console.out << "    " << line << "\n";
}

} // namespace

int runPresets(const QStringList &arguments, Console &console)
{
    if (!arguments.isEmpty())
        return console.fail(
            kExitBadArguments,
            QCoreApplication::translate("PresetsCommand", "presets takes no arguments, got \"%1\"")
                .arg(arguments.first()));
    const QList<EncoderPresetState> states =
        encoderPresetStates(converterProbe(ConvertEng::makeConverterPath()), encoderStatesFile());
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    AddEncoderPresets(catalogue, availableEncoderPresets(states));
    for (int category = 0; category < catalogue.size(); ++category) {
        console.out << GetCategoryName(catalogue, category);
        if (category == kDefaultCategory)
            console.out << QCoreApplication::translate("PresetsCommand",
                                                       " (the window's category)");
        if (category == kRecommendedCategory)
            console.out << QCoreApplication::translate(
                "PresetsCommand", " (in the window too; the first is convert's default)");
        console.out << "\n";
        for (int preset = 0; preset < catalogue.at(category).presets.size(); ++preset) {
            const QString name = GetPresetName(catalogue, category, preset);
            console.out << "  " << name << "  [." << GetPresetExtension(catalogue, category, preset)
                        << "]\n";
            const QString description = encoderPresetDescription(name);
            if (!description.isEmpty())
                printIndented(console, description);
        }
    }
    bool headed = false;
    for (const EncoderPresetState &state : states) {
        if (state.available)
            continue;
        if (!headed)
            console.out << QCoreApplication::translate("PresetsCommand",
                                                       "Unavailable on this machine")
                        << "\n";
        headed = true;
        console.out
            << "  " << state.name << "  "
            << QCoreApplication::translate("PresetsCommand", "[unavailable: %1]").arg(state.shownReason())
            << "\n";
    }
    return kExitOk;
}
