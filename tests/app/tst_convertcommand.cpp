#include "CConvertDlg.h"
#include "COrvexDVDRipperDlg.h"
#include "DialogDriver.h"
#include "MessageBoxAnswerer.h"
#include "OpticalDrives.h"
#include "RunSummary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "WidgetLookup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kInvalidFolder = QStringLiteral("Destination folder is invalid.");
const QString kNothingTicked = QStringLiteral("No items were selected!\n");
const QString kNothingToConvert =
    QStringLiteral("There is nothing to convert. Add a DVD with Disc or Folder first.");
const QString kCreateQuestion =
    QStringLiteral("The output folder \"%1\" does not exist.\nDo you want to create it?");

// The end-of-run message for titles and how each ended.
QString summary(const QList<std::pair<QString, QString>> &titles)
{
    QString text = QStringLiteral("The conversion has ended:");
    for (const auto &[title, outcome] : titles)
        text += QLatin1Char('\n') + title + QStringLiteral(": ") + outcome;
    return text;
}

// Records the files a progress dialog shows, in the order it shows them.
class ProgressWatcher
{
public:
    ProgressWatcher()
        : m_driver([this](CConvertDlg *dlg) {
              m_dialogs++;
              m_dialog = dlg;
          })
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            ConvertJob job;
            if (m_dialog && m_dialog->m_engine.getCurrentJob(job) &&
                (m_files.isEmpty() || m_files.last() != job.sourcePath))
                m_files << job.sourcePath;
        });
        m_timer.start(5);
    }
    int m_dialogs = 0;
    QPointer<CConvertDlg> m_dialog;
    QStringList m_files;

private:
    DialogDriver<CConvertDlg> m_driver;
    QTimer m_timer;
};

} // namespace

