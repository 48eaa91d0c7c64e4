/*
 * Turns the convert command line into finished conversions: the arguments fill a ConvertOptions,
 * commonEntry makes from it the settings shared by the titles, and planSource reads each source
 * into a plan of entries copied from them. Parsing judges only the text and which options go
 * together; what needs a disc or the presets is checked by the later two. A failure in any of
 * these steps ends the command with its exit status before converting starts. One plain source
 * runs as a plan of its own, while several sources, or one copied first, form a queue.
 */
#include "ConvertOptions.h"

#include "ConversionSession.h"
#include "ConvertEng.h"
#include "ConvertPlan.h"
#include "DiscEjector.h"
#include "DvdStructureReader.h"
#include "EncoderAvailability.h"
#include "EncoderPresets.h"
#include "JobsOption.h"
#include "JsonEvents.h"
#include "LanguageCodes.h"
#include "NamingOptions.h"
#include "QueueRun.h"
#include "TitleArguments.h"
#include "TitleList.h"
#include "TitlePartOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

// The options that take a value, with what the value is (translated where it is shown).
const QHash<QString, QString> kValueOptions = {
    {QStringLiteral("--title"), QT_TRANSLATE_NOOP("ConvertCommand", "a title number")},
    {QStringLiteral("--preset"), QT_TRANSLATE_NOOP("ConvertCommand", "a preset name")},
    {QStringLiteral("--audio"), QT_TRANSLATE_NOOP("ConvertCommand", "a language code or all")},
    {QStringLiteral("--subtitles"),
     QT_TRANSLATE_NOOP("ConvertCommand",
                       "none, burn:LANG, text:LANG, text:all, keep or forced:LANG")},
    {QStringLiteral("--deinterlace"), QT_TRANSLATE_NOOP("ConvertCommand", "auto or off")},
    {QStringLiteral("--crop"), QT_TRANSLATE_NOOP("ConvertCommand", "auto or off")},
    {QStringLiteral("-o"), QT_TRANSLATE_NOOP("ConvertCommand", "a folder")},
    {QStringLiteral("--output"), QT_TRANSLATE_NOOP("ConvertCommand", "a folder")},
    {QStringLiteral("--jobs"), QT_TRANSLATE_NOOP("ConvertCommand", "a number of titles or auto")},
    {QStringLiteral("--angle"), QT_TRANSLATE_NOOP("ConvertCommand", "an angle number")},
    {QStringLiteral("--chapters"),
     QT_TRANSLATE_NOOP("ConvertCommand", "a chapter or a range of chapters")},
};

// Two or three ASCII letters in either case: "en" and "FRA" pass, "e", "engl" and "e1" do not.
// "all" has the same shape and passes too, so a caller that gives it another meaning has to test
// for it by name.
bool isLanguageCode(const QString &text)
{
    static const QRegularExpression code(QStringLiteral("^[A-Za-z]{2,3}$"));
    return code.match(text).hasMatch();
}

