#include "CommandLine.h"

#include "CommandWords.h"
#include "ConvertOptions.h"
#include "DiscEjector.h"
#include "DriveStatusArrivals.h"
#include "JsonEvents.h"
#include "OpticalDrives.h"
#include "TerminalOutput.h"
#include "UDisksDiscArrivals.h"
#include "Watch.h"
#include "WatchHooks.h"

#include <QDBusConnectionInterface>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <mutex>

#include <unistd.h>

namespace {

struct WatchOptions
{
    QStringList folders;
    QStringList drives;
    bool again = false;
    QStringList onTitleDone; // the hooks' words
    QStringList onDiscDone;
    ConvertOptions convert;
};

// The watch's own options that take a value, with what the value is (translated when shown).
const QHash<QString, QString> kWatchValueOptions = {
    {QStringLiteral("--folder"), QT_TRANSLATE_NOOP("WatchCommand", "a folder")},
    {QStringLiteral("--drive"), QT_TRANSLATE_NOOP("WatchCommand", "a drive's device node")},
    {QStringLiteral("--on-title-done"), QT_TRANSLATE_NOOP("WatchCommand", "a command")},
    {QStringLiteral("--on-disc-done"), QT_TRANSLATE_NOOP("WatchCommand", "a command")},
};

// Takes in the value of one of the watch's options; returns the reason it is wrong, "" when it
// is fine.
QString takeWatchValue(const QString &option, const QString &value, WatchOptions &options)
{
    if (option == QLatin1String("--folder")) {
        const QFileInfo folder(value);
        if (!folder.isDir())
            return QCoreApplication::translate("WatchCommand", "watch: \"%1\" is not a folder")
                .arg(value);
        options.folders << QDir::cleanPath(folder.absoluteFilePath());
        return QString();
    }
    if (option == QLatin1String("--drive")) {
        if (!QFileInfo::exists(value))
            return QCoreApplication::translate("WatchCommand", "watch: there is no drive \"%1\"")
                .arg(value);
        options.drives << value;
        return QString();
    }
    QString error;
    QStringList &words =
        option == QLatin1String("--on-title-done") ? options.onTitleDone : options.onDiscDone;
    if (!splitCommandWords(value, &words, &error))
        return QStringLiteral("watch: %1: %2").arg(option, error);
    return QString();
}

// The watch's options for a service: a file in the settings folder, one option a line ("--folder
// /srv/incoming", the value after the first blank, as it stands), blank lines and lines that
// begin with # left out.
QString watchConfPath()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Local AppWizard-Generated Applications"),
                             QStringLiteral("watch"));
    return QFileInfo(settings.fileName()).absolutePath() + QStringLiteral("/watch.conf");
}

// The arguments that watch.conf holds; false with the reason when it cannot be read.
bool readWatchConf(QStringList *arguments, QString *error)
{
    QFile file(watchConfPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QCoreApplication::translate("WatchCommand", "watch: --config reads \"%1\": %2")
                     .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
        return false;
    }
    for (const QString &text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = text.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank < 0)
            *arguments << line;
        else
            *arguments << line.left(blank) << line.mid(blank + 1).trimmed();
    }
    return true;
}

// The arguments with --config replaced by what watch.conf holds; false with the reason when it
// cannot be read.
bool expandConfig(const QStringList &arguments, QStringList *expanded, QString *error)
{
    for (const QString &argument : arguments) {
        if (argument != QLatin1String("--config"))
            *expanded << argument;
        else if (!readWatchConf(expanded, error))
            return false;
    }
    return true;
}

