/*
 * Checks what the main window does with a folder that holds several DVDs: it offers a choice, and
 * the user loads one, queues them all or cancels. The shelf of DVDs is authored once and shared,
 * while each test gets a fresh window. A DialogDriver has to exist before loadTitles is called,
 * because its callback plays the user while the offer is open. Afterwards the tests compare the
 * window's source, title list and queue with m_dvds.
 */
#include "COrvexDVDRipperDlg.h"
#include "CSeveralDvdsDlg.h"
#include "CSourceViews.h"
#include "CTitleList.h"
#include "DialogDriver.h"
#include "DvdFixture.h"
#include "MessageBoxAnswerer.h"
#include "QueueController.h"
#include "SourceController.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A folder that holds several DVDs side by side: two DVD folders and an ISO image, beside a file
// and a folder that are no DVDs.
class SeveralDvdsTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_shelf = m_work.filePath(QStringLiteral("shelf"));
        // The order matters: the tests expect the offer's rows and the queue's entries in this
        // same order, so row 1 is Beta.
        m_dvds = {m_shelf + QStringLiteral("/Alpha"), m_shelf + QStringLiteral("/Beta"),
                  m_shelf + QStringLiteral("/gamma.iso")};
        QVERIFY(QDir().mkpath(m_shelf));
        QVERIFY(authorDvdFolder(m_dvds.at(0), {2}, m_work.path()));
        QVERIFY(authorDvdFolder(m_dvds.at(1), {3}, m_work.path()));
        // The image's source folder is authored beside the shelf, not in it, or the offer would
        // count a fourth DVD.
        const QString gamma = m_work.filePath(QStringLiteral("gamma"));
        QVERIFY(authorDvdFolder(gamma, {2}, m_work.path()));
        QVERIFY(makeIsoImage(m_dvds.at(2), gamma, QStringLiteral("GAMMA")));
        writeFile(m_shelf + QStringLiteral("/notes.txt"), "not a DVD\n");
        QVERIFY(QDir().mkpath(m_shelf + QStringLiteral("/empty")));
        m_output = m_work.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(m_output));
    }

    void init()
    {
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    }

    void cleanup()
    {
        m_dlg->close();
        m_dlg.reset();
    }

    void theFolderSaysHowManyDvdsAndLoadsThePickedOne()
    {
        QString said;
        QStringList offered;
        // The texts are copied out while the dialog is open and compared only after loadTitles has
        // returned, so nothing touches the dialog once it is gone.
        DialogDriver<CSeveralDvdsDlg> offer([&](CSeveralDvdsDlg *dlg) {
            said = dlg->m_labelCount->text();
            for (int row = 0; row < dlg->m_list->count(); ++row)
                offered << dlg->m_list->item(row)->text();
            dlg->m_list->setCurrentRow(1);
            dlg->m_btnLoad->click();
        });
        MessageBoxAnswerer answerer;
        QVERIFY(m_dlg->loadTitles(m_shelf));

        QCOMPARE(offer.seen(), 1);
        QCOMPARE(said, QStringLiteral("\"%1\" holds 3 DVDs. Load one of them, or add all of them "
                                      "to the queue with the present preset and output folder.")
                           .arg(m_shelf));
        QCOMPARE(offered, (QStringList{"Alpha", "Beta", "gamma.iso"}));
        QVERIFY2(answerer.texts().isEmpty(), qPrintable(answerer.texts().join('\n')));
        QCOMPARE(m_dlg->m_sources->source(), m_dvds.at(1));
        const CTitleList *titles = m_dlg->m_sourceViews->m_titleList;
        QCOMPARE(titles->rowCount(), 1);
        // Beta was authored with one title of 3 seconds and the other two DVDs with 2 seconds, so
        // the length proves that the picked DVD was read. Half a second of tolerance still tells 3
        // from 2.
        QVERIFY(qAbs(titles->disc().titles.value(0).seconds - 3) < 0.5);
    }

    void addAllPutsEveryDvdInTheQueueWithItsUsualTicks()
    {
        // Set before the offer appears, since adding all uses the output folder the window holds
        // at that moment.
        m_dlg->m_editOutputFolder->setText(m_output);
        DialogDriver<CSeveralDvdsDlg> offer(
            [](CSeveralDvdsDlg *dlg) { dlg->m_btnAddAll->click(); });
        MessageBoxAnswerer answerer;
        m_dlg->loadTitles(m_shelf);

        QCOMPARE(offer.seen(), 1);
        QVERIFY2(answerer.texts().isEmpty(), qPrintable(answerer.texts().join('\n')));
        const QList<QueueEntry> entries = m_dlg->m_queue->queue().entries();
        QStringList queued;
        for (const QueueEntry &entry : entries) {
            queued << entry.run.sourcePath;
            // One entry per run, because each of the DVDs was authored with a single title.
            QCOMPARE(entry.run.entries.size(), 1);
            QCOMPARE(entry.run.outputFolder, m_output);
        }
        QCOMPARE(queued, m_dvds);
    }

    // Cancelled, the offer leaves the window as it was.
    void cancelLoadsNothing()
    {
        DialogDriver<CSeveralDvdsDlg> offer([](CSeveralDvdsDlg *dlg) { dlg->reject(); });
        QVERIFY(!m_dlg->loadTitles(m_shelf));
        QCOMPARE(offer.seen(), 1);
        QVERIFY(!m_dlg->m_sources->hasSource());
        QVERIFY(m_dlg->m_queue->queue().entries().isEmpty());
    }

private:
    QTemporaryDir m_work;
    QString m_shelf;
    QStringList m_dvds;
    QString m_output;
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
};

int main(int argc, char *argv[])
{
    // Built before the application object and therefore destroyed after it.
    TestEnvironment env;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    SeveralDvdsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_severaldvds.moc"
