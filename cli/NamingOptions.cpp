/*
 * Reads convert's naming options and joins them with what a disc's label suggests into a
 * LibraryNaming. takeNamingOption handles one option per call and stores it in NamingOptions.
 * namingOptionsProblem belongs after the last of them, because options may come in any order and
 * can only be judged together. namingFor then fills the gaps from the label of the disc at hand.
 */
#include "NamingOptions.h"

#include "LabelSuggestion.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The option's value, inline ("--year=2003") or as the next argument; false when it is missing.
bool valueOf(const QStringList &arguments, qsizetype &i, const QString &option, QString *value)
{
    const QString &argument = arguments.at(i);
    // The option is the part before the first "=", so a longer argument has an inline value. For
    // "--year=2003" the option has 6 characters and the value starts at 7. "--name=" gives an
    // empty value, which is not the same as a missing one.
    if (argument.size() > option.size()) {
        *value = argument.mid(option.size() + 1);
        return true;
    }
    // Leaves i alone when no argument follows; otherwise i ends on the value, so the caller's next
    // step passes over it.
    if (i + 1 >= arguments.size())
        return false;
    *value = arguments.at(++i);
    return true;
}

// The number is written even when the text is refused (0 for text that is no number), so it counts
// only after true.
bool numberIn(const QString &text, int lowest, int highest, int *number)
{
    bool isNumber = false;
    *number = text.toInt(&isNumber);
    return isNumber && *number >= lowest && *number <= highest;
}

} // namespace

bool takeNamingOption(const QStringList &arguments, qsizetype &i, NamingOptions &options,
                      QString *wrong)
{
    // The two lists run in parallel: the index found in kOptions picks the description in kWhat,
    // so an option added to one needs its place in the other.
    static const QStringList kOptions = {
        QStringLiteral("--film"),   QStringLiteral("--series"),        QStringLiteral("--year"),
        QStringLiteral("--season"), QStringLiteral("--first-episode"), QStringLiteral("--name"),
        QStringLiteral("--cover")};
    // What each option's value is, translated where it is shown.
    static const char *const kWhat[] = {
        QT_TRANSLATE_NOOP("NamingOptions", "a film's name"),
        QT_TRANSLATE_NOOP("NamingOptions", "a series' name"),
        QT_TRANSLATE_NOOP("NamingOptions", "a year"),
        QT_TRANSLATE_NOOP("NamingOptions", "a season number"),
        QT_TRANSLATE_NOOP("NamingOptions", "an episode number"),
        QT_TRANSLATE_NOOP("NamingOptions", "a name template"),
        QT_TRANSLATE_NOOP("NamingOptions", "auto, none or a picture file")};
    // Only the first "=" splits, so "--name=a=b" is the option "--name" with the value "a=b".
    const QString option = arguments.at(i).section(QLatin1Char('='), 0, 0);
    const qsizetype known = kOptions.indexOf(option);
    if (known < 0)
        return false;
    QString value;
    if (!valueOf(arguments, i, option, &value)) {
        *wrong = QCoreApplication::translate("NamingOptions", "convert: %1 needs %2")
                     .arg(option, QCoreApplication::translate("NamingOptions", kWhat[known]));
        // True means that the option was recognised, not that it was good; the caller has to look
        // at wrong as well.
        return true;
    }
    if (option == QLatin1String("--film") || option == QLatin1String("--series")) {
        const auto layout = option == QLatin1String("--film") ? LibraryNaming::Layout::Film
                                                              : LibraryNaming::Layout::Series;
        // Repeating the same layout is allowed, and the later name replaces the earlier one.
        if (options.layoutGiven && options.layout != layout)
            *wrong = QCoreApplication::translate("NamingOptions",
                                                 "convert: --film and --series exclude each other");
        options.layout = layout;
        options.layoutGiven = true;
        options.name = value;
    } else if (option == QLatin1String("--year")) {
        if (!numberIn(value, 1880, 2200, &options.year))
            *wrong = QCoreApplication::translate(
                         "NamingOptions", "convert: --year takes a year such as 2003, got \"%1\"")
                         .arg(value);
        options.yearGiven = true;
    } else if (option == QLatin1String("--season")) {
        // Season 0 is a real value, which is why "not given" is -1 and not 0.
        if (!numberIn(value, 0, 999, &options.season))
            *wrong = QCoreApplication::translate(
                         "NamingOptions", "convert: --season takes a number from 0 (specials), got "
                                          "\"%1\"")
                         .arg(value);
    } else if (option == QLatin1String("--first-episode")) {
        if (!numberIn(value, 1, 9999, &options.firstEpisode))
            *wrong =
                QCoreApplication::translate(
                    "NamingOptions", "convert: --first-episode takes a number from 1, got \"%1\"")
                    .arg(value);
    } else if (option == QLatin1String("--cover")) {
        // The two words win over files of the same name; a picture called "auto" has to be given
        // as "./auto".
        const bool word = value == QLatin1String("auto") || value == QLatin1String("none");
        options.cover = word ? value : QFileInfo(value).absoluteFilePath();
        if (!word && !QFileInfo(value).isFile())
            *wrong =
                QCoreApplication::translate(
                    "NamingOptions", "convert: --cover takes auto, none or a picture file; \"%1\" "
                                     "is not a file")
                    .arg(value);
    } else {
        options.nameTemplate = value;
        const QString problem = nameTemplateProblem(value);
        if (!problem.isEmpty())
            *wrong = QStringLiteral("convert: --name: ") + problem;
    }
    return true;
}

// Returns the first conflict found. The season and episode tests rely on the defaults -1 and 0
// standing for "not given".
QString namingOptionsProblem(const NamingOptions &options)
{
    const bool series = options.layoutGiven && options.layout == LibraryNaming::Layout::Series;
    if (options.yearGiven && !options.layoutGiven)
        return QCoreApplication::translate("NamingOptions",
                                           "convert: --year goes with --film or --series");
    if ((options.season >= 0 || options.firstEpisode > 0) && !series)
        return QCoreApplication::translate(
            "NamingOptions", "convert: --season and --first-episode go with --series");
    if (series && options.season < 0)
        return QCoreApplication::translate("NamingOptions",
                                           "convert: --series needs --season N (0 for specials)");
    return QString();
}

LibraryNaming namingFor(const NamingOptions &options, const DvdDisc &disc)
{
    const LabelSuggestion label = suggestFromLabel(disc.label);
    LibraryNaming naming;
    naming.layout = options.layout;
    naming.name = options.name;
    // A label's year is used only for a film. For the other layouts 0 stays unless --year was
    // given.
    naming.year = options.yearGiven                               ? options.year
                  : options.layout == LibraryNaming::Layout::Film ? label.year
                                                                  : 0;
    // The option comes first, then the label, then 1: an option of 0 stays 0, while -1 with a
    // label's 3 gives 3.
    naming.season = options.season >= 0 ? options.season : label.season >= 0 ? label.season : 1;
    // Turns the 0 of an option not given into episode 1.
    naming.firstEpisode = qMax(1, options.firstEpisode);
    naming.disc = label.disc;
    naming.nameTemplate = options.nameTemplate;
    naming.cover = options.cover;
    return naming;
}