// Takes in the value of one option; returns the reason it is wrong, "" when it is fine.
QString takeValue(const QString &option, const QString &value, ConvertOptions &options)
{
    if (option == QLatin1String("--title")) {
        return addTitleList(value, options.titles);
    } else if (option == QLatin1String("--preset")) {
        options.preset = value;
    } else if (option == QLatin1String("--audio")) {
        // The empty value of "--audio=" is refused here as well, so after parsing an empty
        // options.audio means that the option was not given.
        if (value != QLatin1String("all") && !isLanguageCode(value))
            return QCoreApplication::translate(
                       "ConvertCommand", "convert: --audio takes a language code (en, fra, ...) or "
                                         "all, got \"%1\"")
                .arg(value);
        options.audio = value;
    } else if (option == QLatin1String("--subtitles")) {
        // "burn:en" splits into "burn" and "en"; "keep" has no colon, so its language is empty.
        const QString kind = value.section(QLatin1Char(':'), 0, 0);
        const QString language = value.section(QLatin1Char(':'), 1);
        const bool languageGiven = value.contains(QLatin1Char(':')) && isLanguageCode(language);
        // forced:LANG is the Text mode with this flag on. The flag is assigned for every
        // --subtitles, not just switched on, so "forced:en" followed by "text:fr" leaves it off.
        options.forcedOnly = kind == QLatin1String("forced");
        // The order of the tests matters for "all", which looks like a language code: text:all is
        // taken by its own test first, and the Text test shuts the word out by name, so that
        // forced:all ends in the error.
        if (value == QLatin1String("none"))
            options.subtitles = SubtitleMode::None;
        else if (value == QLatin1String("keep"))
            options.subtitles = SubtitleMode::Keep;
        else if (value == QLatin1String("text:all"))
            options.subtitles = SubtitleMode::TextAll;
        else if (kind == QLatin1String("burn") && languageGiven)
            options.subtitles = SubtitleMode::Burn;
        else if ((kind == QLatin1String("text") || options.forcedOnly) && languageGiven &&
                 language != QLatin1String("all"))
            options.subtitles = SubtitleMode::Text;
        else
            return QCoreApplication::translate(
                       "ConvertCommand", "convert: --subtitles takes none, burn:LANG, text:LANG, "
                                         "text:all, keep or forced:LANG, got \"%1\"")
                .arg(value);
        // Reached for accepted values only. The text modes use this field too, whatever its name
        // says: it is empty after none and keep, and "all" after text:all, where choicesFor does
        // not look it up.
        options.burnLanguage = language;
    } else if (option == QLatin1String("--deinterlace")) {
        if (value != QLatin1String("auto") && value != QLatin1String("off"))
            return QCoreApplication::translate(
                       "ConvertCommand", "convert: --deinterlace takes auto or off, got \"%1\"")
                .arg(value);
        options.deinterlace = value;
    } else if (option == QLatin1String("--crop")) {
        if (value != QLatin1String("auto") && value != QLatin1String("off"))
            return QCoreApplication::translate("ConvertCommand",
                                               "convert: --crop takes auto or off, got \"%1\"")
                .arg(value);
        options.crop = value;
    } else if (option == QLatin1String("--jobs")) {
        // The parser called here reports through wrong. That is returned as it stands, since an
        // empty string is also this function's answer for a good value; --angle and --chapters
        // work the same way.
        QString wrong;
        options.titlesAtOnce = titlesAtOnceOption(value, QStringLiteral("convert"), &wrong);
        return wrong;
    } else if (option == QLatin1String("--angle")) {
        QString wrong;
        options.angle = angleOption(value, &wrong);
        return wrong;
    } else if (option == QLatin1String("--chapters")) {
        QString wrong;
        options.chapters = chaptersOption(value, &wrong);
        return wrong;
    } else {
        // Meant for -o and --output, the names in kValueOptions without a branch above. A name
        // added to that table but not given a branch would land here and change the output folder
        // without any error.
        options.outputFolder = value;
    }
    return QString();
}

} // namespace

