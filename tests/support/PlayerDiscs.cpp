#include "PlayerDiscs.h"

#include "DvdFixture.h"
#include "IfoCellTables.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

bool run(const QString &program, const QStringList &arguments, const QString &input = QString(),
         const QString &output = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("NTSC"));
    process.setProcessEnvironment(environment);
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    else
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// A menu picture: two white boxes, the buttons, on a transparent background.
bool makeMenu(const QString &folder)
{
    const QString plain = folder + QStringLiteral("/menu-plain.mpg");
    const QString picture = folder + QStringLiteral("/menu.png");
    const QString spu = folder + QStringLiteral("/menu.xml");
    return makeDvdTitle(plain, 1) &&
           run(QStringLiteral("convert"),
               {"-size", "720x480", "xc:none", "-fill", "white", "-draw",
                "rectangle 100,100 300,150", "-draw", "rectangle 100,200 300,250", "-colors", "2",
                QStringLiteral("PNG32:") + picture}) &&
           writeText(spu, QStringLiteral(
                              "<subpictures><stream><spu start=\"00:00:00.00\" image=\"%1\" "
                              "highlight=\"%1\" force=\"yes\">"
                              "<button name=\"1\" x0=\"100\" y0=\"100\" x1=\"300\" y1=\"150\"/>"
                              "<button name=\"2\" x0=\"100\" y0=\"200\" x1=\"300\" y1=\"250\"/>"
                              "</spu></stream></subpictures>")
                              .arg(picture.toHtmlEscaped())) &&
           run(QStringLiteral("spumux"), {QStringLiteral("-s0"), spu}, plain,
               folder + QStringLiteral("/menu.mpg"));
}

} // namespace

bool makePlayerClips(const QString &folder)
{
    const QList<std::pair<QString, double>> clips = {{"e1", 2},   {"e2", 2},      {"e3", 2},
                                                     {"film", 3}, {"trailer", 1}, {"short", 0.5}};
    for (const auto &[name, seconds] : clips) {
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".mpg");
        if (!QFileInfo::exists(path) && !makeDvdTitle(path, seconds))
            return false;
    }
    return QFileInfo::exists(folder + QStringLiteral("/menu.mpg")) || makeMenu(folder);
}

bool authorPlayerDisc(const QString &folder, const QString &contents, const QString &clips)
{
    QString body = contents;
    for (const QString name : {"e1", "e2", "e3", "film", "trailer", "short", "menu"})
        body.replace(QLatin1Char('{') + name + QLatin1Char('}'),
                     (clips + QLatin1Char('/') + name + QStringLiteral(".mpg")).toHtmlEscaped());
    const QString xml = folder + QStringLiteral(".xml");
    return writeText(xml, QStringLiteral("<dvdauthor dest=\"%1\">%2</dvdauthor>\n")
                              .arg(folder.toHtmlEscaped(), body)) &&
           run(QStringLiteral("dvdauthor"), {QStringLiteral("-x"), xml});
}

QString seriesDiscContents()
{
    return QStringLiteral("<vmgm/><titleset><titles><video format=\"ntsc\"/>"
                          "<pgc><vob file=\"{e1}\"/></pgc>"
                          "<pgc><vob file=\"{e2}\"/></pgc>"
                          "<pgc><vob file=\"{e3}\"/></pgc>"
                          "<pgc><vob file=\"{e1}\"/><vob file=\"{e2}\"/><vob file=\"{e3}\"/></pgc>"
                          "</titles></titleset>");
}

QString decoyDiscContents()
{
    const QString film =
        QStringLiteral("<pgc><vob file=\"{e1}\"/><vob file=\"{e2}\"/><vob file=\"{e3}\"/></pgc>");
    return QStringLiteral("<vmgm><fpc>jump title 3;</fpc></vmgm><titleset><titles>"
                          "<video format=\"ntsc\"/>") +
           film + film + film + QStringLiteral("</titles></titleset>");
}

bool scrambleDecoys(const QString &folder)
{
    const QString ifo = folder + QStringLiteral("/VIDEO_TS/VTS_01_0.IFO");
    return reorderCells(ifo, 1, {3, 1, 2}) && reorderCells(ifo, 2, {2, 3, 1});
}