// Takes the watch's own options; the others are convert's. Returns the reason they are wrong,
// "" when they are fine.
QString parseWatchArguments(const QStringList &arguments, WatchOptions &options)
{
    QStringList convertArguments;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (kWatchValueOptions.contains(option)) {
            const bool inline_ = option.size() < argument.size();
            if (!inline_ && i + 1 >= arguments.size())
                return QCoreApplication::translate("WatchCommand", "watch: %1 needs %2")
                    .arg(option,
                         QCoreApplication::translate(
                             "WatchCommand", kWatchValueOptions[option].toUtf8().constData()));
            const QString wrong = takeWatchValue(
                option, inline_ ? argument.mid(option.size() + 1) : arguments.at(++i), options);
            if (!wrong.isEmpty())
                return wrong;
        } else if (argument == QLatin1String("--again")) {
            options.again = true;

        } else {
            convertArguments << argument;
        }
    }
    QString wrong = parseConvertArguments(convertArguments, options.convert, false);
    // convert's reasons name it; here they are the watch's.
    if (wrong.startsWith(QLatin1String("convert:")))
        return wrong.replace(0, int(qstrlen("convert")), QStringLiteral("watch"));
    if (!wrong.isEmpty())
        return wrong;
    const ConvertOptions &convert = options.convert;
    if (!convert.sources.isEmpty())
        return QCoreApplication::translate(
                   "WatchCommand", "watch: unexpected argument \"%1\": the watch finds its sources "
                                   "in the folders of --folder and the drives of --drive")
            .arg(convert.sources.first());
    if (convert.files || convert.copyFirst || convert.eject)
        return QCoreApplication::translate(
            "WatchCommand", "watch: --files, --copy-first and --eject are for convert");
    // Without a folder or a drive, every optical drive.
    if (options.folders.isEmpty() && options.drives.isEmpty())
        options.drives = OpticalDriveDevices();
    if (options.folders.isEmpty() && options.drives.isEmpty())
        return QCoreApplication::translate(
            "WatchCommand", "watch: this machine has no optical drive: name a folder to watch "
                            "with --folder DIR");
    return QString();
}

// Writes the hooks' reports on standard error from the hooks' thread: a stream of their own,
// a whole line at a time.
class HookReport
{
public:
    HookReport() : m_device(STDERR_FILENO), m_err(&m_device) {}

    void say(const QString &line)
    {
        std::lock_guard lock(m_lock);
        m_err << "orvex-dvd2mp4: " << line << "\n";
        m_err.flush();
    }

private:
    std::mutex m_lock;
    TerminalOutput m_device;
    QTextStream m_err;
};

// Inserted discs as UDisks2 tells of them where the system bus has it; else each drive asked in
// turn, as in a container or on a server without a desktop.
std::unique_ptr<DiscArrivals> discArrivals(const QStringList &drives)
{
    if (drives.isEmpty())
        return nullptr;
    const QDBusConnection bus = QDBusConnection::systemBus();
    const QString udisks = QStringLiteral("org.freedesktop.UDisks2");
    if (bus.isConnected() && bus.interface() &&
        (bus.interface()->isServiceRegistered(udisks) ||
         bus.interface()->activatableServiceNames().value().contains(udisks)))
        return std::make_unique<UDisksDiscArrivals>(bus);
    return std::make_unique<DriveStatusArrivals>(drives);
}

int watchWith(const WatchOptions &options, Console &console, const JsonEvents::Sink &jsonOut)
{
    WatchSetup setup;
    setup.folders = options.folders;
    setup.drives = options.drives;
    setup.convert = options.convert;
    setup.convert.outputFolder =
        QDir::cleanPath(QFileInfo(options.convert.outputFolder).absoluteFilePath());
    setup.again = options.again;
    const int status = commonEntry(setup.convert, console, &setup.common);
    if (status != kExitOk)
        return status;
    HookReport report;
    HookRunner runner([&report](const QString &line) { report.say(line); });
    WatchHooks hooks(options.onTitleDone, options.onDiscDone, runner);
    JsonEvents events([&](const QJsonObject &event) {
        if (jsonOut)
            jsonOut(event);
        hooks.take(event);
    });
    if (jsonOut)
        events.commandStarted(QStringLiteral("watch"));
    const std::unique_ptr<DiscArrivals> arrivals = discArrivals(setup.drives);
    DriveEjector ejector;
    const int watched = Watch(setup, console, {&events}, arrivals.get(), &ejector).run();
    if (jsonOut)
        events.commandEnded(watched);
    return watched;
}

} // namespace

int runWatch(const QStringList &arguments, Console &console)
{
    WatchOptions options;
    QStringList expanded;
    QString wrong;
    if (!expandConfig(arguments, &expanded, &wrong))
        return console.fail(kExitBadArguments, wrong);
    wrong = parseWatchArguments(expanded, options);
    if (!wrong.isEmpty())
        return console.fail(kExitBadArguments, wrong);
    if (!options.convert.json)
        return watchWith(options, console, {});
    // Standard output holds the events alone; what the console says goes to standard error.
    Console messages{console.err, console.err};
    return watchWith(options, messages, jsonLines(console.out));
}
