#include "COrvexDVDRipperDlg.h"
#include "CTextToolBar.h"
#include "DvdFixture.h"
#include "MessageBoxAnswerer.h"
#include "QueueController.h"
#include "QueueJournal.h"
#include "QueuePane.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// Sources queued in the window and converted in the background, with the real converter.
class QueueWindowTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_folder;

    QString image(const QString &label)
    {
        const QString path = m_work.filePath(label + QStringLiteral(".iso"));
        return makeIsoImage(path, m_folder, label) ? path : QString();
    }

    static QStringList states(COrvexDVDRipperDlg &dlg)
    {
        QStringList texts;
        for (const QueueEntry &entry : dlg.m_queue->queue().entries())
            texts << entry.run.label + QStringLiteral(": ") + entry.stateText();
        return texts;
    }

    static void addToQueue(COrvexDVDRipperDlg &dlg)
    {
        dlg.m_toolBar->actionForCommand(32775)->trigger();
    }

private slots:
    void initTestCase()
    {
        m_folder = m_work.filePath(QStringLiteral("dvd"));
        QVERIFY(authorDvdFolder(m_folder, {3}, m_work.filePath(QStringLiteral("work"))));
    }

    void twoImagesQueuedConvertWhileTheWindowTakesAThird()
    {
        const QString first = image(QStringLiteral("FIRST"));
        const QString second = image(QStringLiteral("SECOND"));
        const QString third = image(QStringLiteral("THIRD"));
        const QString out = m_work.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));

        MessageBoxAnswerer answerer;
        COrvexDVDRipperDlg dlg;
        dlg.show();
        dlg.m_editOutputFolder->setText(out);
        QVERIFY(dlg.loadTitles(first));
        addToQueue(dlg);
        // Moved and removed while waiting.
        QVERIFY(dlg.loadTitles(second));
        addToQueue(dlg);
        addToQueue(dlg);
        QueuePane *pane = dlg.m_queue->pane();
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->m_list->rowCount(), 3);
        pane->m_list->setCurrentCell(2, 0);
        pane->m_btnRemove->click();
        pane->m_list->setCurrentCell(1, 0);
        QVERIFY(pane->m_btnUp->isEnabled());
        pane->m_btnUp->click();
        QCOMPARE(states(dlg), (QStringList{"SECOND: Waiting", "FIRST: Waiting"}));

        dlg.OnConvert();
        QVERIFY(dlg.m_queue->isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(pane->m_list->item(0, 1)->text(),
                                  QStringLiteral("Converting title 1 of 1"), 120000);
        // The window is free meanwhile: a third source loads and joins the queue.
        QVERIFY(dlg.loadTitles(third));
        addToQueue(dlg);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning(), 240000);
        QCOMPARE(states(dlg), (QStringList{"SECOND: Done", "FIRST: Done", "THIRD: Done"}));
        QTRY_COMPARE(pane->m_list->item(2, 1)->text(), QStringLiteral("Done"));
        QCOMPARE(
            QDir(out).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"FIRST - Title 01.mp4", "SECOND - Title 01.mp4", "THIRD - Title 01.mp4"}));
        for (const QString &name : QDir(out).entryList(QDir::Files))
            QVERIFY(std::abs(probeMedia(QDir(out).filePath(name)).duration - 3) < 1);
        QCOMPARE(answerer.texts(), QStringList());
        QTRY_VERIFY(QDir(environment().dataHome() + QStringLiteral("/Orvex DVD To MP4/runs"))
                        .entryList({QStringLiteral("queue-*.json")}, QDir::Files)
                        .isEmpty());
        dlg.close();
    }

    void anInterruptedQueueIsOfferedAtStartAndResumed()
    {
        const QString source = image(QStringLiteral("RESUMED"));
        const QString out = m_work.filePath(QStringLiteral("resumed"));
        QVERIFY(QDir().mkpath(out));
        {
            COrvexDVDRipperDlg dlg;
            dlg.show();
            dlg.m_editOutputFolder->setText(out);
            QVERIFY(dlg.loadTitles(source));
            addToQueue(dlg);
            addToQueue(dlg);
            ConversionQueue &queue = dlg.m_queue->queue();
            QString error;
            QVERIFY(queue.keepJournal(QueueJournalFile::forNewQueue(), &error));
            queue.setState(queue.entries().first().id, QueueState::Done);
            // The window goes without ending its queue, as when it is killed.
        }
        MessageBoxAnswerer answerer({QMessageBox::Yes});
        COrvexDVDRipperDlg dlg;
        dlg.show();
        dlg.offerToResume();
        QCOMPARE(answerer.texts(), QStringList{"A queue was interrupted: 1 of 2 sources are done. "
                                               "Convert the remaining sources?"});
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning(), 240000);
        QCOMPARE(states(dlg), QStringList{"RESUMED: Done"});
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{"RESUMED - Title 01.mp4"});
        QTRY_VERIFY(QDir(environment().dataHome() + QStringLiteral("/Orvex DVD To MP4/runs"))
                        .entryList({QStringLiteral("queue-*.json")}, QDir::Files)
                        .isEmpty());
        dlg.close();
    }

public:
    static TestEnvironment &environment()
    {
        static TestEnvironment env;
        return env;
    }
};

int main(int argc, char *argv[])
{
    QueueWindowTest::environment();
    QApplication app(argc, argv);
    QueueWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_queuewindow.moc"
