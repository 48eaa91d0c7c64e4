#include "CommandLine.h"

#include <iterator>

namespace {

const Command kCommands[] = {
    {"list", "list SOURCE [--all] [--files] [--json]",
     "Lists the titles of a DVD: a DVD folder (the folder that holds VIDEO_TS, or VIDEO_TS\n"
     "itself), a DVD ISO image or an optical drive's device node such as /dev/sr0.\n"
     "  --all    also list titles under 10 seconds (menus, logos, stills)\n"
     "  --files  list the title files (VTS_xx_y.VOB) with the converter's probe of each,\n"
     "           for a DVD folder or a mounted disc's folder\n"
     "  --json   print JSON instead of a table",
     runList},
    {"presets", "presets", "Lists the output presets by category.", runPresets},
};

void printHelp(QTextStream &out)
{
    out << "Usage: orvex-dvd2mp4 COMMAND [OPTIONS]\n\n"
           "Reads DVDs for Orvex Free DVD To MP4 Converter.\n\nCommands:\n";
    for (const Command &command : kCommands) {
        out << "\n  orvex-dvd2mp4 " << command.usage << "\n";
        for (const QString &line : QString::fromUtf8(command.help).split(QLatin1Char('\n')))
            out << "    " << line << "\n";
    }
    out << "\n  orvex-dvd2mp4 --help\n    Shows this help.\n\n"
           "Exit status: 0 on success, 1 when the source cannot be read, 2 on bad arguments.\n"
           "Encrypted discs are read where the system has libdvdcss installed.\n";
}

} // namespace

int Console::fail(int status, const QString &reason)
{
    err << "orvex-dvd2mp4: " << reason << "\n";
    err.flush();
    return status;
}

int runCommandLine(const QStringList &arguments, Console &console)
{
    const QString name = arguments.value(1);
    if (name == QStringLiteral("--help") || name == QStringLiteral("-h") ||
        name == QStringLiteral("help")) {
        printHelp(console.out);
        return kExitOk;
    }
    if (name.isEmpty())
        return console.fail(kExitBadArguments,
                            QStringLiteral("no command given (try orvex-dvd2mp4 --help)"));
    const auto command =
        std::find_if(std::begin(kCommands), std::end(kCommands),
                     [&](const Command &c) { return name == QLatin1String(c.name); });
    if (command == std::end(kCommands))
        return console.fail(kExitBadArguments, QStringLiteral("unknown command \"%1\" (try "
                                                              "orvex-dvd2mp4 --help)")
                                                   .arg(name));
    const QStringList rest = arguments.mid(2);
    if (rest.contains(QStringLiteral("--help"))) {
        console.out << "Usage: orvex-dvd2mp4 " << command->usage << "\n\n" << command->help << "\n";
        return kExitOk;
    }
    return command->run(rest, console);
}
