/*
 * Authors two small DVD folders, reads their titles into the source views and checks which rows
 * are shown, ticked and current. The discs are made once for all tests, while the window with its
 * views is built anew for each. A test passes the result of readTitles() to showSource(), compares
 * the visible rows, then clicks the "All titles" box and compares again.
 */
#include "CSourceViews.h"
#include "CTitleList.h"
#include "PlayerDiscs.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Row
{
    QString title;
    bool ticked;

    // QCOMPARE on lists of rows needs this comparison, which covers both text and tick.
    bool operator==(const Row &) const = default;
};

// Leaves out hidden rows, so an index in the result can differ from the row number in the list.
QList<Row> shownRows(const CTitleList *list)
{
    QList<Row> rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (!list->isRowHidden(row))
            rows.append(
                {list->item(row, 0)->text(), list->item(row, 0)->checkState() == Qt::Checked});
    }
    return rows;
}

} // namespace

// The titles view ticks what a player would play and marks how the titles relate.
class PlayerTitlesViewTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(makePlayerClips(m_work.path()));
        QVERIFY(authorPlayerDisc(m_work.filePath("series"), seriesDiscContents(), m_work.path()));
        QVERIFY(authorPlayerDisc(m_work.filePath("decoys"), decoyDiscContents(), m_work.path()));
        // Works on the authored folder, so it has to follow the call that makes the decoys disc.
        QVERIFY(scrambleDecoys(m_work.filePath("decoys")));
    }

    void init()
    {
        // A fresh window keeps the state of the "All titles" box from reaching the next test.
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 600);
        auto *files = new QTableWidget(m_window.get());
        files->setGeometry(10, 10, 780, 400);
        m_views = new CSourceViews(m_window.get(), files, QRect(10, 420, 780, 30),
                                   QRect(10, 460, 780, 100));
        m_window->show();
    }

    void cleanup() { m_window.reset(); }

    void seriesTicksItsEpisodes()
    {
        m_views->showSource(m_views->readTitles(m_work.filePath("series")));
        QCOMPARE(m_views->m_checkAllTitles->text(), QStringLiteral("All titles"));
        // Only the three episodes are visible before the box is clicked; the title that plays them
        // all is hidden.
        const QList<Row> episodes{{"Title 01 (main, Episode 1)", true},
                                  {"Title 02 (Episode 2)", true},
                                  {"Title 03 (Episode 3)", true}};
        QCOMPARE(shownRows(m_views->m_titleList), episodes);
        m_views->m_checkAllTitles->click();
        const Row playAll{QStringLiteral("Title 04 (Play all: 1\u20133)"), false};
        QCOMPARE(shownRows(m_views->m_titleList), episodes + QList<Row>{playAll});
        QCOMPARE(m_views->m_titleList->tickedTitleNumbers(), (QList<int>{1, 2, 3}));
        QCOMPARE(m_views->m_titleList->currentRow(), 0);
    }

    void decoysAreHiddenWithTheShortTitles()
    {
        m_views->showSource(m_views->readTitles(m_work.filePath("decoys")));
        QCOMPARE(shownRows(m_views->m_titleList), (QList<Row>{{"Title 03 (main)", true}}));
        m_views->m_checkAllTitles->click();
        QCOMPARE(shownRows(m_views->m_titleList), (QList<Row>{{"Title 01 (Scrambled copy)", false},
                                                              {"Title 02 (Scrambled copy)", false},
                                                              {"Title 03 (main)", true}}));
        QCOMPARE(m_views->m_titleList->tickedTitleNumbers(), QList<int>{3});
        // Hidden rows count here: title 03 is the only row visible at first, yet its row number is
        // 2.
        QCOMPARE(m_views->m_titleList->currentRow(), 2);
    }

private:
    QTemporaryDir m_work;
    std::unique_ptr<QWidget> m_window;
    CSourceViews *m_views = nullptr;
};

int main(int argc, char *argv[])
{
    // Declared before the application, so it is set up first and torn down last; this order is why
    // the file has its own main().
    TestEnvironment environment;
    QApplication app(argc, argv);
    PlayerTitlesViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playertitlesview.moc"
