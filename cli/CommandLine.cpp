#include "CommandLine.h"

#include "OrvexVersion.h"
#include "TerminalOutput.h"

#include <QCoreApplication>

#include <csignal>
#include <iterator>

namespace {

// The texts are laid out as the help shows them.
// clang-format off
const Command kCommands[] = {
    {"list", QT_TRANSLATE_NOOP("CommandLine", "list SOURCE [--all] [--files] [--json]"),
     QT_TRANSLATE_NOOP("CommandLine",
     "Lists the titles of a DVD: a DVD folder (the folder that holds VIDEO_TS, or VIDEO_TS\n"
     "itself), a DVD ISO image or an optical drive's device node such as /dev/sr0.\n"
     "  --all    also list titles under 10 seconds (menus, logos, stills)\n"
     "  --files  list the title files (VTS_xx_y.VOB) with the converter's probe of each,\n"
     "           for a DVD folder or a mounted disc's folder\n"
     "  --json   print JSON instead of a table, with the name suggested from the label"),
     runList},
    {"convert",
     QT_TRANSLATE_NOOP("CommandLine",
     "convert SOURCE... [--title N ... | --main | --all-titles] [--files] [--preset NAME]\n"
     "          [--audio LANG|all] [--subtitles none|burn:LANG|text:LANG|text:all|keep|\n"
     "          forced:LANG] [--srt] [--deinterlace auto|off] [--crop auto|off]\n"
     "          [-o DIR] [--overwrite|--no-overwrite] [--copy-first [--eject]] [--json]\n"
     "          [--jobs N|auto]\n"
     "          [--angle N] [--chapters A-B]\n"
     "          [--film NAME [--year YYYY] | --series NAME --season N [--first-episode K]]\n"
     "          [--name TEMPLATE] [--cover auto|none|FILE]"),
     QT_TRANSLATE_NOOP("CommandLine",
     "Converts titles of a DVD (folder, ISO image or drive) into one MP4 each, named\n"
     "\"<label> - Title NN.mp4\" (a series disc's episodes \"<label> - Episode NN.mp4\"),\n"
     "with the title's chapters, as the window converts them. Without a title option it\n"
     "converts what list marks * and +: the main title, or a series disc's episodes.\n"
     "  --title N       convert title N; repeat it or give a list such as 2-5,7 (titles 2\n"
     "                  to 5 and 7) for several\n"
     "  --main          convert the main title: the one the disc plays by itself\n"
     "  --all-titles    convert every title of 10 seconds or more\n"
     "  --files         convert the title files (VTS_xx_y.VOB) of a DVD folder one by one,\n"
     "                  named after them, as the title-file view does\n"
     "  --angle N       convert angle N of each title (default: 1; list shows the angles)\n"
     "  --chapters A-B  convert chapters A to B of each title (A alone: chapter A), its\n"
     "                  chapter marks numbered from 1, named \"... - chapters A-B.mp4\"\n"
     "                  (\"... - chapter A.mp4\")\n"
     "  --preset NAME   a preset of orvex-dvd2mp4 presets (default: the first Recommended\n"
     "                  one, \"H.264 - looks like the DVD (recommended)\")\n"
     "  --audio LANG    the first audio track in that language (en, fra, ger, ...);\n"
     "                  all: every audio track; default: the title's first track\n"
     "  --subtitles     none (default); burn:LANG draws the first subtitle track in LANG\n"
     "                  into the picture; text:LANG reads it into a text track by OCR;\n"
     "                  text:all reads every subtitle track into text; keep: every\n"
     "                  subtitle track as pictures; forced:LANG only the forced\n"
     "                  subtitles of the track in LANG, as a text track shown by default\n"
     "  --srt           also write each text track beside the MP4 as\n"
     "                  \"<name>.<lang>.srt\" (forced ones \"<name>.<lang>.forced.srt\")\n"
     "  --deinterlace   auto (default): look at the pictures and make interlaced or\n"
     "                  telecined titles progressive; off: leave them as they are\n"
     "  --crop          auto: look for black bars all through the title and crop off those\n"
     "                  nearly all of it shows; off: keep them; default: auto with a\n"
     "                  Recommended preset, off with the others\n"
     "  -o DIR          the output folder, made if missing (default: the current folder)\n"
     "  --overwrite     replace existing output files; --no-overwrite keeps them; without\n"
     "                  either, the question is asked on a terminal and files are kept\n"
     "                  otherwise; a file that appears while its title converts is\n"
     "                  treated the same, and where it is kept the new file is numbered\n"
     "                  (\"Title 03 (2).mp4\")\n"
     "  --copy-first    read each title into a hidden copy in the output folder first,\n"
     "                  so that the source is free early; the copy goes once converted\n"
     "  --eject         with --copy-first, eject the disc once its titles are read\n"
     "  --json          print the run's events on standard output as JSON, one object a\n"
     "                  line (see the manual page); messages stay on standard error\n"
     "  --jobs N        convert N titles of a source side by side, each converter with\n"
     "                  its share of the processor; auto: one per four cores; default 1.\n"
     "                  A drive is read by one title at a time; names, journal, stop and\n"
     "                  resume are as one after another\n"
     "  --film NAME     name for a media library: \"NAME (YYYY)/NAME (YYYY).mp4\" for the\n"
     "                  main title, the other titles in \"NAME (YYYY)/extras/\"; an empty\n"
     "                  NAME takes the name list suggests from the disc's label\n"
     "  --year YYYY     the film's year (default: the label's, as in MY_FILM_2003)\n"
     "  --series NAME   name episodes \"NAME/Season NN/NAME SNNEMM.mp4\", numbered in the\n"
     "                  disc's episode order (or the titles' order)\n"
     "  --season N      the season of --series; 0 for specials\n"
     "  --first-episode K  the number of the disc's first episode (default: 1)\n"
     "  --name TEMPLATE  names from a template of the fields {label} {title} {name}\n"
     "                  {year} {show} {season} {episode}, a / making folders; names stay\n"
     "                  inside the output folder. Files are tagged with the title, year,\n"
     "                  show, season, episode and whether it is a film or a TV show\n"
     "  --cover         auto: a frame about a tenth into each title that is neither black\n"
     "                  nor a fade, embedded as the file's cover (the default with --film,\n"
     "                  --series or --name, which also write poster.jpg beside a film and\n"
     "                  folder.jpg in a season's folder, keeping one already there);\n"
     "                  none; or FILE, a picture of your own\n"
     "Several sources convert one after another with the same options, as one run.\n"
     "Shows a progress bar on a terminal and a line per tenth otherwise, then a line per\n"
     "title saying how it ended. Ctrl+C stops as the window's Stop does: what was\n"
     "converted of the current title is kept as a playable file. Exit status: 0 when\n"
     "every title was converted (or kept), 1 when one was not, 130 when stopped with\n"
     "Ctrl+C, 143 when stopped by SIGTERM.\n"
     "A journal of the run is kept in the data folder until the run ends or is stopped\n"
     "with Ctrl+C; after a kill, a crash, SIGTERM or a logout, resume takes the run up."),
     runConvert},
    {"resume",
     QT_TRANSLATE_NOOP("CommandLine",
                       "resume [--list] [N] [--no-overwrite] [--json] [--jobs N|auto]"),
     QT_TRANSLATE_NOOP("CommandLine",
     "Takes up a run of convert (or of the window) that was cut short by a crash, a kill,\n"
     "a logout or a power cut: the same source, choices and output folder; the titles not\n"
     "yet done are converted, the interrupted one afresh (replacing what was left of it).\n"
     "Existing files are treated as the run chose (replaced, kept, or asked about);\n"
     "--no-overwrite keeps them whatever it chose. The source must be readable again and\n"
     "hold the same disc. Each run keeps its own journal; runs still going are left alone.\n"
     "  N        the interrupted run numbered N by --list (default: the last one)\n"
     "  --list   show every interrupted run: the source, N of M titles done, the titles\n"
     "           to do\n"
     "  --json   print the run's events as JSON lines on standard output, as convert does\n"
     "  --jobs N the titles left converted N side by side, as convert --jobs does\n"
     "Exit status as for convert; 1 when there is nothing to resume, the source is missing\n"
     "or holds another disc, or the journal is damaged (it is then set aside, not lost)."),
     runResume},
    {"presets", QT_TRANSLATE_NOOP("CommandLine", "presets"),
     QT_TRANSLATE_NOOP("CommandLine", "Lists the output presets by category."), runPresets},
    {"watch",
     QT_TRANSLATE_NOOP("CommandLine",
     "watch [--drive DEV]... [--folder DIR]... [--again] [--on-title-done CMD]\n"
     "          [--on-disc-done CMD] [convert options] [--json] [--config]"),
     QT_TRANSLATE_NOOP("CommandLine",
     "Runs until stopped, converting each DVD that appears: a disc inserted into a watched\n"
     "drive is read into copies, ejected and converted (one that cannot be read is ejected\n"
     "and said); an ISO image (.iso) or a DVD folder copied into a watched folder is\n"
     "converted once it has stopped growing (its files unchanged for a few seconds), then\n"
     "left where it is. Each is remembered, so that it is never converted twice.\n"
     "  --drive DEV     a drive to watch (/dev/sr0); repeat it for several; without\n"
     "                  --drive and --folder, every optical drive. Inserts are told by\n"
     "                  UDisks2 where the system bus has it, else each drive is asked\n"
     "                  every 2 s\n"
     "  --folder DIR    a folder to watch; repeat it for several\n"
     "  --again         convert a second copy of a disc converted already (the same\n"
     "                  label and fingerprint); without it, the copy is skipped with a\n"
     "                  line\n"
     "  --on-title-done CMD  run CMD as each title ends, --on-disc-done CMD as each disc\n"
     "                  ends: split into words as a shell would, run without a shell,\n"
     "                  the event as JSON on its standard input and ORVEX_OUTPUT,\n"
     "                  ORVEX_OUTCOME, ORVEX_LABEL, ORVEX_TITLE, ORVEX_SECONDS in its\n"
     "                  environment; one that fails or runs past a minute (it is then\n"
     "                  killed) is said on standard error, and the watch goes on\n"
     "  --config        take options from watch.conf in the settings folder\n"
     "                  (~/.config/Local AppWizard-Generated Applications/), one a line:\n"
     "                  the option, a blank, its value as it stands (no quotes needed)\n"
     "  --overwrite     replace existing output files; without it they are kept, since\n"
     "                  nobody is there to ask\n"
     "Every other option of convert applies to each source (its titles, preset, audio,\n"
     "subtitles, output folder, naming, --jobs, ...), but for those of title files, copies\n"
     "and ejecting.\n"
     "SIGTERM or Ctrl+C ends the watch within seconds: the title under way is kept as a\n"
     "partial file, and the watch's journal takes the rest up when it starts again, as\n"
     "after a crash. Exit status: 143 once ended by SIGTERM, 130 by Ctrl+C or SIGHUP,\n"
     "2 on bad arguments."),
     runWatch},
};
// clang-format on

QString translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

void printHelp(QTextStream &out)
{
    out << QCoreApplication::translate(
        "CommandLine",
        "Usage: orvex-dvd2mp4 COMMAND [OPTIONS]\n\n"
        "Reads and converts DVDs for Orvex Free DVD To MP4 Converter.\n\nCommands:\n");
    for (const Command &command : kCommands) {
        out << "\n  orvex-dvd2mp4 " << translated(command.usage) << "\n";
        for (const QString &line : translated(command.help).split(QLatin1Char('\n')))
            out << "    " << line << "\n";
    }
    out << QCoreApplication::translate(
        "CommandLine",
        "\n  orvex-dvd2mp4 --help\n    Shows this help; orvex-dvd2mp4 COMMAND --help (or -h) "
        "shows a command's.\n"
        "\n  orvex-dvd2mp4 --version\n    Shows the version.\n\n"
        "Exit status: 0 on success, 1 when the source cannot be read or a title was not\n"
        "converted, 2 on bad arguments, 130 when a conversion was stopped (Ctrl+C), 143 when\n"
        "SIGTERM stopped it.\n"
        "Encrypted discs are read where the system has libdvdcss installed.\n");
}

} // namespace

