#include "CommandLine.h"
#include "SignalWatcher.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    resetInheritedSignals();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    Console console{out, err};
    const int status = runCommandLine(app.arguments(), console);
    out.flush();
    err.flush();
    return status;
}
