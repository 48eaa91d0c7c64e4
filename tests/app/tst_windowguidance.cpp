// What the window tells a new user: the line about the selected preset, a tooltip on every
// control, a name for every control that a screen reader can say, and the built-in guide that
// the right-click menu's Help opens.

#include "COrvexDVDRipperDlg.h"
#include "ElidedLabel.h"
#include "ListTabs.h"
#include "QueueController.h"
#include "QueuePane.h"
#include "TestEnvironment.h"
#include "WindowGuide.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QSlider>
#include <QTableWidget>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

namespace {

// The controls a user works: what the tooltip and name checks look at.
bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget) ||
           qobject_cast<const QTabBar *>(widget) || qobject_cast<const QSlider *>(widget);
}

// The window's controls, without the parts that Qt builds inside one (a list's header and
// scroll bars, a tab bar's scroll buttons, a combo box's popup) or the toolbar's overflow button.
QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!isControl(widget) || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        bool inner = false;
        for (QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget())
            inner = inner || isControl(up) || up->isWindow();
        if (!inner)
            controls << widget;
    }
    return controls;
}

bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTabList:
    case QAccessible::PageTab:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// "..." or "" names nothing that a screen reader could say.
bool saysSomething(const QString &name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
}

// The interactive controls shown in the accessible tree below an interface that have no name or,
// when they are widgets of their own, no description; as "Role 'name' (class)".
void findUnnamed(QAccessibleInterface *node, QStringList &unnamed)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        const QAccessible::Role role = child->role();
        if (isInteractive(role)) {
            const QString name = child->text(QAccessible::Name);
            // Qt gives a tab bar no description: its tabs carry theirs.
            const bool widget = child->object() && child->object()->isWidgetType() &&
                                role != QAccessible::PageTabList;
            if (!saysSomething(name) || (widget && child->text(QAccessible::Description).isEmpty()))
                unnamed << QStringLiteral("%1 '%2' (%3)")
                               .arg(QLatin1String(
                                        QMetaEnum::fromType<QAccessible::Role>().valueToKey(role)),
                                    name,
                                    child->object()
                                        ? QLatin1String(child->object()->metaObject()->className())
                                        : QLatin1String("item"));
            // A tab bar's tabs are its children; a list's rows and a combo box's popup are the
            // control's own.
            if (role != QAccessible::PageTabList)
                continue;
        }
        findUnnamed(child, unnamed);
    }
}

} // namespace

class WindowGuidanceTest final : public QObject
{
    Q_OBJECT

private slots:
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

    // The line follows the selection as the keyboard moves through the list, and each of its
    // lines fits the window on one line.
    void presetLineFollowsTheSelection()
    {
        QComboBox *presets = m_dlg->m_comboPreset;
        ElidedLabel *line = m_dlg->m_labelPresetGuide;
        QVERIFY(line->isVisible());
        QCOMPARE(presets->currentText(), QStringLiteral("MPEG-4 H.264 video (high quality)"));
        QCOMPARE(line->text(), QStringLiteral("H.264, DVD size, CRF 35: about 220 MB an hour; "
                                              "Recommended presets keep the DVD's look"));
        // Each whole on one line at the window's first size.
        QCOMPARE(line->shownText(), line->text());
        int shown = 1;
        presets->setFocus();
        while (presets->currentIndex() + 1 < presets->count()) {
            QTest::keyClick(presets, Qt::Key_Down);
            ++shown;
            QVERIFY(!line->text().isEmpty());
            QCOMPARE(line->shownText(), line->text());
            if (presets->currentText() == QLatin1String("H.264 - looks like the DVD (recommended)"))
                QCOMPARE(line->text(), QStringLiteral("H.264, DVD size, CRF 18: about 1200 MB an "
                                                      "hour"));
            if (presets->currentText() == QLatin1String("MP4 Fullscreen"))
                QCOMPARE(line->text(), QStringLiteral("H.264, 640x480, 1250 kb/s: about 610 MB an "
                                                      "hour; Recommended presets keep the "
                                                      "DVD's look"));
        }
        QCOMPARE(shown, presets->count());
        // A narrower window cuts the line and shows it whole as its tooltip.
        QTest::keyClick(presets, Qt::Key_Home);
        m_dlg->resize(m_dlg->minimumSize());
        QTRY_VERIFY(line->shownText().endsWith(QChar(0x2026)));
        QCOMPARE(line->toolTip(), line->text());
        // Between the list and the controls above it, over none of them.
        QVERIFY(line->geometry().bottom() < presets->geometry().top());
        QVERIFY(!line->geometry().intersects(m_dlg->m_editCategory->geometry()));
    }

