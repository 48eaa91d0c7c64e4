// What a screen reader hears of the source lists' rows: the titles and the title files each say
// their name, their length and whether they are ticked, and an untick is heard at once.

#include "COrvexDVDRipperDlg.h"
#include "CSourceViews.h"
#include "CTitleList.h"
#include "DvdFixture.h"
#include "SourceController.h"
#include "TestEnvironment.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// What the table's accessible tree says of the first cell of a row, found the way a screen
// reader finds it: among the table's children.
struct HeardCell
{
    bool found = false;
    QString name;
    bool checkable = false;
    bool checked = false;
};

HeardCell heardFirstCell(QTableWidget *table, int row)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table);
    if (!view || view->role() != QAccessible::Table)
        return {};
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface *child = view->child(i);
        QAccessibleTableCellInterface *cell = child ? child->tableCellInterface() : nullptr;
        if (!cell || child->role() != QAccessible::Cell || cell->rowIndex() != row ||
            cell->columnIndex() != 0)
            continue;
        return {true, child->text(QAccessible::Name), bool(child->state().checkable),
                bool(child->state().checked)};
    }
    return {};
}

// The row of the title file whose path ends with name; -1 when it is not listed.
int rowOfFile(const QTableWidget *list, const QString &name)
{
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->item(row, 0)->text().endsWith(name))
            return row;
    }
    return -1;
}

} // namespace

class ListAccessibilityTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.path() + QStringLiteral("/Two Titles");
        QVERIFY(authorDvdFolder(m_dvd, {3.0, 2.0}, m_work.path()));
    }

    void init()
    {
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
        QVERIFY(m_dlg->m_sources->load(m_dvd));
    }

    void cleanup()
    {
        m_dlg->close();
        m_dlg.reset();
    }

    void titleRowsSayTitleLengthAndTick()
    {
        CTitleList *list = m_dlg->m_sourceViews->m_titleList;
        QVERIFY(list->isVisible());
        HeardCell main = heardFirstCell(list, 0);
        QVERIFY(main.found);
        QCOMPARE(main.name, QStringLiteral("Title 01 (main), 00:00:03, ticked"));
        QVERIFY(main.checkable);
        QVERIFY(main.checked);

        // Unticked by keyboard, as a screen reader's user does.
        list->setFocus();
        QCOMPARE(list->currentRow(), 0);
        QTest::keyClick(list, Qt::Key_Space);
        main = heardFirstCell(list, 0);
        QCOMPARE(main.name, QStringLiteral("Title 01 (main), 00:00:03, not ticked"));
        QVERIFY(main.checkable);
        QVERIFY(!main.checked);

        m_dlg->m_sourceViews->m_checkAllTitles->click();
        const HeardCell minor = heardFirstCell(list, 1);
        QCOMPARE(minor.name, QStringLiteral("Title 02, 00:00:02, not ticked"));
        QVERIFY(minor.checkable);
        QVERIFY(!minor.checked);
    }

    void titleFileRowsSayFileLengthAndTick()
    {
        m_dlg->m_sourceViews->m_btnTitleFiles->click();
        QTableWidget *list = m_dlg->m_listSources;
        QVERIFY(list->isVisible());
        const int row = rowOfFile(list, QStringLiteral("VTS_01_1.VOB"));
        QVERIFY(row >= 0);
        const QString file = list->item(row, 0)->text();
        HeardCell heard = heardFirstCell(list, row);
        QCOMPARE(heard.name, file + QStringLiteral(", 00:00:03, not ticked"));
        QVERIFY(heard.checkable);
        QVERIFY(!heard.checked);

        list->item(row, 0)->setCheckState(Qt::Checked);
        heard = heardFirstCell(list, row);
        QCOMPARE(heard.name, file + QStringLiteral(", 00:00:03, ticked"));
        QVERIFY(heard.checked);
    }

private:
    QTemporaryDir m_work;
    QString m_dvd;
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
};

int main(int argc, char *argv[])
{
    TestEnvironment env;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    ListAccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_listaccessibility.moc"
