// Listing a disc of 30 titles, 29 of them decoys that play the film's cells out of order and a
// first play that jumps to the film, against one bare "ffmpeg -i" of its title file. Prints the
// medians and their ratio (target at most 0.1) and the main title the listing found.
// Usage: bench_playertitles [runs, default 7]

#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "IfoCellTables.h"
#include "ProcessFigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Six short clips form one program chain, which is written thirty times into a single title set;
// the disc's IFO file is then patched so that the decoys differ from title kFilm only in the order
// of their cells. Three timings follow on that one disc, with the same number of runs each: the
// command-line program, ffmpeg on the first VOB, and the structure reader called in process. If
// authoring fails, the program ends before any timing.
constexpr int kTitles = 30;
constexpr int kFilm = 17;
constexpr int kCells = 6;

bool authorDecoyDisc(const QString &work, const QString &folder)
{
    QString chain = QStringLiteral("<pgc>");
    for (int c = 1; c <= kCells; ++c) {
        const QString clip = work + QStringLiteral("/part%1.mpg").arg(c);
        if (!makeDvdTitle(clip, 5))
            return false;
        chain += QStringLiteral("<vob file=\"%1\"/>").arg(clip.toHtmlEscaped());
    }
    chain += QStringLiteral("</pgc>");
    QString xml = QStringLiteral("<dvdauthor dest=\"%1\"><vmgm><fpc>jump title %2;</fpc></vmgm>"
                                 "<titleset><titles><video format=\"ntsc\"/>")
                      .arg(folder.toHtmlEscaped())
                      .arg(kFilm);
    // A title's number is its position here, so kFilm is the seventeenth copy. The copies are
    // identical until their cell tables are changed below.
    for (int t = 0; t < kTitles; ++t)
        xml += chain;
    xml += QStringLiteral("</titles></titleset></dvdauthor>");
    QFile description(work + QStringLiteral("/disc.xml"));
    if (!description.open(QIODevice::WriteOnly) || description.write(xml.toUtf8()) < 0)
        return false;
    // dvdauthor opens the description by name, so whatever QFile still buffers has to be written
    // out first.
    description.close();
    QProcess dvdauthor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("NTSC"));
    dvdauthor.setProcessEnvironment(environment);
    dvdauthor.start(QStringLiteral("dvdauthor"), {QStringLiteral("-x"), description.fileName()});
    if (!dvdauthor.waitForFinished(300000) || dvdauthor.exitCode() != 0)
        return false;
    // Every other title plays the cells in a rotated order.
    for (int t = 1; t <= kTitles; ++t) {
        if (t == kFilm)
            continue;
        // The shift t % 5 + 1 runs from 1 to 5 and is never a multiple of 6, so no decoy keeps the
        // film's order. Title 1 is shifted by 2 and plays 3 4 5 6 1 2; title 5 is shifted by 1 and
        // plays 2 3 4 5 6 1.
        QList<int> order;
        for (int c = 0; c < kCells; ++c)
            order << (c + t % (kCells - 1) + 1) % kCells + 1;
        if (!reorderCells(folder + QStringLiteral("/VIDEO_TS/VTS_01_0.IFO"), t, order))
            return false;
    }
    return true;
}

// The median wall time of running the program, in seconds; its last output in out.
double medianRun(int runs, const QString &program, const QStringList &arguments,
                 QByteArray *out = nullptr)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start(program, arguments);
        process.waitForFinished(120000);
        // The time includes starting the process. Its exit status is not consulted, because ffmpeg
        // -i without an output file ends with an error status even after reading its input.
        times << timer.nsecsElapsed() / 1e9;
        if (out)
            *out = process.readAllStandardOutput();
    }
    return median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = qMax(1, app.arguments().value(1, QStringLiteral("7")).toInt());
    QTemporaryDir work;
    const QString folder = work.path() + QStringLiteral("/DECOYS");
    if (!work.isValid() || !authorDecoyDisc(work.path(), folder)) {
        std::fprintf(stderr, "the disc could not be authored\n");
        return 1;
    }
    QByteArray json;
    const double list =
        medianRun(runs, QStringLiteral(ORVEX_CLI_PROGRAM),
                  {QStringLiteral("list"), QStringLiteral("--json"), folder}, &json);
    const double probe =
        medianRun(runs, ffmpegProgram(),
                  {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-i"),
                   folder + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB")});
    // These readings leave out process start and JSON output, so they show how much of the list
    // time is the reading itself.
    QList<double> readings;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        LibDvdStructureReader().read(folder);
        readings << timer.nsecsElapsed() / 1e9;
    }
    // Stays 0 when the JSON does not parse or flags no title; if several are flagged, the last one
    // wins. The expected number is kFilm, but the exit status does not depend on it.
    int main = 0;
    for (const QJsonValue &title : QJsonDocument::fromJson(json).object().value("titles").toArray())
        main =
            title[QStringLiteral("main")].toBool() ? title[QStringLiteral("number")].toInt() : main;

    std::printf("runs: %d (medians); %d titles of %d cells, first play to title %d\n", runs,
                kTitles, kCells, kFilm);
    std::printf("one bare ffmpeg -i of the title file:   %.3f s\n", probe);
    std::printf("orvex-dvd2mp4 list --json:              %.3f s  ratio %.3f (target at most 0.1)\n",
                list, list / probe);
    std::printf("  of which the reader itself (in process): %.4f s  ratio %.3f\n", median(readings),
                median(readings) / probe);
    std::printf("main title found: %d\n", main);
    return 0;
}
