// An interrupted run of a DVD's titles taken up in the window: the titles left are converted with
// the choices the journal kept, the one done is left alone.

#include "COrvexDVDRipperDlg.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "MessageBoxAnswerer.h"
#include "RunJournal.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TitleOutput.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class ResumeTitlesTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_dvd;
    DvdDisc m_disc;

    QString output(int title) const
    {
        return m_work.filePath(QStringLiteral("out/")) +
               titleOutputName(m_disc.label, title, QStringLiteral("mp4"));
    }

private slots:
    void initTestCase()
    {
        m_dvd = m_work.filePath(QStringLiteral("Three Titles"));
        QVERIFY(authorDvdFolder(m_dvd, {2, 2, 2}, m_work.path()));
        const DvdReadResult read = LibDvdStructureReader().read(m_dvd);
        QVERIFY2(read.ok(), qPrintable(read.error));
        m_disc = read.disc;
        QCOMPARE(m_disc.titles.size(), 3);
    }

    void theTitlesLeftAreConvertedWithTheirChoices()
    {
        COrvexDVDRipperDlg window;
        window.show();
        RunJournal run;
        run.sourcePath = m_dvd;
        run.label = m_disc.label;
        run.outputFolder = m_work.filePath(QStringLiteral("out"));
        for (const DvdTitle &title : std::as_const(m_disc.titles)) {
            JournalEntry entry;
            entry.title = title.number;
            entry.preset = window.m_comboPreset->itemText(1);
            entry.choices.audioTracks = defaultAudioTracks(title, QString());
            run.entries << entry;
        }
        run.entries[0].outcome = JobOutcome::Succeeded;
        writeFile(output(1), "converted before the interruption");
        const QDateTime firstMade = QFileInfo(output(1)).lastModified();
        QString error;
        // The single journal that earlier versions kept is still taken up.
        QVERIFY(RunJournalFile(RunJournalFile::oldJournalPath()).save(run, &error));

        MessageBoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
        window.offerToResume();

        const QStringList texts = answerer.texts();
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.first(), QStringLiteral("The last conversion was interrupted: 1 of 3 titles "
                                               "of %1 are done. Convert the remaining titles?")
                                    .arg(m_disc.label));
        QVERIFY2(texts.last().startsWith(QStringLiteral("The conversion has ended:")),
                 qPrintable(texts.last()));
        QVERIFY2(!texts.last().contains(QStringLiteral("title 1)")), qPrintable(texts.last()));
        QCOMPARE(window.m_comboPreset->currentIndex(), 1);
        for (int title : {2, 3}) {
            const MediaInfo converted = probeMedia(output(title));
            QVERIFY2(qAbs(converted.duration - 2) < 0.5, qPrintable(output(title)));
            QVERIFY(!converted.audioCodec.isEmpty());
        }
        QCOMPARE(readFile(output(1)), QByteArray("converted before the interruption"));
        QCOMPARE(QFileInfo(output(1)).lastModified(), firstMade);
        QVERIFY(!QFileInfo::exists(RunJournalFile::oldJournalPath()));
        QCOMPARE(RunJournalFile::interruptedPaths(), QStringList());
        window.close();
    }
};

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    ResumeTitlesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resumetitles.moc"
