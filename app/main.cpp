#include "COrvexDVDRipperApp.h"
#include "LanguageLoading.h"
#include "MessageBoxes.h"
#include "OrvexVersion.h"
#include "WindowHandoff.h"

#include <QTextStream>

#include <cstring>

namespace {

const char kUsage[] =
    "Usage: OrvexDVDRipper [SOURCE]\n"
    "       OrvexDVDRipper --help | --version\n"
    "\n"
    "Opens the window, with SOURCE loaded when it is given: a DVD folder (or the folder that\n"
    "holds its VIDEO_TS folder, such as a mounted disc) or an ISO image. When a window is open\n"
    "already, SOURCE is handed to it.\n"
    "\n"
    "  -h, --help    prints this and ends\n"
    "  --version     prints the version and ends\n"
    "\n"
    "The command-line tool orvex-dvd2mp4 lists and converts without a window.\n";

bool isOption(const char *argument, const char *option)
{
    return std::strcmp(argument, option) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered before the application starts, so that they need no display.
    if (argc == 2 && isOption(argv[1], "--version")) {
        QTextStream(stdout) << applicationTitle() << " " << kOrvexVersion << "\n";
        return 0;
    }
    if (argc == 2 && (isOption(argv[1], "--help") || isOption(argv[1], "-h"))) {
        QTextStream(stdout) << kUsage;
        return 0;
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        QTextStream(stderr) << "OrvexDVDRipper: unknown arguments\n\n" << kUsage;
        return 2;
    }
    COrvexDVDRipperApp app(argc, argv);
    installTranslations(app);
    const QString source = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!source.isEmpty() && WindowHandoff::handToOpenWindow(source))
        return 0;
    app.setGivenSource(source);
    app.InitInstance();
    return app.ExitInstance();
}
