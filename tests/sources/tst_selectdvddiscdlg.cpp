#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "CSelectDVDDiscDlg.h"
#include "OpticalDriveFixture.h"
#include "OpticalDrives.h"
#include "TitleFiles.h"
#include "WidgetLookup.h"

namespace {

void touch(const QString &path)
{
    OpticalDriveFixture::touch(path);
}

// The drives of a fixture as the Disc command lists them, and a chooser on them.
struct Chooser
{
    Chooser()
    {
        EnumerateDiscDrives(roots, names);
        dialog.m_pDiscRoots = &roots;
        dialog.m_pDiscNames = &names;
    }

    QStringList comboTexts() const
    {
        QStringList texts;
        for (int i = 0; i < dialog.m_comboDisc->count(); ++i)
            texts << dialog.m_comboDisc->itemText(i);
        return texts;
    }

    QStringList roots;
    QStringList names;
    CSelectDVDDiscDlg dialog;
};

} // namespace

class SelectDVDDiscDlgTest final : public QObject
{
    Q_OBJECT

private slots:
    void templateLayout()
    {
        OpticalDriveFixture fixture;
        Chooser chooser;
        QCOMPARE(chooser.dialog.windowTitle(), QStringLiteral("Select DVD disc"));
        QCOMPARE(chooser.dialog.minimumSize(), chooser.dialog.maximumSize());
        QVERIFY(chooser.dialog.m_btnOK->isDefault());
        QCOMPARE(chooser.dialog.m_btnOK->text(), QStringLiteral("OK"));
        QVERIFY(!chooser.dialog.m_comboDisc->isEditable());
        const QLabel *label = chooser.dialog.findChild<QLabel *>();
        QCOMPARE(label->text(), QStringLiteral("Select the Source DVD disc:"));
        QVERIFY(label->width() >= label->sizeHint().width());
    }

    void withoutDiscsOnlyCancelIsLeft_data()
    {
        QTest::addColumn<bool>("driveWithoutDisc");
        QTest::newRow("no optical drive") << false;
        QTest::newRow("a drive without a disc") << true;
    }

    void withoutDiscsOnlyCancelIsLeft()
    {
        QFETCH(bool, driveWithoutDisc);
        OpticalDriveFixture fixture;
        fixture.addDevice(QStringLiteral("sda"), 0);
        touch(fixture.mount(QStringLiteral("sda"), QStringLiteral("disk")) +
              QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
        if (driveWithoutDisc)
            fixture.addDevice(QStringLiteral("sr0"));

        Chooser chooser;
        chooser.dialog.open();
        QCOMPARE(chooser.dialog.m_comboDisc->count(), 0);
        QVERIFY(!chooser.dialog.m_btnOK->isEnabled());
        QTest::keyClick(&chooser.dialog, Qt::Key_Return);
        QVERIFY(chooser.dialog.isVisible());
        buttonNamed(&chooser.dialog, QStringLiteral("Cancel"))->click();
        QCOMPARE(chooser.dialog.result(), int(QDialog::Rejected));
        QVERIFY(!chooser.dialog.isVisible());
    }

    void okFollowsTheSelectedDrivesTitleFiles()
    {
        OpticalDriveFixture fixture;
        fixture.addDevice(QStringLiteral("sr0"));
        fixture.addDevice(QStringLiteral("sr1"));
        fixture.addLabel(QStringLiteral("MENUS"), QStringLiteral("sr0"));
        fixture.addLabel(QStringLiteral("FEATURE"), QStringLiteral("sr1"));
        const QString menus = fixture.mount(QStringLiteral("sr0"), QStringLiteral("menus"));
        touch(menus + QStringLiteral("/VIDEO_TS/VIDEO_TS.VOB"));
        touch(menus + QStringLiteral("/VIDEO_TS/VTS_01_0.VOB"));
        const QString feature = fixture.mount(QStringLiteral("sr1"), QStringLiteral("feature"));
        touch(feature + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));

        Chooser chooser;
        chooser.dialog.open();
        QComboBox *combo = chooser.dialog.m_comboDisc;
        QCOMPARE(chooser.comboTexts(), (QStringList{"MENUS", "FEATURE"}));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(chooser.dialog.m_nSelDisc, 0);
        QVERIFY(!chooser.dialog.m_btnOK->isEnabled());
        QVERIFY(chooser.dialog.m_labelNoTitles->isVisible());
        QCOMPARE(chooser.dialog.m_labelNoTitles->text(),
                 QStringLiteral("No DVD title files on this disc"));

        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(chooser.dialog.m_nSelDisc, 1);
        QVERIFY(chooser.dialog.m_btnOK->isEnabled());
        QVERIFY(chooser.dialog.m_labelNoTitles->isHidden());

        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(chooser.dialog.m_nSelDisc, 0);
        QVERIFY(!chooser.dialog.m_btnOK->isEnabled());

        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(&chooser.dialog, Qt::Key_Return);
        QCOMPARE(chooser.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.roots.at(chooser.dialog.m_nSelDisc), feature);
    }

