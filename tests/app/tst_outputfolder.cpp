#include "COrvexDVDRipperDlg.h"
#include "MessageBoxAnswerer.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

namespace {

const QString kCannotWrite = QStringLiteral("The output folder \"%1\" cannot be written to: no "
                                            "file can be made in it. Choose another output "
                                            "folder.");

} // namespace

// An output folder that no file can be made in is refused as it is typed or picked, and again at
// Convert, before any run starts.
class OutputFolderTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_readOnly = m_work.path() + QStringLiteral("/read-only");
        QVERIFY(QDir().mkpath(m_readOnly));
        QVERIFY(QFile::setPermissions(m_readOnly, QFile::ReadOwner | QFile::ExeOwner));
        m_file = m_work.path() + QStringLiteral("/a file");
        writeFile(m_file, "not a folder");
        m_good = m_work.path() + QStringLiteral("/good");
        QVERIFY(QDir().mkpath(m_good));
        m_source = m_work.path() + QStringLiteral("/VTS_01_1.VOB");
        writeFile(m_source, QByteArray(2048, '\0'));
    }

    void cleanupTestCase()
    {
        QFile::setPermissions(m_readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void init()
    {
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->show();
        m_dlg->m_editOutputFolder->setText(m_good);
        emit m_dlg->m_editOutputFolder->editingFinished();
        QCOMPARE(m_dlg->m_strOutputFolder, m_good);
    }

    void cleanup()
    {
        m_dlg->close();
        m_dlg.reset();
    }

    void unwritableFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("skipAsRoot");
        // Root writes into a folder of mode 0555; nobody makes a file in /proc.
        QTest::newRow("read-only folder") << m_readOnly << true;
        QTest::newRow("system folder") << QStringLiteral("/proc") << false;
    }

    void unwritableFolders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, skipAsRoot);
        if (skipAsRoot && ::geteuid() == 0)
            QSKIP("root can write into a read-only folder");
        const QString warning = kCannotWrite.arg(folder);
        {
            MessageBoxAnswerer answerer;
            m_dlg->m_editOutputFolder->setText(folder);
            emit m_dlg->m_editOutputFolder->editingFinished();
            QCOMPARE(answerer.texts(), QStringList{warning});
        }
        QCOMPARE(m_dlg->m_editOutputFolder->text(), m_good);
        QCOMPARE(m_dlg->m_strOutputFolder, m_good);
        {
            MessageBoxAnswerer answerer;
            m_dlg->m_browseForFolder = [folder](QWidget *) { return folder; };
            m_dlg->OnBrowseOutputFolder();
            QCOMPARE(answerer.texts(), QStringList{warning});
        }
        QCOMPARE(m_dlg->m_editOutputFolder->text(), m_good);

        // A folder kept from the settings, or one that lost its rights since, stops Convert.
        tickSource();
        m_dlg->m_editOutputFolder->setText(folder);
        MessageBoxAnswerer answerer;
        m_dlg->OnConvert();
        QCOMPARE(answerer.texts(), QStringList{warning});
    }

    // A file where the folder should be is no folder, whoever runs the window.
    void aFileInPlaceOfTheFolder()
    {
        {
            MessageBoxAnswerer answerer;
            m_dlg->m_editOutputFolder->setText(m_file);
            emit m_dlg->m_editOutputFolder->editingFinished();
            QCOMPARE(answerer.texts(),
                     QStringList{QStringLiteral("\"%1\" is not a folder.").arg(m_file)});
        }
        QCOMPARE(m_dlg->m_strOutputFolder, m_good);
        tickSource();
        m_dlg->m_editOutputFolder->setText(m_file);
        MessageBoxAnswerer answerer;
        m_dlg->OnConvert();
        QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Destination folder is invalid.")});
    }

    // A typed folder that is not there yet is offered, as Convert offers it: Yes makes it (and the
    // folders above it) and takes it; No keeps the output folder as it was.
    void missingFolderOffered_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("afterQuestion");
        const QString missing = m_work.path() + QStringLiteral("/made/for the titles");
        QTest::newRow("yes") << missing << QMessageBox::Yes << true << QStringList();
        QTest::newRow("no") << missing + QStringLiteral(" 2") << QMessageBox::No << false
                            << QStringList();
        const QString impossible = QStringLiteral("/proc/orvex-no-such-folder");
        QTest::newRow("cannot be made")
            << impossible << QMessageBox::Yes << false
            << QStringList{QStringLiteral("The output folder \"%1\" could not be created.")
                               .arg(impossible)};
    }

    void missingFolderOffered()
    {
        QFETCH(QString, folder);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, taken);
        QFETCH(QStringList, afterQuestion);
        QVERIFY(!QFileInfo::exists(folder));
        {
            MessageBoxAnswerer answerer({answer, QMessageBox::Ok});
            m_dlg->m_editOutputFolder->setText(folder);
            emit m_dlg->m_editOutputFolder->editingFinished();
            const QStringList question{
                QStringLiteral("The output folder \"%1\" does not exist.\nDo "
                               "you want to create it?")
                    .arg(folder)};
            QCOMPARE(answerer.texts(), question + afterQuestion);
        }
        QCOMPARE(QFileInfo(folder).isDir(), taken);
        const QString expected = taken ? folder : m_good;
        QCOMPARE(m_dlg->m_strOutputFolder, expected);
        QCOMPARE(m_dlg->m_editOutputFolder->text(), expected);
    }

    // One Return says once that a folder cannot be written to, though the message takes the
    // focus from the field and gives it back.
    void oneMessageForOneReturn()
    {
        // Nobody, root included, makes a file in /proc.
        const QString unwritable = QStringLiteral("/proc");
        QLineEdit *field = m_dlg->m_editOutputFolder;
        m_dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        MessageBoxAnswerer answerer;
        QTest::keyClicks(field, unwritable);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(!answerer.texts().isEmpty());
        // The message took the focus from the field, which ended its edit once more.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCoreApplication::processEvents();
        QCOMPARE(answerer.texts(), QStringList{kCannotWrite.arg(unwritable)});
        QCOMPARE(field->text(), m_good);
    }

private:
    void tickSource()
    {
        QTableWidget *list = m_dlg->m_listSources;
        list->setRowCount(0);
        list->insertRow(0);
        auto *item = new QTableWidgetItem(m_source);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        list->setItem(0, 0, item);
    }

    QTemporaryDir m_work;
    QString m_readOnly;
    QString m_file;
    QString m_good;
    QString m_source;
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
};

int main(int argc, char *argv[])
{
    TestEnvironment env;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    OutputFolderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_outputfolder.moc"
