#include "CTextToolBar.h"

#include <QAction>
#include <QIcon>
#include <QToolButton>

const CTextToolBar::Label CTextToolBar::kToolBarLabels[4] = {
    {32771, "Disc"},
    {32772, "Folder"},
    {32773, "Clear"},
    {32774, "Convert"},
};

namespace {

struct Button
{
    int commandId;
    const char *picture;
};

const Button kButtons[] = {
    {32771, ":/icons/disc.svg"},
    {32772, ":/icons/folder.svg"},
    {32773, ":/icons/clear.svg"},
    {32774, ":/icons/convert.svg"},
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
        action->setText(QString::fromLatin1(label.text));
        buttonSize = buttonSize.expandedTo(widgetForAction(action)->sizeHint());
    }
    // Equal buttons, wide enough for the widest label.
    buttonSize = buttonSize.expandedTo(QSize(buttonSize.height(), 0));
    for (QAction *action : actions())
        widgetForAction(action)->setFixedSize(buttonSize);

    if (!actions().isEmpty())
        m_rcButton = QRect(widgetForAction(actions().first())->pos(), buttonSize);
}
