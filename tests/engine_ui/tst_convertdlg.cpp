// The conversion progress dialog driven through the fake converter, whose behaviour each source
// file sets.

#include "CConvertDlg.h"
#include "MessageBoxAnswerer.h"
#include "MessageBoxes.h"
#include "RunSummary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

TestEnvironment g_environment;

constexpr int kRunTimeoutMs = 20000;

const QString kStopQuestion = QStringLiteral("Are you sure that you want to stop?");
const QString kCannotCancel =
    QStringLiteral("Operation is not supported.\nPlease stop the converting.");

QString overwriteQuestion(const QString &outputPath)
{
    return QStringLiteral("'") + outputPath +
           QStringLiteral("' already exists.\nDo you want to replace it?");
}

QLabel *currentFileLabel(CConvertDlg &dialog)
{
    return dialog.findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

QPushButton *stopButton(CConvertDlg &dialog)
{
    return dialog.findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
}

// Runs the dialog modally with whileOpen called from its event loop. A failed check in there
// stops the run and hides the dialog (which ends the modal run), so that the test ends instead of
// waiting for ever.
int runDialog(CConvertDlg &dialog, const std::function<void()> &whileOpen)
{
    QTimer::singleShot(0, &dialog, [&] {
        whileOpen();
        if (QTest::currentTestFailed()) {
            dialog.m_engine.requestStop();
            dialog.hide();
        }
    });
    return dialog.DoModal();
}

// Waits until the dialog shows the job converting (its duration probe done).
void waitForConversion(CConvertDlg &dialog, int index)
{
    QTRY_VERIFY_WITH_TIMEOUT(currentFileLabel(dialog)->text() ==
                                     dialog.m_engine.jobs().at(index).sourcePath &&
                                 dialog.m_engine.jobs().at(index).duration > 0,
                             kRunTimeoutMs);
}

} // namespace