int stoppedStatus(int signal)
{
    return signal == SIGTERM ? kExitTerminated : kExitStopped;
}

bool isStoppedStatus(int status)
{
    return status == kExitStopped || status == kExitTerminated;
}

int Console::fail(int status, const QString &reason)
{
    err << "orvex-dvd2mp4: " << reason << "\n";
    err.flush();
    return status;
}

void Console::writeControl(QTextStream &stream, QByteArrayView sequence)
{
    stream.flush();
    if (auto *terminal = dynamic_cast<TerminalOutput *>(stream.device()))
        terminal->writeControl(sequence);
    else
        stream << sequence.toByteArray();
}

int runCommandLine(const QStringList &arguments, Console &console)
{
    const QString name = arguments.value(1);
    if (name == QStringLiteral("--help") || name == QStringLiteral("-h") ||
        name == QStringLiteral("help")) {
        printHelp(console.out);
        return kExitOk;
    }
    if (name == QStringLiteral("--version")) {
        console.out << "orvex-dvd2mp4 " << kOrvexVersion << "\n";
        return kExitOk;
    }
    if (name.isEmpty())
        return console.fail(kExitBadArguments,
                            QCoreApplication::translate(
                                "CommandLine", "no command given (try orvex-dvd2mp4 --help)"));
    const auto command =
        std::find_if(std::begin(kCommands), std::end(kCommands),
                     [&](const Command &c) { return name == QLatin1String(c.name); });
    if (command == std::end(kCommands))
        return console.fail(kExitBadArguments,
                            QCoreApplication::translate(
                                "CommandLine", "unknown command \"%1\" (try orvex-dvd2mp4 --help)")
                                .arg(name));
    const QStringList rest = arguments.mid(2);
    if (rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"))) {
        console.out << QCoreApplication::translate("CommandLine", "Usage: orvex-dvd2mp4 %1")
                           .arg(translated(command->usage))
                    << "\n\n"
                    << translated(command->help) << "\n";
        return kExitOk;
    }
    return command->run(rest, console);
}