// Walks the arguments once, then checks the combinations, which can be judged only when everything
// is known, so the order in which options are given does not matter to those checks. The first
// mistake is returned, and options may be partly filled by then: use it only when the result is
// empty.
QString parseConvertArguments(const QStringList &arguments, ConvertOptions &options,
                              bool sourcesWanted)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The part before the first "=" is only for the lookup in the table: "--audio=en" gives
        // "--audio". The branches further down compare the whole argument, so a source named "a=b"
        // keeps its full name.
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (QString wrong; takeNamingOption(arguments, i, options.naming, &wrong)) {
            if (!wrong.isEmpty())
                return wrong;
        } else if (kValueOptions.contains(option)) {
            // The option is shorter than the argument only when an "=" follows it. For
            // "--audio=en" that is 7 against 10 characters, and the value starts at 7 + 1.
            // "--preset=" counts as inline with an empty value, so it does not take the next
            // argument.
            const bool inline_ = option.size() < argument.size();
            // Must come before the ++i below, which would otherwise read past the end of the list.
            // The table holds the untranslated text, only marked for translation there, so it is
            // translated here, when it is shown.
            if (!inline_ && i + 1 >= arguments.size())
                return QCoreApplication::translate("ConvertCommand", "convert: %1 needs %2")
                    .arg(option, QCoreApplication::translate(
                                     "ConvertCommand", kValueOptions[option].toUtf8().constData()));
            const QString wrong = takeValue(
                option, inline_ ? argument.mid(option.size() + 1) : arguments.at(++i), options);
            if (!wrong.isEmpty())
                return wrong;
        } else if (argument == QLatin1String("--main")) {
            options.main = true;
        } else if (argument == QLatin1String("--all-titles")) {
            options.allTitles = true;
        } else if (argument == QLatin1String("--files")) {
            options.files = true;
        } else if (argument == QLatin1String("--srt")) {
            options.srt = true;
        } else if (argument == QLatin1String("--overwrite")) {
            options.overwrite = true;
        } else if (argument == QLatin1String("--no-overwrite")) {
            options.noOverwrite = true;
        } else if (argument == QLatin1String("--copy-first")) {
            options.copyFirst = true;
        } else if (argument == QLatin1String("--eject")) {
            options.eject = true;
        } else if (argument == QLatin1String("--json")) {
            options.json = true;
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // Switches are matched whole, so "--main=yes" ends here too. A lone "-" does not: it
            // is one character long and is taken as a source.
            return QCoreApplication::translate("ConvertCommand", "convert: unknown option \"%1\"")
                .arg(argument);
        } else {
            options.sources << argument;
        }
    }
    // Asked only after the walk, since a source may stand anywhere among the options.
    if (options.sources.isEmpty() && sourcesWanted)
        return QCoreApplication::translate(
            "ConvertCommand", "convert: SOURCE is missing (a DVD folder, an ISO image or a drive)");
    // Each way of choosing counts as 0 or 1: "--title 2 --main" adds up to 2 and is refused, while
    // none at all is fine and leaves the choice to pickTitles.
    if (int(!options.titles.isEmpty()) + int(options.main) + int(options.allTitles) > 1)
        return QCoreApplication::translate(
            "ConvertCommand", "convert: choose the titles with one of --title, --main and "
                              "--all-titles");
    // Only values that differ from the defaults can be seen here. "--subtitles none" equals the
    // default, so it is accepted beside --files.
    const bool titleChoices = !options.titles.isEmpty() || options.main || options.allTitles ||
                              !options.audio.isEmpty() || options.subtitles != SubtitleMode::None;
    if (options.files && titleChoices)
        return QCoreApplication::translate(
            "ConvertCommand", "convert: --files converts every title file with all its tracks; "
                              "--title, --main, --all-titles, --audio and --subtitles are for DVD "
                              "titles");
    if (options.files && (options.angle != 1 || !options.chapters.isWhole()))
        return QCoreApplication::translate("ConvertCommand",
                                           "convert: --angle and --chapters are for DVD titles; "
                                           "--files converts whole title files");
    // The naming options are checked among themselves first, so a mistake in them is reported even
    // when --files would rule them out anyway.
    if (const QString naming = namingOptionsProblem(options.naming); !naming.isEmpty())
        return naming;
    if (options.files && options.naming.isGiven())
        return QCoreApplication::translate(
            "ConvertCommand", "convert: --film, --series, --name and --cover are for DVD titles; "
                              "--files keeps the title files' names");
    if (options.overwrite && options.noOverwrite)
        return QCoreApplication::translate(
            "ConvertCommand", "convert: --overwrite and --no-overwrite exclude each other");
    if (options.files && options.copyFirst)
        return QCoreApplication::translate(
            "ConvertCommand", "convert: --copy-first reads DVD titles; --files converts the title "
                              "files where they are");
    // Together with the check above this keeps --eject away from --files: without --copy-first it
    // fails here, and with it the previous check has already failed.
    if (options.eject && !options.copyFirst)
        return QCoreApplication::translate(
            "ConvertCommand", "convert: --eject ejects the disc once its titles are read: it goes "
                              "with --copy-first");
    // forced:LANG passes because it is stored as SubtitleMode::Text.
    if (options.srt && options.subtitles != SubtitleMode::Text &&
        options.subtitles != SubtitleMode::TextAll)
        return QCoreApplication::translate(
            "ConvertCommand", "convert: --srt writes text subtitles: it goes with --subtitles "
                              "text:LANG, text:all or forced:LANG");
    return QString();
}

