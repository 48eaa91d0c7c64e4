#include "ConvertEng.h"
#include "DvdFixture.h"
#include "PresetCatalogue.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <chrono>
#include <list>
#include <memory>
#include <thread>

namespace {

// Before the application object, so that the engine's scripts go to a temporary data folder.
TestEnvironment environment;

constexpr int kEnginesAtATime = 2;
constexpr double kTitleSeconds = 2;

// One preset converting the title on an engine of its own, into a folder of its own.
struct PresetRun
{
    int category = 0;
    int preset = 0;
    QString outputFolder;
    QElapsedTimer timer;
    std::unique_ptr<ConvertEng> engine;
    bool started = false;

    bool ended() const { return !started || engine->state() > EngineState::Stopping; }
};

QString titlePath()
{
    return environment.root() + QStringLiteral("/dvd/VIDEO_TS/VTS_01_1.VOB");
}

// Empty when the converter reads the whole file without an error.
QString readBackError(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(ffmpegProgram(),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                  QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("null"),
                  QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(60000)) {
        ffmpeg.kill();
        ffmpeg.waitForFinished();
        return QStringLiteral("reading it back did not end within a minute");
    }
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return QStringLiteral("the converter cannot read it back: ") +
               QString::fromUtf8(ffmpeg.readAll()).trimmed();
    return QString();
}

// Empty when the run left exactly one non-empty, readable file with the preset's extension.
QString outputProblem(const PresetRun &run, const QString &extension)
{
    if (!run.started)
        return QStringLiteral("the engine did not start");
    const QString expectedName = QStringLiteral("VTS_01_1.") + extension;
    const QStringList names = QDir(run.outputFolder).entryList(QDir::Files | QDir::Hidden);
    if (names.isEmpty())
        return QStringLiteral("no output file; the converter said: ") +
               run.engine->jobs().at(0).error;
    if (names != QStringList{expectedName})
        return QStringLiteral("expected only %1 in the output folder, found [%2]")
            .arg(expectedName, names.join(QStringLiteral(", ")));
    const QString path = run.outputFolder + u'/' + expectedName;
    if (QFileInfo(path).size() == 0)
        return QStringLiteral("the output file is empty");
    if (run.engine->jobs().at(0).percent != 100)
        return QStringLiteral("the job ended at %1%").arg(run.engine->jobs().at(0).percent);
    return readBackError(path);
}

PresetRun startRun(const PresetCatalogue &catalogue, QPair<int, int> index)
{
    PresetRun run;
    run.category = index.first;
    run.preset = index.second;
    run.outputFolder =
        environment.root() + QStringLiteral("/out/%1-%2").arg(run.category).arg(run.preset);
    QDir().mkpath(run.outputFolder);
    run.engine = std::make_unique<ConvertEng>();
    run.engine->setOutputFolder(run.outputFolder);
    run.engine->setConverterArgs(GetPresetArgs(catalogue, run.category, run.preset));
    run.engine->setOutputExtension(GetPresetExtension(catalogue, run.category, run.preset));
    run.engine->addFile(titlePath());
    run.timer.start();
    run.started = run.engine->start();
    return run;
}

void report(const PresetCatalogue &catalogue, const PresetRun &run, const QString &problem,
            QStringList &failures)
{
    const QString name = QStringLiteral("%1/%2 \"%3\"")
                             .arg(run.category)
                             .arg(run.preset)
                             .arg(GetPresetName(catalogue, run.category, run.preset));
    if (problem.isEmpty()) {
        qInfo("ok    %s (%.1f s)", qPrintable(name), run.timer.elapsed() / 1000.0);
        return;
    }
    const QString failure =
        QStringLiteral("%1: %2\n      arguments: %3")
            .arg(name, problem, GetPresetArgs(catalogue, run.category, run.preset));
    qWarning("FAIL  %s", qPrintable(failure));
    failures.append(failure);
}

} // namespace

class PresetConversionsTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(makeDvdTitle(titlePath(), kTitleSeconds)); }

    void everyPresetGivesAReadableFile()
    {
        PresetCatalogue catalogue;
        BuildPresetCatalogue(catalogue);
        QList<QPair<int, int>> pending;
        for (int c = 0; c < catalogue.size(); ++c)
            for (int p = 0; p < catalogue.at(c).presets.size(); ++p)
                pending.append({c, p});
        const qsizetype total = pending.size();

        QElapsedTimer timer;
        timer.start();
        std::list<PresetRun> running;
        QStringList failures;
        while (!pending.isEmpty() || !running.empty()) {
            while (running.size() < kEnginesAtATime && !pending.isEmpty())
                running.push_back(startRun(catalogue, pending.takeFirst()));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            for (auto run = running.begin(); run != running.end();) {
                if (!run->ended()) {
                    ++run;
                    continue;
                }
                const QString problem =
                    outputProblem(*run, GetPresetExtension(catalogue, run->category, run->preset));
                report(catalogue, *run, problem, failures);
                run = running.erase(run);
            }
        }

        qInfo("%lld of %lld presets converted in %lld s", total - failures.size(), total,
              timer.elapsed() / 1000);
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QStringLiteral("%1 presets failed:\n").arg(failures.size()) +
                            failures.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(PresetConversionsTest)
#include "tst_presetconversions.moc"
