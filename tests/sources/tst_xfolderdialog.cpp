#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "CXFolderDialog.h"
#include "MessageBoxAnswerer.h"
#include "OpticalDriveFixture.h"
#include "Profile.h"
#include "TestEnvironment.h"

#include <functional>

namespace {

TestEnvironment g_environment;

// Runs act on the folder picker once it is shown, from inside its modal loop.
class PickerDriver : public QObject
{
public:
    explicit PickerDriver(std::function<void(CXFolderDialog *)> act) : m_act(std::move(act))
    {
        connect(&m_timer, &QTimer::timeout, this, &PickerDriver::poll);
        m_timer.start(20);
    }

private:
    void poll()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *picker = qobject_cast<CXFolderDialog *>(widget);
            if (picker && picker->isVisible() && !picker->property("driven").toBool()) {
                picker->setProperty("driven", true);
                m_act(picker);
            }
        }
    }

    std::function<void(CXFolderDialog *)> m_act;
    QTimer m_timer;
};

// Types the folder's path into the picker's name field and confirms it, as a user would.
void choose(QFileDialog *picker, const QString &folder)
{
    picker->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(folder);
    static_cast<QDialog *>(picker)->accept();
}

QString pick(const QString &folder, const QString &startFolder = {})
{
    PickerDriver driver([&](CXFolderDialog *picker) { choose(picker, folder); });
    return CXFolderDialog::pickFolder(nullptr, startFolder);
}

// The history as it stands in the settings file.
QStringList storedHistory()
{
    QSettings file(g_environment.settingsFile(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("FolderHistory"));
    QStringList folders;
    for (const QString &key : file.childKeys()) {
        if (key != QLatin1String("Folder"))
            folders.append(key + QLatin1Char('=') + file.value(key).toString());
    }
    return folders;
}

QVariant storedValue(const QString &key)
{
    return QSettings(g_environment.settingsFile(), QSettings::IniFormat).value(key);
}

} // namespace

class XFolderDialogTest final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        for (const QString name : {"a", "b", "c"})
            QDir().mkpath(m_dir.filePath(name));
        QFile::remove(g_environment.settingsFile());
    }

    void pickedFoldersFormTheHistoryMostRecentFirst()
    {
        const QString a = m_dir.filePath(QStringLiteral("a"));
        const QString b = m_dir.filePath(QStringLiteral("b"));
        QCOMPARE(pick(a), a);
        QCOMPARE(pick(b), b);
        QCOMPARE(pick(a), a);

        QCOMPARE(storedHistory(), (QStringList{"Folder0000=" + a, "Folder0001=" + b}));
        QCOMPARE(storedValue(QStringLiteral("FolderHistory/Folder")).toString(), a);
        // the dialog adds the folder it shows after the history it was given
        QCOMPARE(CXFolderDialog(QString()).history().mid(0, 2), (QStringList{a, b}));
    }

    void historyKeepsTheFiftyMostRecent()
    {
        {
            Profile profile;
            for (int i = 0; i < CXFolderDialog::kMaxHistory; ++i)
                profile.setValue(QStringLiteral("FolderHistory/Folder%1").arg(i, 4, 10, QChar('0')),
                                 QStringLiteral("/old/%1").arg(i));
        }
        const QString c = m_dir.filePath(QStringLiteral("c"));
        QCOMPARE(pick(c), c);

        const QStringList history = storedHistory();
        QCOMPARE(history.size(), CXFolderDialog::kMaxHistory);
        QCOMPARE(history.first(), "Folder0000=" + c);
        QCOMPARE(history.at(1), QStringLiteral("Folder0001=/old/0"));
        QCOMPARE(history.last(), QStringLiteral("Folder0049=/old/48"));
    }

    void opensOnTheStartFolder()
    {
        const QString b = m_dir.filePath(QStringLiteral("b"));
        QCOMPARE(CXFolderDialog(b).directory().absolutePath(), b);
        QCOMPARE(CXFolderDialog(m_dir.filePath(QStringLiteral("gone"))).directory().absolutePath(),
                 QDir::homePath());
    }

    void refusesWhatItCannotReachAndStaysOpen()
    {
        const QString missing = m_dir.filePath(QStringLiteral("missing"));
        const QString file = m_dir.filePath(QStringLiteral("notes.txt"));
        OpticalDriveFixture::touch(file);
        const QString a = m_dir.filePath(QStringLiteral("a"));
        MessageBoxAnswerer answerer;
        QList<bool> stayedOpen;
        QWidget *shownPicker = nullptr;
        PickerDriver driver([&](CXFolderDialog *picker) {
            shownPicker = picker;
            picker->setDirectory(QString()); // the computer's view: no folder chosen
            choose(picker, QString());
            stayedOpen << picker->isVisible();
            for (const QString &unreachable : {missing, file}) {
                choose(picker, unreachable);
                stayedOpen << picker->isVisible();
            }
            choose(picker, a);
        });
        QCOMPARE(CXFolderDialog::pickFolder(nullptr, m_dir.path()), a);

        QCOMPARE(stayedOpen, (QList<bool>{true, true, true}));
        QCOMPARE(answerer.texts(),
                 (QStringList{QStringLiteral("Please select a folder."),
                              QStringLiteral("The folder '%1' isn't accessible.").arg(missing),
                              QStringLiteral("The folder '%1' isn't accessible.").arg(file)}));
        for (const MessageBoxAnswerer::Seen &box : answerer.seen()) {
            QCOMPARE(box.caption, QStringLiteral("Orvex Free DVD To MP4 Converter"));
            QCOMPARE(box.owner, shownPicker);
        }
        QCOMPARE(storedHistory(), QStringList{"Folder0000=" + a});
    }

    void acceptsAnIsoImage()
    {
        const QString image = m_dir.filePath(QStringLiteral("film.iso"));
        OpticalDriveFixture::touch(image);
        QCOMPARE(pick(image, m_dir.path()), image);
        QCOMPARE(storedHistory().value(0), "Folder0000=" + m_dir.path());
    }

    void cancelReturnsNothingAndKeepsTheHistory()
    {
        const QString a = m_dir.filePath(QStringLiteral("a"));
        QCOMPARE(pick(a), a);
        PickerDriver driver([](CXFolderDialog *picker) { picker->reject(); });
        QCOMPARE(CXFolderDialog::pickFolder(nullptr, m_dir.path()), QString());
        QCOMPARE(storedHistory(), QStringList{"Folder0000=" + a});
    }

    void viewModeIsKeptInTheSettings()
    {
        for (const QFileDialog::ViewMode mode : {QFileDialog::List, QFileDialog::Detail}) {
            PickerDriver driver([&](CXFolderDialog *picker) {
                picker->setViewMode(mode);
                picker->reject();
            });
            CXFolderDialog::pickFolder(nullptr, m_dir.path());
            QCOMPARE(storedValue(QStringLiteral("XFolderDialog/ViewMode")).toInt(), int(mode));
            QCOMPARE(CXFolderDialog(m_dir.path()).viewMode(), mode);
        }
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(XFolderDialogTest)
#include "tst_xfolderdialog.moc"
