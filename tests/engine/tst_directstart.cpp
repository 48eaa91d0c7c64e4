// The converter is started directly with its argument vector: nothing is written into the data
// folder that could run, the converter is this process's own child, and a source path that a
// shell would read as commands reaches it unchanged as one word. The activity log holds the
// command line quoted so that a shell gives the converter the same words.

#include "ActivityLog.h"
#include "ConvertEng.h"
#include "ConverterProcess.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "WaitFor.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

TestEnvironment environment;

constexpr int kRunTimeoutMs = 20000;

// A path with every character a shell would act on.
const QString kHostileName =
    QStringLiteral("it's $(touch pwned) `touch pwned`; \"q\" 100% \\ & | > * -i x");

// The names made in a folder while the watch lasts.
class FolderWatch
{
public:
    explicit FolderWatch(const QString &folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                              IN_CREATE | IN_MOVED_TO | IN_ATTRIB);
    }
    ~FolderWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool isValid() const { return m_fd >= 0; }

    QStringList namesMade() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[16384];
        for (ssize_t count; (count = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char *at = buffer; at < buffer + count;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                if (event->len > 0 && !names.contains(QFile::decodeName(event->name)))
                    names << QFile::decodeName(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int m_fd;
};

// The words that a shell makes of a logged command line.
QStringList shellWords(const QString &commandLine)
{
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("for word in ") + commandLine +
                                           QStringLiteral("; do printf '%s\\0' \"$word\"; done")});
    shell.waitForFinished(kRunTimeoutMs);
    QStringList words;
    for (const QByteArray &word : shell.readAllStandardOutput().split('\0'))
        words << QString::fromUtf8(word);
    words.removeLast();
    return words;
}

} // namespace

class DirectStartTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Converts source into the output folder with the fake converter; the output's text.
    QByteArray convert(ConvertEng &engine, const QString &source)
    {
        const QString outputs = m_dir.filePath(QStringLiteral("out"));
        QDir(outputs).removeRecursively();
        QDir().mkpath(outputs);
        engine.setOutputFolder(outputs);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(QStringLiteral("-f mp4"));
        engine.setAutoDeinterlace(false);
        engine.addFile(source);
        engine.start();
        waitFor([&engine] { return engine.hasEnded(); }, kRunTimeoutMs);
        const QList<ConvertJob> jobs = engine.jobs();
        return jobs.isEmpty() ? QByteArray() : readFile(jobs.first().outputPath);
    }

    QString source(const QString &name)
    {
        const QString path = m_dir.filePath(name + QStringLiteral(".VOB"));
        writeFile(path, "duration=3 pace=20");
        return path;
    }

private slots:
    void nothingThatRunsIsWrittenAndTheConverterIsOurChild()
    {
        const QString runs = ConverterProcess::scriptFolder() + QStringLiteral("/runs");
        QVERIFY(QDir().mkpath(runs));
        FolderWatch watch(ConverterProcess::scriptFolder());
        FolderWatch runsWatch(runs);
        QVERIFY(watch.isValid() && runsWatch.isValid());
        ConvertEng engine;
        const QByteArray output = convert(engine, source(QStringLiteral("a")));
        QCOMPARE(engine.jobs().first().outcome, JobOutcome::Succeeded);
        QVERIFY2(output.contains("\nparent: " + QByteArray::number(getpid()) + '\n'), output);
        // Beside the records' folder, nothing.
        const QStringList made = watch.namesMade();
        QVERIFY2(made.isEmpty() || made == QStringList{QStringLiteral("runs")},
                 qPrintable(made.join(QLatin1Char(' '))));
        // Only the run's record that names its temporary outputs, a plain file.
        for (const QString &name : runsWatch.namesMade())
            QVERIFY2(name.endsWith(QLatin1String(".run")) ||
                         name.endsWith(QLatin1String(".run.new")),
                     qPrintable(name));
    }

    void aHostileSourcePathReachesTheConverterAsOneWord()
    {
        const QString folder = m_dir.filePath(kHostileName);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/") + kHostileName + QStringLiteral(".VOB");
        writeFile(path, "duration=3 pace=20");
        auto log = std::make_shared<ActivityLog>();
        ConvertEng engine;
        engine.setActivityLog(log);
        const QByteArray output = convert(engine, path);
        QCOMPARE(engine.jobs().first().outcome, JobOutcome::Succeeded);
        QCOMPARE(output.count(QByteArray("\narg: ") + path.toUtf8() + '\n'), 1);
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("pwned"))));

        // The logged command line, run by a shell, gives the converter the same words.
        QStringList received;
        for (const QByteArray &line : output.split('\n')) {
            if (line.startsWith("arg: "))
                received << QString::fromUtf8(line.mid(5));
        }
        QString commandLine;
        for (const QString &line : QString::fromUtf8(readFile(log->path())).split('\n')) {
            const qsizetype at = line.indexOf(QLatin1String("Converter: "));
            if (at >= 0 && line.contains(QLatin1String("'-y'")) && commandLine.isEmpty())
                commandLine = line.mid(at + 11);
        }
        QVERIFY2(!commandLine.isEmpty(), qPrintable(log->path()));
        const QStringList words = shellWords(commandLine);
        QCOMPARE(words.first(), engine.converterPath());
        QCOMPARE(words.mid(1), received);
    }
};

QTEST_GUILESS_MAIN(DirectStartTest)
#include "tst_directstart.moc"