    void aDiscThatIsNotMountedCanBeChosen()
    {
        OpticalDriveFixture fixture;
        fixture.addDevice(QStringLiteral("sr0"));
        fixture.setMediumSize(QStringLiteral("sr0"), 9000000);
        fixture.addLabel(QStringLiteral("FEATURE"), QStringLiteral("sr0"));

        Chooser chooser;
        chooser.dialog.open();
        QCOMPARE(chooser.comboTexts(), QStringList{"FEATURE"});
        QVERIFY(chooser.dialog.m_btnOK->isEnabled());
        QTest::keyClick(&chooser.dialog, Qt::Key_Return);
        QCOMPARE(chooser.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.roots.at(chooser.dialog.m_nSelDisc),
                 fixture.path(QStringLiteral("dev/sr0")));
    }

    void aDiscWithoutLabelIsAnEmptyLineAndCanBeChosen()
    {
        OpticalDriveFixture fixture;
        fixture.addDevice(QStringLiteral("sr0"));
        const QString disc = fixture.mount(QStringLiteral("sr0"), QStringLiteral("disc"));
        touch(disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));

        Chooser chooser;
        QTimer::singleShot(0, chooser.dialog.m_btnOK, &QPushButton::click);
        QCOMPARE(chooser.dialog.DoModal(), int(QDialog::Accepted));
        QCOMPARE(chooser.comboTexts(), QStringList{QString()});
        QCOMPARE(chooser.roots.at(chooser.dialog.m_nSelDisc), disc);
    }

    void escapeAndTheCloseBoxCancel()
    {
        OpticalDriveFixture fixture;
        fixture.addDevice(QStringLiteral("sr0"));
        touch(fixture.mount(QStringLiteral("sr0"), QStringLiteral("disc")) +
              QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));

        Chooser byEscape;
        QTimer::singleShot(0, &byEscape.dialog,
                           [&] { QTest::keyClick(&byEscape.dialog, Qt::Key_Escape); });
        QCOMPARE(byEscape.dialog.DoModal(), int(QDialog::Rejected));

        Chooser byCloseBox;
        QTimer::singleShot(0, &byCloseBox.dialog, &QDialog::close);
        QCOMPARE(byCloseBox.dialog.DoModal(), int(QDialog::Rejected));
    }

    void hasTitleFilesFollowsTheScanRules_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("expected");

        QTest::newRow("empty folder") << QStringList{} << false;
        QTest::newRow("only the manager and menus")
            << QStringList{"VIDEO_TS/VIDEO_TS.VOB", "VIDEO_TS/VTS_01_0.VOB",
                           "VIDEO_TS/VTS_01_1.IFO"}
            << false;
        QTest::newRow("lower-case copy") << QStringList{"video_ts/vts_01_1.vob"} << true;
        QTest::newRow("lower-case menus only")
            << QStringList{"video_ts/video_ts.vob", "video_ts/vts_01_0.vob"} << false;
        QTest::newRow("a title file deep below")
            << QStringList{"VIDEO_TS/VTS_01_0.VOB", "a/b/c/VTS_02_1.VOB"} << true;
        QTest::newRow("any other .VOB file") << QStringList{"movie.VOB"} << true;
    }

    void hasTitleFilesFollowsTheScanRules()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        for (const QString &file : files)
            touch(dir.filePath(file));
        QCOMPARE(HasTitleFiles(QStringLiteral(".VOB"), dir.path()), expected);
        QVERIFY(!HasTitleFiles(QStringLiteral(".VOB"), dir.filePath(QStringLiteral("missing"))));
    }
};

QTEST_MAIN(SelectDVDDiscDlgTest)
#include "tst_selectdvddiscdlg.moc"