namespace {

// The disc's titles that the options pick, as indexes; the reason when one is not on the disc.
QList<qsizetype> pickTitles(const DvdDisc &disc, const ConvertOptions &options, QString *wrong)
{
    // Holds positions in disc.titles, not title numbers. The choices below are tested in turn, and
    // parseConvertArguments has made sure that at most one of them is set.
    QList<qsizetype> picked;
    if (options.allTitles) {
        for (qsizetype i = 0; i < disc.titles.size(); ++i) {
            if (!disc.isMinorTitle(i))
                picked << i;
        }
        return picked;
    }
    if (options.main)
        return {disc.mainTitleIndex()};
    // Without a choice the disc's own selection is taken, the same one that discToJson marks as
    // "selected".
    if (options.titles.isEmpty())
        return disc.selectedTitleIndexes();
    // The result follows the order of options.titles, not the order of the disc.
    for (int number : options.titles) {
        const auto found =
            std::find_if(disc.titles.begin(), disc.titles.end(),
                         [number](const DvdTitle &title) { return title.number == number; });
        // A title that could not be read is kept in a separate list. It is looked up before found
        // is judged, so that the user learns the cause instead of being told that the disc has no
        // such title.
        const auto unreadable = std::find_if(
            disc.unreadableTitles.begin(), disc.unreadableTitles.end(),
            [number](const DvdUnreadableTitle &title) { return title.number == number; });
        if (unreadable != disc.unreadableTitles.end()) {
            *wrong = QCoreApplication::translate("ConvertCommand",
                                                 "convert: title %1 cannot be converted: %2")
                         .arg(number)
                         .arg(unreadable->cause);
            // The caller tells failure by wrong, not by the empty list, so wrong has to be filled
            // before this return.
            return {};
        }
        if (found == disc.titles.end()) {
            *wrong =
                QCoreApplication::translate(
                    "ConvertCommand", "convert: the disc has no title %1 (orvex-dvd2mp4 list --all "
                                      "lists its titles)")
                    .arg(number);
            return {};
        }
        // The distance from the start of the list turns the iterator into the index.
        picked << found - disc.titles.begin();
    }
    return picked;
}

// What the options ask of one title; a language that the title lacks is said on err.
TitleChoices choicesFor(const DvdTitle &title, const ConvertOptions &options, Console &console)
{
    TitleChoices choices;
    // "all" is handled before defaultAudioTracks, which is given a language or an empty string,
    // never this word.
    if (options.audio == QLatin1String("all")) {
        for (qsizetype i = 0; i < title.audio.size(); ++i)
            choices.audioTracks << int(i);
    } else {
        // The list can be empty, so that is tested before first() is called. The message appears
        // only when a language was asked for and the first track picked is in another one: the
        // title is still converted, just not as asked.
        choices.audioTracks = defaultAudioTracks(title, options.audio);
        if (!options.audio.isEmpty() && !choices.audioTracks.isEmpty() &&
            !isLanguage(title.audio.at(choices.audioTracks.first()).language, options.audio))
            console.err << QCoreApplication::translate(
                               "ConvertCommand",
                               "orvex-dvd2mp4: title %1 has no audio in \"%2\"; it "
                               "keeps its first track\n")
                               .arg(title.number)
                               .arg(options.audio);
    }
    choices.angle = options.angle;
    choices.chapters = options.chapters;
    choices.subtitles = options.subtitles;
    choices.forcedOnly = options.forcedOnly;
    choices.sidecarSrt = options.srt;
    // Only these two modes need one track in a given language. TextAll and Keep pass through with
    // the mode copied above.
    if (options.subtitles == SubtitleMode::Burn || options.subtitles == SubtitleMode::Text) {
        choices.burnTrack = subtitleTrackIn(title, options.burnLanguage);
        if (choices.burnTrack < 0) {
            // A title without the wanted subtitles is converted without them instead of failing,
            // so one such title does not stop the others. The copied mode is lowered for this
            // title alone; options stays as it was for the next.
            choices.subtitles = SubtitleMode::None;
            console.err << QCoreApplication::translate(
                               "ConvertCommand",
                               "orvex-dvd2mp4: title %1 has no subtitles in \"%2\"; "
                               "none are converted\n")
                               .arg(title.number)
                               .arg(options.burnLanguage);
        }
    }
    return choices;
}

} // namespace

