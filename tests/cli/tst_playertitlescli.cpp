/*
 * Runs the tool's list and convert commands on two authored discs, one with episodes and a title
 * that plays them all, the other with two scrambled titles before the real one. Both discs are
 * made once in initTestCase, and the tests only read them, so they do not depend on each other's
 * order. The relations between titles are checked in the printed table and again in the JSON, and
 * convert without a choice of titles must then make files of just the three episodes.
 */
#include "PlayerDiscs.h"
#include "TestEnvironment.h"
#include "ToolRun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The data folder of the tool's runs lies in a temporary folder.
TestEnvironment environment;

// --all brings in the titles that the plain listing leaves out. Output that is not JSON gives an
// empty array, which the size checks of the caller catch.
QJsonArray jsonTitles(const QString &source)
{
    const ToolRun run = runTool(
        {QStringLiteral("list"), source, QStringLiteral("--all"), QStringLiteral("--json")});
    return QJsonDocument::fromJson(run.out.toUtf8()).object().value("titles").toArray();
}

} // namespace

// list and convert take the titles a player would play, and say how the titles relate.
class PlayerTitlesCliTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(makePlayerClips(m_work.path()));
        m_series = m_work.filePath(QStringLiteral("Series"));
        m_decoys = m_work.filePath(QStringLiteral("Decoys"));
        QVERIFY(authorPlayerDisc(m_series, seriesDiscContents(), m_work.path()));
        QVERIFY(authorPlayerDisc(m_decoys, decoyDiscContents(), m_work.path()));
        // Works on the finished disc, so it has to come after the authoring.
        QVERIFY(scrambleDecoys(m_decoys));
    }

    void listMarksTheRows()
    {
        const ToolRun series = runTool({QStringLiteral("list"), m_series});
        QCOMPARE(series.status, 0);
        // The mark, the title number in its column and the relation must stand in one line, as the
        // dot of the pattern does not match a line break.
        QVERIFY2(series.out.contains(QRegularExpression(" \\*     1 .*  \\(Episode 1\\)\n")),
                 qPrintable(series.out));
        QVERIFY(series.out.contains(QRegularExpression(" \\+     3 .*  \\(Episode 3\\)\n")));
        QVERIFY(series.out.contains(QStringLiteral(
            "* main title, + taken by default; 1 title(s) under 10 seconds not listed")));

        const ToolRun all = runTool({QStringLiteral("list"), m_series, QStringLiteral("--all")});
        // Only spaces may stand before the 4, so the pattern also proves that the title has
        // neither the * nor the + mark.
        QVERIFY(all.out.contains(
            QRegularExpression(QStringLiteral("\n +4 .*  \\(Play all: 1\u20133\\)\n"))));

        const ToolRun decoys = runTool({QStringLiteral("list"), m_decoys});
        QCOMPARE(decoys.status, 0);
        QVERIFY(decoys.out.contains(QStringLiteral(
            "* main title; 2 duplicate or scrambled title(s) not listed (--all lists them)")));
    }

    void jsonGivesTheRelations()
    {
        const QJsonArray series = jsonTitles(m_series);
        QCOMPARE(series.size(), 4);
        // Index 0 is title 1, so the expected episode is always i + 1.
        for (int i = 0; i < 3; ++i) {
            const QJsonObject episode = series.at(i).toObject();
            QCOMPARE(episode.value("episode").toInt(), i + 1);
            QCOMPARE(episode.value("selected").toBool(), true);
            QVERIFY(!episode.contains("playAllOf") && !episode.contains("scrambled"));
        }
        const QJsonObject playAll = series.at(3).toObject();
        // The relation holds title numbers, which start at 1, not positions in the array.
        QCOMPARE(playAll.value("playAllOf").toArray(), (QJsonArray{1, 2, 3}));
        QCOMPARE(playAll.value("selected").toBool(), false);
        QCOMPARE(playAll.value("main").toBool(), false);
        QVERIFY(!playAll.contains("episode") && !playAll.contains("duplicateOf"));

        const QJsonArray decoys = jsonTitles(m_decoys);
        QCOMPARE(decoys.size(), 3);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(decoys.at(i)["scrambled"].toBool(), true);
            QCOMPARE(decoys.at(i)["selected"].toBool(), false);
        }
        // For an ordinary title the key is left out, not set to false.
        QVERIFY(!decoys.at(2).toObject().contains("scrambled"));
        QCOMPARE(decoys.at(2)["main"].toBool(), true);
        QCOMPARE(decoys.at(2)["selected"].toBool(), true);
    }

    void convertTakesTheEpisodes()
    {
        const QString out = m_work.filePath(QStringLiteral("out"));
        const ToolRun run =
            runTool({QStringLiteral("convert"), m_series, QStringLiteral("-o"), out});
        QCOMPARE(run.status, 0);
        // entryList sorts by name, and the exact list shows that the play-all title was not
        // converted.
        QCOMPARE(QDir(out).entryList(QDir::Files),
                 (QStringList{"Series - Episode 01.mp4", "Series - Episode 02.mp4",
                              "Series - Episode 03.mp4"}));
    }

private:
    QTemporaryDir m_work;
    QString m_series;
    QString m_decoys;
};

QTEST_GUILESS_MAIN(PlayerTitlesCliTest)
#include "tst_playertitlescli.moc"
