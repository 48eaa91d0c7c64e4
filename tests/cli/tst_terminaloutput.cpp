// Control characters that a disc's label, a path or a name carries reach the terminal escaped
// ("\x1b"), so that they cannot retitle or recolour it; the JSON output keeps them as they are.

#include "DvdFixture.h"
#include "TestEnvironment.h"
#include "ToolRun.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

TestEnvironment environment;

// A name that sets the terminal's title, rings its bell, turns its text red, deletes and, in
// UTF-8, sends the one-character control sequence introducer.
const QString kHostile = QStringLiteral("Evil\x1b]0;owned\x07 \x1b[31mDisc\x7f\u009b2J");
const QString kShown = QStringLiteral("Evil\\x1b]0;owned\\x07 \\x1b[31mDisc\\u007f\\u009b2J");

bool holdsControls(const QString &text)
{
    for (const QChar c : text) {
        if ((c.category() == QChar::Other_Control) && c != QLatin1Char('\n'))
            return true;
    }
    return false;
}

} // namespace

class TerminalOutputTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.path() + QLatin1Char('/') + kHostile;
        QVERIFY(authorDvdFolder(m_dvd, {3.0}, m_work.path()));
    }

    void listShowsTheLabelEscaped()
    {
        const ToolRun run = runTool({QStringLiteral("list"), m_dvd});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(kShown + QStringLiteral("  (") + m_work.path()),
                 qPrintable(run.out));
        QVERIFY2(!holdsControls(run.out), qPrintable(run.out));
    }

    void jsonKeepsTheLabel()
    {
        const ToolRun run = runTool({QStringLiteral("list"), m_dvd, QStringLiteral("--json")});
        QCOMPARE(run.status, 0);
        const QJsonObject disc = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(disc.value(QStringLiteral("label")).toString(), kHostile);
        QCOMPARE(disc.value(QStringLiteral("source")).toString(), m_dvd);
    }

    void reasonsShowThePathEscaped()
    {
        const QString missing = m_work.path() + QStringLiteral("/gone ") + kHostile;
        const ToolRun run = runTool({QStringLiteral("list"), missing});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("/gone ") + kShown), qPrintable(run.err));
        QVERIFY2(!holdsControls(run.err), qPrintable(run.err));
    }

    // The progress lines and the summary name the output folder escaped; the file is made.
    void convertShowsPathsEscaped()
    {
        const QString output = m_work.path() + QStringLiteral("/out ") + kHostile;
        const ToolRun run = runTool({QStringLiteral("convert"), m_dvd, QStringLiteral("-o"), output,
                                     QStringLiteral("--crop"), QStringLiteral("off")},
                                    240000);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(QStringLiteral("/out ") + kShown + QLatin1Char('/')),
                 qPrintable(run.out));
        QVERIFY2(run.err.contains(QStringLiteral("/out ") + kShown + QLatin1Char('/')),
                 qPrintable(run.err));
        QVERIFY2(!holdsControls(run.out) && !holdsControls(run.err), qPrintable(run.out + run.err));
        QCOMPARE(QDir(output).entryList({QStringLiteral("*.mp4")}, QDir::Files).size(), 1);
    }

private:
    QTemporaryDir m_work;
    QString m_dvd;
};

QTEST_GUILESS_MAIN(TerminalOutputTest)
#include "tst_terminaloutput.moc"
