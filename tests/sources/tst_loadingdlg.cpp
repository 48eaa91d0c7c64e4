// The title loading dialog driven through the fake converter, whose probe answers and pace each
// title file sets.

#include "CLoadingDlg.h"
#include "ConverterProcess.h"
#include "TestEnvironment.h"
#include "WidgetLookup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

#include <functional>

namespace {

// As a global it is constructed before the main() of QTEST_MAIN creates the QApplication, so
// whatever it sets up is in place by then.
TestEnvironment g_environment;

// Lies below the 60000 ms delay of the stalled probes, so a wait that fails gives up before such a
// probe could answer by itself.
constexpr int kLoadTimeoutMs = 20000;

// Writes title files (and any other files) under root; each file's content tells the fake
// converter how to answer.
void writeFolder(const QString &root, const QList<std::pair<QString, QByteArray>> &files)
{
    for (const auto &[name, behaviour] : files) {
        const QString path = root + QLatin1Char('/') + name;
        // A failed QVERIFY returns from this helper alone: the remaining files stay unwritten, and
        // the calling test runs on although it is already marked as failed.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(behaviour);
    }
}

// Keeps the order of the titles, so that comparing the result checks their sequence as well as
// their paths.
QStringList sourcePaths(const QList<ProbedFile> &titles)
{
    QStringList paths;
    for (const ProbedFile &title : titles)
        paths << title.path;
    return paths;
}

// Runs one load of folder with whileOpen called from the dialog's event loop; a failed check in
// there ends the dialog so that the test does not wait for ever.
int runLoad(
    CLoadingDlg &dialog, const QString &folder, const std::function<void()> &whileOpen = [] {})
{
    dialog.SetSource(QStringLiteral(".VOB"), folder);
    // Queued here but run by the event loop inside DoModal(), so whileOpen finds the dialog open.
    // The captures by reference hold because this function is still waiting in DoModal() at that
    // time.
    QTimer::singleShot(0, &dialog, [&] {
        whileOpen();
        // A failed check in whileOpen returns from whileOpen only; this test of the global state
        // is what carries the failure on to the dialog.
        if (QTest::currentTestFailed())
            dialog.hide();
    });
    return dialog.DoModal();
}

// The bar's positions during a load, each change once, starting with the position on opening.
class BarRecorder
{
public:
    // Has to be constructed before runLoad(), so that its timer is queued ahead of the one that
    // runs whileOpen. The lambdas keep this, so the recorder must stay in place and alive while
    // the bar can move.
    explicit BarRecorder(CLoadingDlg &dialog)
    {
        // The opening position is read from the event loop, not here: a dialog that has already
        // run a load may still show that load's final 100.
        QTimer::singleShot(0, &dialog, [this, &dialog] { record(dialog.m_progress->value()); });
        QObject::connect(dialog.m_progress, &QProgressBar::valueChanged, &dialog,
                         [this](int value) { record(value); });
    }
    QList<int> values() const { return m_values; }

private:
    void record(int value)
    {
        // The deferred first reading and valueChanged can both report the same position, which
        // must count once.
        if (m_values.isEmpty() || m_values.last() != value)
            m_values << value;
    }

    QList<int> m_values;
};

} // namespace