class ConvertDlgTest final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(outputFolder()));
    }

    void beforeTheFirstTickTextIsEmptyAndBarAtZero()
    {
        CConvertDlg dialog;
        prepare(dialog, {source("a", "duration=10 pace=20")});
        QString text = QStringLiteral("not read");
        int bar = -1;
        const int result = runDialog(dialog, [&] {
            text = currentFileLabel(dialog)->text();
            bar = dialog.m_progress->value();
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(text, QString());
        QCOMPARE(bar, 0);
        QCOMPARE(dialog.m_engine.state(), EngineState::Finished);
    }

    void showsEachFileInTurnWithItsPercentage()
    {
        CConvertDlg dialog;
        const QStringList sources = {source("a", "duration=20 pace=50"),
                                     source("b", "duration=20 pace=50")};
        prepare(dialog, sources);
        QStringList texts;
        QList<int> barOfFirst;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &dialog, [&] {
            const QString text = currentFileLabel(dialog)->text();
            if (texts.isEmpty() || texts.last() != text)
                texts << text;
            if (text == sources.first())
                barOfFirst << dialog.m_progress->value();
        });
        watch.start(20);
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
        QCOMPARE(texts, (QStringList{QString(), sources.at(0), sources.at(1)}));
        QVERIFY(barOfFirst.last() > 0);
    }

    void runFiguresMoveWithTheTitlesWeightedByDuration()
    {
        CConvertDlg dialog;
        const QStringList sources = {source("short", "duration=2 pace=250"),
                                     source("long", "duration=6 pace=250")};
        prepare(dialog, sources);
        dialog.m_titleSeconds = {2, 6};
        dialog.m_engine.setAutoDeinterlace(false); // the count line without the picture check
        auto *count = dialog.findChild<QLabel *>(QStringLiteral("titleCountLabel"));
        auto *figures = dialog.findChild<QLabel *>(QStringLiteral("figuresLabel"));
        auto *run = dialog.findChild<QProgressBar *>(QStringLiteral("runProgress"));
        QVERIFY(count && figures && run);

        QStringList counts;
        QList<int> runDuringFirst;
        QList<int> runDuringSecond;
        QStringList figureTexts;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &dialog, [&] {
            if (!count->text().isEmpty() && (counts.isEmpty() || counts.last() != count->text()))
                counts << count->text();
            const QString file = currentFileLabel(dialog)->text();
            const int share = run->value() * 100 / run->maximum();
            if (file == sources.at(0))
                runDuringFirst << share;
            else if (file == sources.at(1))
                runDuringSecond << share;
            figureTexts << figures->text();
        });
        watch.start(20);
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));

        QCOMPARE(counts, (QStringList{"Title 1 of 2", "Title 2 of 2"}));
        // The short title is a quarter of the run.
        QVERIFY(!runDuringFirst.isEmpty() && !runDuringSecond.isEmpty());
        QVERIFY(std::is_sorted(runDuringFirst.begin(), runDuringFirst.end()));
        QVERIFY(std::is_sorted(runDuringSecond.begin(), runDuringSecond.end()));
        QVERIFY(runDuringFirst.last() <= 25);
        QVERIFY(runDuringSecond.first() >= 25 && runDuringSecond.last() > 25);
        QVERIFY(figureTexts.first().startsWith(QStringLiteral("Elapsed 0:00")));
        const auto shows = [&figureTexts](const QString &text) {
            return std::any_of(figureTexts.begin(), figureTexts.end(),
                               [&text](const QString &figures) { return figures.contains(text); });
        };
        QVERIFY(shows(QStringLiteral("Time left: estimating")));
        QVERIFY(shows(QStringLiteral("Time left 0:0")));
        // The fake converter does one second every 250 ms.
        QVERIFY(shows(QStringLiteral("Speed 4.0x")));
    }

    void stopAnsweredYesEndsTheRunAndClosesTheDialog()
    {
        CConvertDlg dialog;
        prepare(dialog, {source("a", "duration=200 pace=50"), source("b")});
        MessageBoxAnswerer answerer({QMessageBox::Yes});
        const int result = runDialog(dialog, [&] {
            waitForConversion(dialog, 0);
            QTest::mouseClick(stopButton(dialog), Qt::LeftButton);
        });

        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(answerer.texts(), QStringList{kStopQuestion});
        QCOMPARE(answerer.seen().first().caption, applicationTitle());
        QCOMPARE(answerer.seen().first().owner, &dialog);
        QCOMPARE(dialog.m_engine.state(), EngineState::Stopped);
        QVERIFY(readFile(output("a (partial)")).endsWith("stopped\n"));
        QCOMPARE(dialog.m_engine.jobs().at(0).outcome, JobOutcome::Stopped);
        QCOMPARE(dialog.m_engine.jobs().at(1).outputPath, QString());
        QVERIFY(dialog.failedTitles().isEmpty());
    }

    void stopAnsweredNoLetsTheRunGoOn()
    {
        CConvertDlg dialog;
        prepare(dialog, {source("a", "duration=20 pace=50")});
        MessageBoxAnswerer answerer({QMessageBox::No});
        const int result = runDialog(dialog, [&] {
            waitForConversion(dialog, 0);
            QTest::mouseClick(stopButton(dialog), Qt::LeftButton);
        });

        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(answerer.texts(), QStringList{kStopQuestion});
        QCOMPARE(dialog.m_engine.state(), EngineState::Finished);
        QVERIFY(readFile(output("a")).endsWith("complete\n"));
        QCOMPARE(dialog.m_engine.jobs().at(0).outcome, JobOutcome::Succeeded);
    }

    void cancelWhileRunningIsRefused_data()
    {
        QTest::addColumn<std::function<void(CConvertDlg &)>>("cancel");
        QTest::newRow("Escape") << std::function<void(CConvertDlg &)>(
            [](CConvertDlg &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QTest::newRow("close box")
            << std::function<void(CConvertDlg &)>([](CConvertDlg &dialog) { dialog.close(); });
    }

    void cancelWhileRunningIsRefused()
    {
        QFETCH(std::function<void(CConvertDlg &)>, cancel);
        CConvertDlg dialog;
        prepare(dialog, {source("a", "duration=200 pace=50")});
        MessageBoxAnswerer answerer({QMessageBox::Ok});
        const int result = runDialog(dialog, [&] {
            waitForConversion(dialog, 0);
            cancel(dialog);
            QVERIFY(dialog.isVisible());
            QCOMPARE(answerer.texts(), QStringList{kCannotCancel});
            QCOMPARE(answerer.seen().first().owner, &dialog);
            QCOMPARE(dialog.m_engine.state(), EngineState::Running);

            dialog.accept(); // Enter's way out is closed too, without a message
            QVERIFY(dialog.isVisible());
            QCOMPARE(answerer.seen().size(), 1);
            dialog.m_engine.requestStop();
        });
        QCOMPARE(result, int(QDialog::Accepted));
    }

    void cancelWhileStoppingIsIgnoredUntilTheRunnerEnds()
    {
        CConvertDlg dialog;
        // Needs several "q" to end, so that the stop takes a second or so.
        prepare(dialog, {source("a", "duration=10 silent=1 quitafter=4")});
        MessageBoxAnswerer answerer({QMessageBox::Yes});
        const int result = runDialog(dialog, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(dialog.m_engine.jobs().at(0).duration > 0, kRunTimeoutMs);
            QTest::mouseClick(stopButton(dialog), Qt::LeftButton);
            QCOMPARE(dialog.m_engine.state(), EngineState::Stopping);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            dialog.close();
            QVERIFY(dialog.isVisible());
            QCOMPARE(answerer.texts(), QStringList{kStopQuestion});
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(dialog.m_engine.state(), EngineState::Stopped);
        QVERIFY(readFile(output("a (partial)")).endsWith("stopped\n"));
    }

    void existingOutputsAreAskedAbout_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<JobOutcome>("outcome");
        QTest::newRow("every question answered No")
            << QMessageBox::No << false << JobOutcome::Skipped;
        QTest::newRow("every question answered Yes")
            << QMessageBox::Yes << true << JobOutcome::Succeeded;
    }

    void existingOutputsAreAskedAbout()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, replaced);
        QFETCH(JobOutcome, outcome);
        const QStringList names = {"a", "b", "c"};
        CConvertDlg dialog;
        QStringList sources;
        QStringList questions;
        for (const QString &name : names) {
            sources << source(name, "duration=2 pace=20");
            writeFile(output(name), "older output");
            questions << overwriteQuestion(output(name));
        }
        prepare(dialog, sources);
        MessageBoxAnswerer answerer({answer});

        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
        QCOMPARE(answerer.texts(), questions);
        for (const MessageBoxAnswerer::Seen &seen : answerer.seen()) {
            QCOMPARE(seen.caption, applicationTitle());
            QCOMPARE(seen.owner, &dialog);
        }
        for (const QString &name : names)
            QCOMPARE(readFile(output(name)) == "older output", !replaced);
        for (const ConvertJob &job : dialog.m_engine.jobs()) {
            QCOMPARE(job.percent, 100);
            QCOMPARE(job.outcome, outcome);
        }
    }

    void failedTitlesNameTheJobsThatFailed()
    {
        CConvertDlg dialog;
        const QStringList sources = {
            source("a", "duration=4 pace=10"), source("b", "duration=4 pace=10 fail=1"),
            source("c", "duration=4 pace=10"), source("d", "duration=4 pace=10 crash=1")};
        prepare(dialog, sources);
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
        QCOMPARE(dialog.failedTitles(), (QStringList{sources.at(1), sources.at(3)}));
    }

    void theEndOfRunTextSaysWhatTheCheckFound()
    {
        CConvertDlg dialog;
        const QStringList sources = {source("a", "duration=10 pace=10 short=1"),
                                     source("b", "duration=4 pace=10 noaudio=1"),
                                     source("c", "duration=4 pace=10")};
        prepare(dialog, sources);
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
        QCOMPARE(dialog.summary(),
                 sources.at(0) +
                     QStringLiteral(": converted, but 5.0 s shorter than the title, kept as "
                                    "\"a (partial).mp4\" -> ") +
                     fileFacts(output("a (partial)")) + QLatin1Char('\n') + sources.at(1) +
                     QStringLiteral(": converted, but no audio, kept as \"b (partial).mp4\" -> ") +
                     fileFacts(output("b (partial)")) + QLatin1Char('\n') + sources.at(2) +
                     QStringLiteral(": converted -> ") + fileFacts(output("c")));
        QCOMPARE(dialog.headline(), QStringLiteral("1 of 3 titles were converted."));
        QVERIFY(dialog.failedTitles().isEmpty());
    }

    void destroyingTheDialogMidRunStopsTheRunnerFirst_data()
    {
        QTest::addColumn<bool>("outputExists");
        QTest::newRow("while converting") << false;
        QTest::newRow("while the runner waits for the overwrite answer") << true;
    }

    // The dialog's owner never does this; the engine must survive it all the same.
    void destroyingTheDialogMidRunStopsTheRunnerFirst()
    {
        QFETCH(bool, outputExists);
        if (outputExists)
            writeFile(output("a"), "older output");
        auto dialog = std::make_unique<CConvertDlg>();
        prepare(*dialog, {source("a", "duration=200 pace=50"), source("b")});
        MessageBoxAnswerer answerer({QMessageBox::Yes});
        dialog->m_engine.start();
        if (outputExists)
            QThread::msleep(300); // the question waits for this thread, which does not answer
        else
            QTRY_VERIFY_WITH_TIMEOUT(dialog->m_engine.jobs().at(0).duration > 0, kRunTimeoutMs);

        dialog.reset();
        QVERIFY(answerer.seen().isEmpty());
        QCOMPARE(readFile(output("a (partial)")).endsWith("stopped\n"), !outputExists);
        QCOMPARE(readFile(output("a")) == "older output", outputExists);
        QVERIFY(!QFile::exists(output("b")));
    }

private:
    QString outputFolder() const { return m_dir->filePath(QStringLiteral("out")); }
    QString output(const QString &name) const
    {
        return outputFolder() + QLatin1Char('/') + name + QStringLiteral(".mp4");
    }

    // A source file for the fake converter, which reads its behaviour from the content.
    QString source(const QString &name, const QByteArray &behaviour = "duration=2 pace=10")
    {
        const QString path = m_dir->filePath(name + QStringLiteral(".VOB"));
        writeFile(path, behaviour);
        return path;
    }

    // What the Convert command hands over before it runs the dialog.
    void prepare(CConvertDlg &dialog, const QStringList &sources) const
    {
        dialog.m_engine.setConverterArgs(QStringLiteral("-c copy"));
        dialog.m_engine.setOutputExtension(QStringLiteral("mp4"));
        dialog.setOverwrite(OverwritePolicy::Ask);
        dialog.m_engine.setOutputFolder(outputFolder());
        for (const QString &path : sources)
            dialog.m_engine.addFile(path);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_MAIN(ConvertDlgTest)
#include "tst_convertdlg.moc"
