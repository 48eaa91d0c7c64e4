#include "CommandLine.h"
#include "LanguageLoading.h"
#include "SignalWatcher.h"
#include "TerminalOutput.h"

#include <QCoreApplication>

#include <unistd.h>

int main(int argc, char *argv[])
{
    resetInheritedSignals();
    QCoreApplication app(argc, argv);
    installTranslations(app);
    TerminalOutput outDevice(STDOUT_FILENO);
    TerminalOutput errDevice(STDERR_FILENO);
    QTextStream out(&outDevice);
    QTextStream err(&errDevice);
    Console console{out, err};
    const int status = runCommandLine(app.arguments(), console);
    out.flush();
    err.flush();
    return status;
}
