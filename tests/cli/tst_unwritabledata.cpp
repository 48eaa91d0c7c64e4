// A run whose data folder cannot be written (a home folder on a read-only mount, a name that is
// taken by a file) is told once, at its start, with the folder and the reason; a title's line
// names only the checks that ran.

#include "DvdFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

TestEnvironment environment;

constexpr int kConversionTimeoutMs = 240000;

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run runTool(const QStringList &arguments, const QProcessEnvironment &variables)
{
    QProcess process;
    process.setProcessEnvironment(variables);
    process.start(QStringLiteral(ORVEX_CLI_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(kConversionTimeoutMs) ||
        process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class UnwritableDataTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.path() + QStringLiteral("/Disc");
        QVERIFY(authorDvdFolder(m_dvd, {3.0}, m_work.path()));
    }

    // The home folder lies below a file, which no one (not even root) can make folders in.
    void namesTheDataFolderOnceAtTheStart()
    {
        writeFile(m_work.path() + QStringLiteral("/taken"), "a file, not a folder");
        const QString home = m_work.path() + QStringLiteral("/taken/home");
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.remove(QStringLiteral("XDG_DATA_HOME"));
        variables.remove(QStringLiteral("XDG_CONFIG_HOME"));
        variables.insert(QStringLiteral("HOME"), home);
        const Run run = runTool({QStringLiteral("convert"), m_dvd, QStringLiteral("-o"),
                                 m_work.path() + QStringLiteral("/out")},
                                variables);
        const QString said = QStringLiteral("The data folder \"%1/.local/share/Orvex DVD To MP4\" "
                                            "cannot be written (Not a directory)")
                                 .arg(home);
        QVERIFY2(run.err.count(said) == 1, qPrintable(run.err));
        QVERIFY2(!run.out.contains(QStringLiteral("chapter list")), qPrintable(run.out));
    }

    // A title file of no bytes: neither check sees a picture, and the line claims neither.
    void claimsNoCheckThatSawNothing()
    {
        const QString folder = m_work.path() + QStringLiteral("/empty");
        writeFile(folder + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"), QByteArray());
        const Run run = runTool({QStringLiteral("convert"), folder, QStringLiteral("--files"),
                                 QStringLiteral("--crop"), QStringLiteral("auto"),
                                 QStringLiteral("-o"), m_work.path() + QStringLiteral("/out2")},
                                QProcessEnvironment::systemEnvironment());
        QCOMPARE(run.status, 1);
        const QString line = run.out.section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(line.startsWith(QStringLiteral("VIDEO_TS/VTS_01_1.VOB -> ")), qPrintable(run.out));
        QVERIFY2(!line.contains(QStringLiteral("pictures:")) &&
                     !line.contains(QStringLiteral("black bars")),
                 qPrintable(line));
    }

private:
    QTemporaryDir m_work;
    QString m_dvd;
};

QTEST_GUILESS_MAIN(UnwritableDataTest)
#include "tst_unwritabledata.moc"
