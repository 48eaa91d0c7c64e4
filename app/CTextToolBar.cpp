#include "CTextToolBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QToolButton>

const CTextToolBar::Label CTextToolBar::kToolBarLabels[5] = {
    {32771, QT_TRANSLATE_NOOP("CTextToolBar", "Disc")},
    {32772, QT_TRANSLATE_NOOP("CTextToolBar", "Folder")},
    {32773, QT_TRANSLATE_NOOP("CTextToolBar", "Clear")},
    {32774, QT_TRANSLATE_NOOP("CTextToolBar", "Convert")},
    {32775, QT_TRANSLATE_NOOP("CTextToolBar", "Add to Queue")},
};

namespace {

struct Button
{
    int commandId;
    const char *picture;
    QKeyCombination shortcut;
};

const Button kButtons[] = {
    {32771, ":/icons/disc.svg", Qt::CTRL | Qt::Key_D},
    {32772, ":/icons/folder.svg", Qt::CTRL | Qt::Key_O},
    {32773, ":/icons/clear.svg", Qt::CTRL | Qt::Key_Delete},
    {32774, ":/icons/convert.svg", Qt::CTRL | Qt::Key_Return},
    {32775, ":/icons/queue.svg", Qt::CTRL | Qt::Key_B},
};

} // namespace

CTextToolBar::CTextToolBar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("toolBar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(48, 48));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void CTextToolBar::LoadToolBar()
{
    for (const Button &button : kButtons) {
        QAction *action = addAction(QIcon(QString::fromLatin1(button.picture)), QString());
        action->setData(button.commandId);
        action->setShortcut(button.shortcut);
        // Reached by Tab as well as by their shortcuts.
        widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
        const int id = button.commandId;
        connect(action, &QAction::triggered, this, [this, id] { emit commandTriggered(id); });
    }
}

QAction *CTextToolBar::actionForCommand(int commandId) const
{
    for (QAction *action : actions()) {
        if (action->data().toInt() == commandId)
            return action;
    }
    return nullptr;
}

void CTextToolBar::ApplyButtonTexts()
{
    if (m_rcButton.width() != 0 || m_rcButton.height() != 0)
        return;

    QSize buttonSize;
    for (const Label &label : kToolBarLabels) {
        QAction *action = actionForCommand(label.commandId);
        if (!action)
            continue;
        action->setText(QCoreApplication::translate("CTextToolBar", label.text));
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            action->text(), action->shortcut().toString(QKeySequence::NativeText)));
        buttonSize = buttonSize.expandedTo(widgetForAction(action)->sizeHint());
    }
    // Equal buttons, wide enough for the widest label.
    buttonSize = buttonSize.expandedTo(QSize(buttonSize.height(), 0));
    for (QAction *action : actions())
        widgetForAction(action)->setFixedSize(buttonSize);

    if (!actions().isEmpty())
        m_rcButton = QRect(widgetForAction(actions().first())->pos(), buttonSize);
}