// entry is a copy that serves as a template: the loops overwrite its file, or its title and
// choices, and append it again each time, so the preset, deinterlacing and crop stay those of
// commonEntry. planned is written only on success.
int planSource(const QString &source, const ConvertOptions &options, JournalEntry entry,
               Console &console, RunJournal *planned)
{
    QString wrong;
    RunJournal plan;
    plan.titlesView = !options.files;
    // Made absolute now, because the plan goes into a journal and a relative path would depend on
    // the folder of whoever reads it later. Run from /videos, the default "." becomes "/videos".
    plan.outputFolder = QDir::cleanPath(QFileInfo(options.outputFolder).absoluteFilePath());
    DvdDisc disc;
    if (options.files) {
        // findTitleFiles fills wrong whenever it returns nothing, so the failure has a reason to
        // print.
        const QStringList files = findTitleFiles(source, &wrong);
        if (files.isEmpty())
            return console.fail(kExitSourceUnreadable, wrong);
        plan.sourcePath = QFileInfo(source).absoluteFilePath();
        plan.label = QFileInfo(source).fileName();
        for (const QString &file : files) {
            entry.file = file;
            plan.entries << entry;
        }
    } else {
        const DvdReadResult read =
            LibDvdStructureReader().read(QFileInfo(source).absoluteFilePath());
        if (!read.ok())
            return console.fail(kExitSourceUnreadable, read.error);
        if (read.disc.titles.isEmpty())
            return console.fail(
                kExitSourceUnreadable,
                QCoreApplication::translate("ConvertCommand", "\"%1\" has no titles").arg(source));
        disc = read.disc;
        // The path and label come from the disc as it was read, not from the argument. The
        // fingerprint and naming are set in this branch only; title files leave them at their
        // defaults.
        plan.sourcePath = disc.source;
        plan.label = disc.label;
        plan.fingerprint = disc.fingerprint;
        // Worked out for each source, since the names depend on the disc as well as on the
        // options.
        plan.naming = namingFor(options.naming, disc);
        const QList<qsizetype> picked = pickTitles(disc, options, &wrong);
        if (!wrong.isEmpty())
            return console.fail(kExitBadArguments, wrong);
        for (qsizetype index : picked) {
            entry.title = disc.titles.at(index).number;
            entry.choices = choicesFor(disc.titles.at(index), options, console);
            // This can be judged only now that the title is known; parsing saw nothing but the
            // numbers. One title that does not fit refuses the whole source, even if earlier
            // titles were already added.
            if (const QString part = titlePartProblem(disc.titles.at(index), entry.choices);
                !part.isEmpty())
                return console.fail(kExitBadArguments, part);
            plan.entries << entry;
        }
    }
    *planned = plan;
    return kExitOk;
}