class LoadingDlgTest final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test and each data row; replacing the pointer deletes the previous
        // folder with its files.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Two probes at a time, which end a second apart and not in scan order: the second title
    // after 0.5 s, the first after 1.5 s, the third after 2.5 s and the fourth after 3.5 s.
    void fourTitlesMoveTheBarByQuarters()
    {
        const QString root = m_dir->path();
        // The two menu files, VIDEO_TS.VOB and VTS_01_0.VOB, carry a valid duration too, so they
        // would turn up in the result if the scan took them for titles.
        writeFolder(root, {{"VIDEO_TS/VIDEO_TS.VOB", "duration=9"},
                           {"VIDEO_TS/VTS_01_0.VOB", "duration=9"},
                           {"VIDEO_TS/VTS_01_1.VOB", "duration=1295 probedelay=1500"},
                           {"VIDEO_TS/VTS_01_2.VOB", "duration=5 probedelay=500"},
                           {"VIDEO_TS/VTS_01_3.VOB", "duration=0 probedelay=2000"},
                           {"VIDEO_TS/VTS_01_4.VOB", "duration=3600 probedelay=2000 "
                                                     "format=mpeg1video"}});
        CLoadingDlg dialog;
        // Title 3 takes the slot that title 2 frees after 0.5 s and ends at 0.5 + 2 = 2.5 s; title
        // 4 takes the slot of title 1 and ends at 1.5 + 2 = 3.5 s.
        dialog.m_probes.setProbesAtOnce(2);
        const BarRecorder bar(dialog);

        QCOMPARE(runLoad(dialog, root), int(QDialog::Accepted));
        // Each of the four titles is worth 100 / 4 = 25. Seeing every step depends on the probes
        // ending well apart.
        QCOMPARE(bar.values(), (QList<int>{0, 25, 50, 75, 100}));
        const QString titles = root + QStringLiteral("/VIDEO_TS/VTS_01_");
        // Scan order, although the second title was the first to be probed.
        QCOMPARE(
            sourcePaths(dialog.m_titleFiles),
            (QStringList{titles + "1.VOB", titles + "2.VOB", titles + "3.VOB", titles + "4.VOB"}));
        // 1295 s is 21 * 60 + 35, hence 00:21:35. A duration of 0 gives the N/A text instead of a
        // time, and the leading blank belongs to each text.
        const QList<std::pair<QString, QString>> expected = {{" 00:21:35", " MPEG2"},
                                                             {" 00:00:05", " MPEG2"},
                                                             {" N/A, start: 0", " MPEG2"},
                                                             {" 01:00:00", " MPEG1"}};
        // Ends the test on a mismatch, which keeps at(i) below within the list.
        QCOMPARE(dialog.m_titleFiles.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(dialog.m_titleFiles.at(i).info.duration, expected.at(i).first);
            QCOMPARE(dialog.m_titleFiles.at(i).info.format, expected.at(i).second);
        }
    }

    void folderWithoutTitlesEndsAtTheFirstTick()
    {
        writeFolder(m_dir->path(), {{"VIDEO_TS/VIDEO_TS.VOB", ""}, {"readme.txt", ""}});
        CLoadingDlg dialog;
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(runLoad(dialog, m_dir->path()), int(QDialog::Accepted));
        // The lower bound shows that even an empty load lasts until a tick of the dialog's timer;
        // the upper one that it does not wait for a probe.
        QVERIFY(elapsed.elapsed() >= 250);
        QVERIFY(elapsed.elapsed() < 3000);
        QVERIFY(dialog.m_titleFiles.isEmpty());
        QVERIFY(dialog.m_titleFiles.isEmpty());
    }

    void cancelEndsTheLoadAndKeepsTheTitlesProbedSoFar_data()
    {
        // The numbers are matched by the if chain in the test, where anything but 0 and 1 means
        // close().
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }

    void cancelEndsTheLoadAndKeepsTheTitlesProbedSoFar()
    {
        QFETCH(int, way);
        // With two slots, title 1 ends and title 3 follows it while title 2 stalls; title 3 ends
        // and title 4 stalls in its place. Both slots are then taken, so title 5 does not get its
        // turn before the cancel.
        writeFolder(m_dir->path(), {{"VTS_01_1.VOB", "duration=7"},
                                    {"VTS_01_2.VOB", "probedelay=60000"},
                                    {"VTS_01_3.VOB", "duration=9"},
                                    {"VTS_01_4.VOB", "probedelay=60000"},
                                    {"VTS_01_5.VOB", "duration=5"}});
        CLoadingDlg dialog;
        dialog.m_probes.setProbesAtOnce(2);
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QElapsedTimer sinceCancel;
        const int result = runLoad(dialog, m_dir->path(), [&] {
            // The second and the fourth title stall side by side.
            QTRY_COMPARE_WITH_TIMEOUT(dialog.m_probes.probedCount(), 2, kLoadTimeoutMs);
            // Two probed titles alone do not prove that the process for title 4 has started;
            // cancelling has to meet both stalled converters.
            QTRY_COMPARE_WITH_TIMEOUT(ConverterProcess::liveCount(), 2, kLoadTimeoutMs);
            sinceCancel.start();
            if (way == 0)
                buttonNamed(&dialog, QStringLiteral("Cancel"))->click();
            else if (way == 1)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
            QVERIFY(dialog.isVisible()); // until the probe under way has ended
        });
        // Cancelling counts as Accepted, since the titles probed so far remain a usable result.
        QCOMPARE(result, int(QDialog::Accepted));
        // Well before the stalled probes would end on their own.
        QVERIFY(sinceCancel.elapsed() < 30000);
        // DoModal() may return only when the cancelled converters are gone.
        QCOMPARE(ConverterProcess::liveCount(), 0);
        // Titles 2 and 4, whose probes were cut off, are left out rather than listed as
        // unreadable.
        QCOMPARE(sourcePaths(dialog.m_titleFiles),
                 (QStringList{m_dir->filePath("VTS_01_1.VOB"), m_dir->filePath("VTS_01_3.VOB")}));
        QCOMPARE(dialog.m_titleFiles.size(), 2);
        QCOMPARE(dialog.m_titleFiles.at(0).info.duration, QStringLiteral(" 00:00:07"));
        QCOMPARE(dialog.m_titleFiles.at(1).info.duration, QStringLiteral(" 00:00:09"));
    }

    void probeThatDoesNotAnswerInTimeMarksItsTitleUnreadable()
    {
        writeFolder(m_dir->path(),
                    {{"VTS_01_1.VOB", "probedelay=60000"}, {"VTS_01_2.VOB", "duration=9"}});
        CLoadingDlg dialog;
        // Cuts off the 60000 ms probe of the first title after 0.3 s, while the second, which has
        // no delay, must answer within the same limit.
        dialog.m_probes.setTimeout(300);
        QCOMPARE(runLoad(dialog, m_dir->path()), int(QDialog::Accepted));
        // Unlike a cancelled title, one that timed out keeps its place in the list and is only
        // marked.
        QCOMPARE(dialog.m_titleFiles.size(), 2);
        QVERIFY(dialog.m_titleFiles.at(0).info.unreadable);
        QVERIFY(!dialog.m_titleFiles.at(1).info.unreadable);
        QCOMPARE(dialog.m_titleFiles.at(1).info.duration, QStringLiteral(" 00:00:09"));
    }

    void foreignTimerChangesNothing()
    {
        writeFolder(m_dir->path(), {{"VTS_01_1.VOB", ""}});
        CLoadingDlg dialog;
        const int result = runLoad(dialog, m_dir->path(), [&] {
            // No events meanwhile, so that the dialog's own timer cannot end the load.
            QElapsedTimer elapsed;
            elapsed.start();
            // Sleeping blocks the dialog's event loop, yet the probes go on to Finished without
            // it. From then on the next tick of the dialog's own timer would complete the load.
            while (dialog.m_probes.state() != EngineState::Finished &&
                   elapsed.elapsed() < kLoadTimeoutMs)
                QThread::msleep(10);
            // An id that is not the dialog's own. sendEvent() delivers it directly, not through
            // the queue, so no real tick can slip in before the checks.
            QTimerEvent foreign(987654);
            QCoreApplication::sendEvent(&dialog, &foreign);
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.m_titleFiles.isEmpty());
            // Had the dialog taken the foreign event for its own tick, it would have collected the
            // finished probes and moved the bar.
            QCOMPARE(dialog.m_progress->value(), 0);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        // Once events flow again, the dialog's own timer ends the load as usual.
        QCOMPARE(dialog.m_progress->value(), 100);
    }

    void eachLoadDescribesOnlyItsOwnFolder()
    {
        const QString first = m_dir->filePath(QStringLiteral("first"));
        const QString second = m_dir->filePath(QStringLiteral("second"));
        writeFolder(first, {{"VTS_01_1.VOB", "duration=60"}, {"VTS_01_2.VOB", "duration=60"}});
        writeFolder(second, {{"VTS_02_1.VOB", "duration=7 probedelay=400"}});
        CLoadingDlg dialog;
        QCOMPARE(runLoad(dialog, first), int(QDialog::Accepted));
        QCOMPARE(dialog.m_titleFiles.size(), 2);

        dialog.ClearResults();
        QVERIFY(dialog.m_titleFiles.isEmpty());
        QCOMPARE(dialog.m_probes.files().size(), 2); // the probes keep their files until next load

        // Made while the bar has one load behind it, so the expected leading 0 also shows that the
        // second load starts the bar afresh.
        const BarRecorder bar(dialog);
        QCOMPARE(runLoad(dialog, second), int(QDialog::Accepted));
        // A single title takes the bar from 0 to 100 in one step; titles left over from the first
        // folder would add steps in between.
        QCOMPARE(bar.values(), (QList<int>{0, 100}));
        QCOMPARE(sourcePaths(dialog.m_titleFiles), QStringList{second + "/VTS_02_1.VOB"});
        QCOMPARE(dialog.m_titleFiles.size(), 1);
        QCOMPARE(dialog.m_titleFiles.first().info.duration, QStringLiteral(" 00:00:07"));
        QCOMPARE(dialog.m_probes.files(), QStringList{second + "/VTS_02_1.VOB"});
    }

private:
    // Held by pointer so that init() can swap in a new folder for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_MAIN(LoadingDlgTest)
#include "tst_loadingdlg.moc"