    void everyControlHasATooltip()
    {
        const QList<QWidget *> controls = controlsOf(m_dlg.get());
        QVERIFY(controls.contains(m_dlg->m_comboPreset));
        for (QWidget *control : controls) {
            QVERIFY2(!control->toolTip().isEmpty(),
                     qPrintable(QStringLiteral("%1 \"%2\"")
                                    .arg(QString::fromLatin1(control->metaObject()->className()),
                                         control->accessibleName())));
        }
        const QTabBar *tabs = m_dlg->m_listTabs->m_tabs;
        for (int tab = 0; tab < tabs->count(); ++tab)
            QVERIFY2(!tabs->tabToolTip(tab).isEmpty(), qPrintable(tabs->tabText(tab)));
    }

    // Walked as a screen reader walks it, with the source lists shown and with the queue.
    void everyControlHasAnAccessibleName()
    {
        for (const bool queue : {false, true}) {
            m_dlg->m_listTabs->setQueueShown(queue);
            QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_dlg.get());
            QVERIFY(window);
            QStringList unnamed;
            findUnnamed(window, unnamed);
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        }
    }

    // A screen reader says each queue entry whole, its source, titles and state, from the first
    // cell of its row.
    void queueRowsSayTheirEntries()
    {
        QueueEntry waiting;
        waiting.run.label = QStringLiteral("HOLIDAY");
        waiting.run.sourcePath = QStringLiteral("/media/dvd");
        for (const int title : {1, 3}) {
            JournalEntry entry;
            entry.title = title;
            waiting.run.entries << entry;
        }
        QueueEntry failed = waiting;
        failed.run.label = QStringLiteral("SERIES");
        failed.run.entries.removeLast();
        failed.state = QueueState::Failed;
        failed.cause = QStringLiteral("the disc cannot be read");
        QueuePane *pane = m_dlg->m_queue->pane();
        pane->showQueue({waiting, failed}, {}, false, false);
        m_dlg->m_listTabs->setQueueShown(true);

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(pane->m_list);
        QVERIFY(list && list->tableInterface());
        const QString said[] = {
            QStringLiteral("HOLIDAY (/media/dvd); titles 1, 3; Waiting"),
            QStringLiteral("SERIES (/media/dvd); titles 1; Failed: the disc cannot be read"),
        };
        for (int row = 0; row < 2; ++row) {
            QAccessibleInterface *cell = list->tableInterface()->cellAt(row, 0);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), said[row]);
        }
        // The cells show what they showed.
        QCOMPARE(pane->m_list->item(0, QueuePane::kColumnSource)->text(),
                 QStringLiteral("HOLIDAY (/media/dvd)"));
    }

    void helpInTheMenuOpensTheGuide()
    {
        for (int time = 0; time < 2; ++time) {
            // The menu runs its own loop: Help is chosen from it once it shows.
            QTimer::singleShot(0, this, [] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction *action : menu->actions()) {
                    if (action->text() == QLatin1String("&Help..."))
                        action->trigger();
                }
                menu->close();
            });
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                    m_dlg->mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(m_dlg.get(), &event);
            QTRY_VERIFY(m_dlg->findChild<WindowGuide *>());
        }
        // Asked twice, one guide.
        const QList<WindowGuide *> guides = m_dlg->findChildren<WindowGuide *>();
        QCOMPARE(guides.size(), 1);
        WindowGuide *guide = guides.first();
        QVERIFY(guide->isVisible());
        QVERIFY(guide->m_text->isReadOnly());
        const QString text = guide->m_text->toPlainText();
        for (const char *heading : {"Sources", "Titles", "Convert and the queue", "Keys"})
            QVERIFY2(text.contains(QLatin1String(heading)), heading);
        QVERIFY(text.contains(QStringLiteral("Ctrl+Shift+B")));
    }

private:
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
};

int main(int argc, char *argv[])
{
    TestEnvironment env;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    WindowGuidanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowguidance.moc"