// Called once per run, before a source is read, so a wrong preset name fails without waiting for a
// disc. Only the settings shared by all titles are set; planSource adds the rest.
int commonEntry(const ConvertOptions &options, Console &console, JournalEntry *common)
{
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    const QString presetName = options.preset.isEmpty()
                                   ? GetPresetName(catalogue, kRecommendedCategory, 0)
                                   : options.preset;
    Preset preset;
    if (!ConversionSession::findPreset(presetName, &preset))
        return console.fail(
            kExitBadArguments,
            QCoreApplication::translate("ConvertCommand",
                                        "convert: there is no preset \"%1\" (orvex-dvd2mp4 "
                                        "presets lists them)")
                .arg(presetName));
    // Only presets that findEncoderPreset knows depend on the machine, so the converter is probed
    // for these alone. An empty reason means that the preset can run.
    if (findEncoderPreset(preset.name)) {
        const QString unavailable =
            unavailableReason(encoderPresetStates(converterProbe(ConvertEng::makeConverterPath()),
                                                  encoderStatesFile()),
                              preset.name);
        if (!unavailable.isEmpty())
            return console.fail(
                kExitBadArguments,
                QCoreApplication::translate("ConvertCommand",
                                            "convert: the preset \"%1\" does not run on this "
                                            "machine: %2")
                    .arg(preset.name, unavailable));
    }

    common->preset = preset.name;
    // Deinterlacing is on unless switched off: both "auto" and an option not given leave it on.
    common->deinterlace = options.deinterlace != QLatin1String("off");
    // Crop has three cases: not given, it is on just for a recommended preset; "auto" turns it on
    // and "off" turns it off for any preset.
    common->crop = options.crop.isEmpty() ? IsRecommendedPreset(catalogue, preset.name)
                                          : options.crop == QLatin1String("auto");
    return kExitOk;
}

namespace {

int convertWith(const ConvertOptions &options, Console &console,
                const QList<RunFollower *> &followers)
{
    JournalEntry common;
    const int set = commonEntry(options, console, &common);
    if (set != kExitOk)
        return set;
    // With neither option the user is asked; parsing has already refused both together.
    const OverwritePolicy overwrite = options.overwrite     ? OverwritePolicy::Replace
                                      : options.noOverwrite ? OverwritePolicy::Keep
                                                            : OverwritePolicy::Ask;
    // The direct way keeps the journal of a run. Anything that has to be copied first needs the
    // queue, even when it is a single source.
    if (options.sources.size() == 1 && !options.copyFirst && !options.eject) {
        RunJournal plan;
        const int status = planSource(options.sources.first(), options, common, console, &plan);
        if (status != kExitOk)
            return status;
        plan.overwrite = overwrite;
        return convertPlan(plan, RunJournalFile::forNewRun(), console, false, followers,
                           options.titlesAtOnce);
    }
    // Several sources, or one read first: a queue, its sources read before any converts, so
    // that a mistake in the arguments shows at once.
    ConversionQueue queue;
    // A source that fails returns at once, and the queue built so far is dropped with nothing
    // converted.
    for (const QString &source : std::as_const(options.sources)) {
        QueueEntry entry;
        const int status = planSource(source, options, common, console, &entry.run);
        if (status != kExitOk)
            return status;
        entry.run.overwrite = overwrite;
        entry.copyFirst = options.copyFirst;
        queue.add(entry);
    }
    // Lives until convertOnConsole returns, which is given its address only with --eject; a null
    // pointer stands for no ejecting.
    DriveEjector ejector;
    return convertOnConsole(queue, {std::nullopt, QueueJournalFile::forNewQueue()},
                            options.eject ? &ejector : nullptr, console, followers,
                            options.titlesAtOnce);
}

} // namespace

// Wrong arguments return before the events are set up, so with --json they give a message and an
// exit status but no JSON lines.
int runConvert(const QStringList &arguments, Console &console)
{
    ConvertOptions options;
    const QString wrong = parseConvertArguments(arguments, options);
    if (!wrong.isEmpty())
        return console.fail(kExitBadArguments, wrong);
    if (!options.json)
        return convertWith(options, console, {});
    // Standard output holds the events alone; what the console says goes to standard error.
    Console messages{console.err, console.err};
    JsonEvents json(jsonLines(console.out));
    json.commandStarted(QStringLiteral("convert"));
    const int status = convertWith(options, messages, {&json});
    // Sent whatever convertWith returned, so a bad preset or an unreadable source also closes the
    // events with its status.
    json.commandEnded(status);
    return status;
}
