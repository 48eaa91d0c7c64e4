// The command line's parsing over any arguments, one a line. The program runs in an empty
// folder with an empty home and data folder; an input that names an existing path is passed
// over, so that what runs is the parsing and the checks of the arguments, never a conversion.

#include "CommandLine.h"
#include "FuzzInputs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

bool namesExistingPath(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        const QString value = argument.section(QLatin1Char('='), 1);
        if (QFileInfo::exists(argument) || (!value.isEmpty() && QFileInfo::exists(value)))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QTemporaryDir root;
    for (const char *folder : {"home", "config", "data", "work"})
        QDir(root.path()).mkpath(QString::fromLatin1(folder));
    setenv("HOME", qPrintable(root.path() + QStringLiteral("/home")), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(root.path() + QStringLiteral("/config")), 1);
    setenv("XDG_DATA_HOME", qPrintable(root.path() + QStringLiteral("/data")), 1);
    QDir::setCurrent(root.path() + QStringLiteral("/work"));
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList arguments =
        readArguments(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (namesExistingPath(arguments))
        return 0;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    Console console{outStream, errStream};
    const int status =
        runCommandLine(QStringList{QStringLiteral("orvex-dvd2mp4")} + arguments, console);
    if (status != kExitOk && status != kExitSourceUnreadable && status != kExitBadArguments)
        __builtin_trap();
    return 0;
}