class ConvertCommandTest final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_work = std::make_unique<QTemporaryDir>();
        m_output = m_work->path() + QStringLiteral("/out");
        QDir().mkpath(m_output);
        m_titles.clear();
        for (int i = 1; i <= 3; ++i) {
            const QString title = m_work->path() + QStringLiteral("/dvd/VTS_0%1_1.VOB").arg(i);
            writeFile(title, "duration=3 pace=30 step=1\n");
            m_titles << title;
        }
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->show();
        m_dlg->m_editOutputFolder->setText(m_output);
        setSystemRoot(QString());
    }

    void cleanup()
    {
        m_dlg->close();
        m_dlg.reset();
        m_work.reset();
    }

    void emptyListSaysThereIsNothingToConvert()
    {
        MessageBoxAnswerer answerer;
        ProgressWatcher watcher;
        m_dlg->m_editOutputFolder->setText(QStringLiteral("/no/such/folder"));
        m_dlg->OnConvert();
        QTest::qWait(50);
        QCOMPARE(answerer.texts(), QStringList{kNothingToConvert});
        QCOMPARE(watcher.m_dialogs, 0);
    }

    void missingOutputFolderIsCreatedOnlyWhenTheUserAgrees_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("created");
        QTest::newRow("declined") << "new/out" << QMessageBox::No << "" << false;
        QTest::newRow("created, then the ticks are checked")
            << "new/out" << QMessageBox::Yes << kNothingTicked << true;
        QTest::newRow("cannot be created")
            << "file/out" << QMessageBox::Yes
            << QStringLiteral("The output folder \"%1\" could not be created.") << false;
    }

    void missingOutputFolderIsCreatedOnlyWhenTheUserAgrees()
    {
        QFETCH(QString, folder);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, then);
        QFETCH(bool, created);
        addRows();
        writeFile(m_work->path() + QStringLiteral("/file"), "x");
        folder = m_work->path() + QLatin1Char('/') + folder;
        m_dlg->m_editOutputFolder->setText(folder);

        MessageBoxAnswerer answerer({answer, QMessageBox::Ok});
        ProgressWatcher watcher;
        m_dlg->OnConvert();
        QStringList expected{kCreateQuestion.arg(folder)};
        if (!then.isEmpty())
            expected << (then.contains(QStringLiteral("%1")) ? then.arg(folder) : then);
        QCOMPARE(answerer.texts(), expected);
        QCOMPARE(answerer.seen().first().icon, QMessageBox::Question);
        QCOMPARE(QFileInfo(folder).isDir(), created);
        QCOMPARE(watcher.m_dialogs, 0);
    }

    void outputFolderIsCheckedBeforeTheTicks_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << true << kInvalidFolder;
        QTest::newRow("a file") << "file" << true << kInvalidFolder;
        QTest::newRow("a file, nothing ticked") << "file" << false << kInvalidFolder;
        QTest::newRow("valid, nothing ticked") << "out" << false << kNothingTicked;
    }

    void outputFolderIsCheckedBeforeTheTicks()
    {
        QFETCH(QString, folder);
        QFETCH(bool, tick);
        QFETCH(QString, message);
        addRows();
        writeFile(m_work->path() + QStringLiteral("/file"), "x");
        if (!folder.isEmpty() && !folder.startsWith(QLatin1Char('/')))
            folder = m_work->path() + QLatin1Char('/') + folder;
        m_dlg->m_editOutputFolder->setText(folder);
        if (tick)
            m_dlg->m_listSources->item(0, 0)->setCheckState(Qt::Checked);

        MessageBoxAnswerer answerer;
        ProgressWatcher watcher;
        m_dlg->OnConvert();
        QCOMPARE(answerer.texts(), QStringList{message});
        QCOMPARE(answerer.seen().first().caption,
                 QStringLiteral("Orvex Free DVD To MP4 Converter"));
        QCOMPARE(answerer.seen().first().owner, m_dlg.get());
        QCOMPARE(watcher.m_dialogs, 0);
        QVERIFY(QDir(m_output).isEmpty());
    }

    void outputFolderOnAnOpticalDriveIsRefused()
    {
        const QString root = m_work->path() + QStringLiteral("/system");
        writeFile(root + "/sys/block/sr0/device/type", "5\n");
        writeFile(root + "/sys/block/sr0/dev", "11:0\n");
        writeFile(root + "/proc/self/mountinfo",
                  "36 25 11:0 / " + m_output.toUtf8() + " ro - iso9660 /dev/sr0 ro\n");
        setSystemRoot(root);
        addRows();
        m_dlg->m_listSources->item(0, 0)->setCheckState(Qt::Checked);
        MessageBoxAnswerer answerer;
        m_dlg->OnConvert();
        QCOMPARE(answerer.texts(), QStringList{kInvalidFolder});
        setSystemRoot(QString());
    }

    void convertsTheTickedRowsInListOrder()
    {
        addRows();
        m_dlg->m_listSources->item(1, 0)->setCheckState(Qt::Checked);
        m_dlg->m_listSources->item(2, 0)->setCheckState(Qt::Checked);
        MessageBoxAnswerer answerer;
        ProgressWatcher watcher;
        m_dlg->OnConvert();

        QCOMPARE(answerer.texts(),
                 QStringList{summary({{m_titles.at(1), "converted" + madeAs("VTS_02_1.mp4")},
                                      {m_titles.at(2), "converted" + madeAs("VTS_03_1.mp4")}})});
        QCOMPARE(answerer.seen().first().owner, m_dlg.get());
        QCOMPARE(watcher.m_dialogs, 1);
        QCOMPARE(watcher.m_files, (QStringList{m_titles.at(1), m_titles.at(2)}));
        QCOMPARE(QDir(m_output).entryList(QDir::Files),
                 (QStringList{"VTS_02_1.mp4", "VTS_03_1.mp4"}));
        const QByteArray converted = readFile(m_output + QStringLiteral("/VTS_02_1.mp4"));
        QVERIFY(converted.contains("arg: -crf\narg: 35.0\narg: -vcodec\narg: libx264\n"));
        QVERIFY(converted.contains("complete"));
        // The ticks stay for the next run.
        QCOMPARE(m_dlg->m_listSources->item(1, 0)->checkState(), Qt::Checked);
        QCOMPARE(m_dlg->m_listSources->item(0, 0)->checkState(), Qt::Unchecked);
    }

    void existingOutputsAreKeptWhenEveryQuestionIsAnsweredNo()
    {
        addRows();
        for (int row = 0; row < 3; ++row)
            m_dlg->m_listSources->item(row, 0)->setCheckState(Qt::Checked);
        for (const char *name : {"VTS_01_1.mp4", "VTS_02_1.mp4", "VTS_03_1.mp4"})
            writeFile(m_output + QLatin1Char('/') + QLatin1String(name), "older output");

        MessageBoxAnswerer answerer({QMessageBox::No});
        ProgressWatcher watcher;
        m_dlg->OnConvert();

        QCOMPARE(watcher.m_dialogs, 1);
        QCOMPARE(
            answerer.texts(),
            (QStringList{
                "'" + m_output + "/VTS_01_1.mp4' already exists.\nDo you want to replace it?",
                "'" + m_output + "/VTS_02_1.mp4' already exists.\nDo you want to replace it?",
                "'" + m_output + "/VTS_03_1.mp4' already exists.\nDo you want to replace it?",
                summary(
                    {{m_titles.at(0), "skipped (kept the existing file)" + madeAs("VTS_01_1.mp4")},
                     {m_titles.at(1), "skipped (kept the existing file)" + madeAs("VTS_02_1.mp4")},
                     {m_titles.at(2),
                      "skipped (kept the existing file)" + madeAs("VTS_03_1.mp4")}})}));
        QCOMPARE(answerer.seen().first().ownerClass, QStringLiteral("CConvertDlg"));
        for (const char *name : {"VTS_01_1.mp4", "VTS_02_1.mp4", "VTS_03_1.mp4"})
            QCOMPARE(readFile(m_output + QLatin1Char('/') + QLatin1String(name)),
                     QByteArray("older output"));
    }

    // The data folder lies below a file: the run says so, with the folder and the reason, before
    // it converts, since it keeps no journal.
    void unwritableDataFolderIsNamedWhenARunStarts()
    {
        QVERIFY(m_dlg->loadTitles(m_work->path() + QStringLiteral("/dvd")));
        m_dlg->m_listSources->item(0, 0)->setCheckState(Qt::Checked);
        writeFile(m_work->path() + QStringLiteral("/taken"), "a file, not a folder");
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_work->path() + QStringLiteral("/taken/data")));
        MessageBoxAnswerer answerer;
        ProgressWatcher watcher;
        m_dlg->OnConvert();
        qputenv("XDG_DATA_HOME", dataHome);

        QCOMPARE(watcher.m_dialogs, 1);
        QVERIFY2(answerer.texts().size() == 2, qPrintable(answerer.texts().join('\n')));
        QCOMPARE(answerer.texts().first(),
                 QStringLiteral("The data folder \"%1/taken/data/Orvex DVD To MP4\" cannot be "
                                "written (Not a directory): the run keeps no journal to resume it "
                                "from and no activity log.")
                     .arg(m_work->path()));
    }

    void endOfRunMessageSaysHowEachTitleEnded()
    {
        addRows();
        writeFile(m_titles.at(1), "duration=3 pace=30 step=1 fail=1\n");
        for (int row = 0; row < 3; ++row)
            m_dlg->m_listSources->item(row, 0)->setCheckState(Qt::Checked);
        MessageBoxAnswerer answerer;
        m_dlg->OnConvert();

        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().owner, m_dlg.get());
        QCOMPARE(answerer.seen().first().caption,
                 QStringLiteral("Orvex Free DVD To MP4 Converter"));
        QCOMPARE(answerer.texts().first(),
                 summary({{m_titles.at(0), "converted" + madeAs("VTS_01_1.mp4")},
                          {m_titles.at(1), "failed: Error while encoding"},
                          {m_titles.at(2), "converted" + madeAs("VTS_03_1.mp4")}}));
        QCOMPARE(QDir(m_output).entryList(QDir::Files),
                 (QStringList{"VTS_01_1.mp4", "VTS_03_1.mp4"}));
    }

    void stoppedTitleIsReportedWithHowFarItGot()
    {
        addRows();
        writeFile(m_titles.at(0), "duration=100 pace=20 step=1\n");
        m_dlg->m_listSources->item(0, 0)->setCheckState(Qt::Checked);
        MessageBoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
        DialogDriver<CConvertDlg> driver([](CConvertDlg *progress) {
            QTimer::singleShot(800, progress,
                               [progress] { progress->findChild<QPushButton *>()->click(); });
        });
        m_dlg->OnConvert();

        QCOMPARE(answerer.texts().size(), 2);
        const QString message = answerer.texts().last();
        const QRegularExpression stopped(
            QRegularExpression::escape(m_titles.at(0)) +
            QStringLiteral(": stopped at ([0-9]+)%, kept as \"VTS_01_1 \\(partial\\)\\.mp4\"") +
            QRegularExpression::escape(madeAs("VTS_01_1 (partial).mp4")) + QStringLiteral("$"));
        const QRegularExpressionMatch match = stopped.match(message);
        QVERIFY2(match.hasMatch(), qPrintable(message));
        QVERIFY(match.captured(1).toInt() > 0);
        QVERIFY(match.captured(1).toInt() < 100);
        QVERIFY(
            readFile(m_output + QStringLiteral("/VTS_01_1 (partial).mp4")).endsWith("stopped\n"));
    }

    void openFolderInTheEndOfRunMessageShowsTheOutputFolder()
    {
        addRows();
        m_dlg->m_listSources->item(0, 0)->setCheckState(Qt::Checked);
        QStringList opened;
        m_dlg->m_openFolder = [&opened](const QString &folder) {
            opened << folder;
            return true;
        };
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (box && box->isVisible())
                    buttonNamed(box, QStringLiteral("Open folder"))->click();
            }
        });
        poll.start(20);
        m_dlg->OnConvert();
        QCOMPARE(opened, QStringList{m_output});
    }

    void mainWindowStaysOpenWhileARunWorks()
    {
        addRows();
        writeFile(m_titles.at(0), "duration=20 pace=50 step=1\n");
        m_dlg->m_listSources->item(0, 0)->setCheckState(Qt::Checked);
        bool closed = true;
        DialogDriver<CConvertDlg> driver([this, &closed](CConvertDlg *progress) {
            QTimer::singleShot(400, progress, [this, &closed, progress] {
                closed = m_dlg->close();
                MessageBoxAnswerer *answerer = new MessageBoxAnswerer({QMessageBox::Yes});
                answerer->setParent(progress);
                progress->findChild<QPushButton *>()->click();
            });
        });
        m_dlg->OnConvert();
        QVERIFY(!closed);
        QVERIFY(m_dlg->isVisible());
        QVERIFY(readFile(m_output + QStringLiteral("/VTS_01_1 (partial).mp4")).contains("stopped"));
    }

private:
    // How the end-of-run message names the output file of that name.
    QString madeAs(const char *name) const
    {
        return QStringLiteral(" -> ") +
               fileFacts(m_output + QLatin1Char('/') + QLatin1String(name));
    }

    void addRows()
    {
        QTableWidget *list = m_dlg->m_listSources;
        for (const QString &title : std::as_const(m_titles)) {
            const int row = list->rowCount();
            list->insertRow(row);
            auto *item = new QTableWidgetItem(title);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            list->setItem(row, 0, item);
        }
    }

    std::unique_ptr<QTemporaryDir> m_work;
    QString m_output;
    QStringList m_titles;
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
};

int main(int argc, char *argv[])
{
    TestEnvironment env;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    ConvertCommandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_convertcommand.moc"
