#include "DvdFixture.h"
#include "TestFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ORVEX_CLI_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The title numbers of a table's rows.
QList<int> listedNumbers(const QString &table)
{
    QList<int> numbers;
    for (const QString &line : table.split(QLatin1Char('\n'))) {
        const QStringList fields = line.mid(3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool isNumber = false;
        const int number = fields.value(0).toInt(&isNumber);
        if (isNumber && line.contains(QLatin1Char(':')))
            numbers << number;
    }
    return numbers;
}

} // namespace

class CommandLineTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.path() + QStringLiteral("/Mixed Disc");
        QVERIFY(authorDvd(m_dvd, mixedDiscSpec(), m_work.path()));
        m_image = m_work.path() + QStringLiteral("/mixed.iso");
        QVERIFY(makeIsoImage(m_image, m_dvd, QStringLiteral("MIXED_DISC")));
    }

    void helpDescribesEveryCommand()
    {
        for (const QStringList &arguments :
             {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("help")}}) {
            const Run run = runTool(arguments);
            QCOMPARE(run.status, 0);
            QVERIFY(run.out.contains(QStringLiteral("list SOURCE [--all] [--files] [--json]")));
            QVERIFY(run.out.contains(QStringLiteral("presets")));
            QVERIFY(run.out.contains(QStringLiteral("Exit status")));
            QVERIFY(run.err.isEmpty());
        }
        const Run list = runTool({QStringLiteral("list"), QStringLiteral("--help")});
        QCOMPARE(list.status, 0);
        QVERIFY(list.out.contains(QStringLiteral("--files")));
    }

    void refusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing") << QStringList{} << "no command";
        QTest::newRow("unknown command") << QStringList{"rip"} << "unknown command \"rip\"";
        QTest::newRow("no source") << QStringList{"list"} << "SOURCE is missing";
        QTest::newRow("unknown option") << QStringList{"list", "x", "--fast"} << "\"--fast\"";
        QTest::newRow("two sources") << QStringList{"list", "a", "b"} << "one SOURCE only";
        QTest::newRow("presets argument") << QStringList{"presets", "x"} << "no arguments";
    }

    void refusesBadArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const Run run = runTool(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY(run.out.isEmpty());
    }

    void reportsUnreadableSources_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringList{"list", "/no/such/dvd"} << "does not exist";
        QTest::newRow("damaged") << QStringList{"list", "damaged"} << "VIDEO_TS.IFO) is damaged";
        QTest::newRow("files of an image")
            << QStringList{"list", "--files", "mixed.iso"} << "is not a folder";
        QTest::newRow("no title files")
            << QStringList{"list", "--files", "empty"} << "holds no title files";
    }

    void reportsUnreadableSources()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const QString damaged = m_work.path() + QStringLiteral("/damaged/VIDEO_TS/");
        writeFile(damaged + QStringLiteral("VIDEO_TS.IFO"), QByteArray(4096, 'x'));
        writeFile(damaged + QStringLiteral("VIDEO_TS.BUP"), QByteArray(4096, 'x'));
        QDir().mkpath(m_work.path() + QStringLiteral("/empty"));
        QDir::setCurrent(m_work.path());
        const Run run = runTool(arguments);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY2(run.err.contains(arguments.last()), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    }

    void listsLongTitlesUnlessAllAsked()
    {
        const Run run = runTool({QStringLiteral("list"), m_dvd});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith(QStringLiteral("Mixed Disc")));
        QCOMPARE(listedNumbers(run.out), QList<int>{1});
        QVERIFY(run.out.contains(QStringLiteral(" *     1    1  00:00:12         3")));
        QVERIFY(run.out.contains(QStringLiteral("2 title(s) under 10 seconds not listed")));

        const Run all = runTool({QStringLiteral("list"), QStringLiteral("--all"), m_dvd});
        QCOMPARE(all.status, 0);
        QCOMPARE(listedNumbers(all.out), (QList<int>{1, 2, 3}));
        QVERIFY(all.out.contains(QStringLiteral("NTSC 16:9")));
        QVERIFY(all.out.contains(QStringLiteral("de, fr")));
    }

    void printsJsonOfImage()
    {
        const Run run = runTool(
            {QStringLiteral("list"), m_image, QStringLiteral("--all"), QStringLiteral("--json")});
        QCOMPARE(run.status, 0);
        QJsonParseError error;
        const QJsonObject disc = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(disc.value(QStringLiteral("label")).toString(), QStringLiteral("MIXED_DISC"));
        QCOMPARE(disc.value(QStringLiteral("source")).toString(), m_image);
        const QJsonArray titles = disc.value(QStringLiteral("titles")).toArray();
        QCOMPARE(titles.size(), 3);

        const QJsonObject film = titles.at(0).toObject();
        QCOMPARE(film.value(QStringLiteral("number")).toInt(), 1);
        QCOMPARE(film.value(QStringLiteral("titleSet")).toInt(), 1);
        QVERIFY(qAbs(film.value(QStringLiteral("seconds")).toDouble() - 12) <= 0.1);
        const QJsonArray chapters = film.value(QStringLiteral("chapters")).toArray();
        QCOMPARE(chapters.size(), 3);
        QVERIFY(qAbs(chapters.at(2).toDouble() - 8) <= 0.1);
        QCOMPARE(film.value(QStringLiteral("angles")).toInt(), 1);
        QCOMPARE(film.value(QStringLiteral("standard")).toString(), QStringLiteral("NTSC"));
        QCOMPARE(film.value(QStringLiteral("fps")).toDouble(), 29.97);
        QCOMPARE(film.value(QStringLiteral("main")).toBool(), true);
        QCOMPARE(film.value(QStringLiteral("subtitles")).toArray().size(), 0);

        const QJsonObject wide = titles.at(2).toObject();
        QCOMPARE(wide.value(QStringLiteral("aspect")).toString(), QStringLiteral("16:9"));
        QCOMPARE(wide.value(QStringLiteral("main")).toBool(), false);
        const QJsonArray audio = wide.value(QStringLiteral("audio")).toArray();
        QCOMPARE(audio.size(), 2);
        const QJsonObject french = audio.at(1).toObject();
        QCOMPARE(french.value(QStringLiteral("language")).toString(), QStringLiteral("fr"));
        QCOMPARE(french.value(QStringLiteral("codec")).toString(), QStringLiteral("ac3"));
        QCOMPARE(french.value(QStringLiteral("channels")).toInt(), 2);
        QCOMPARE(french.value(QStringLiteral("streamId")).toInt(), 0x81);
    }

    void listsTitleFilesWithProbes()
    {
        const Run run = runTool({QStringLiteral("list"), QStringLiteral("--files"), m_dvd});
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).endsWith(QStringLiteral("VIDEO_TS/VTS_01_1.VOB")),
                 qPrintable(run.out));
        QVERIFY(lines.at(0).contains(QStringLiteral("MPEG2")));
        QVERIFY(lines.at(1).endsWith(QStringLiteral("VIDEO_TS/VTS_02_1.VOB")));
    }

    void listsPresets()
    {
        const Run run = runTool({QStringLiteral("presets")});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains(QStringLiteral("MPEG-4 (the window's category)\n")));
        QVERIFY(run.out.contains(QStringLiteral("[.mp4]")));
    }

private:
    QTemporaryDir m_work;
    QString m_dvd;
    QString m_image;
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
