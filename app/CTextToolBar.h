#pragma once

#include <QRect>
#include <QToolBar>

// The main window's toolbar: five large buttons with a picture and a text label under it.
class CTextToolBar : public QToolBar
{
    Q_OBJECT

public:
    struct Label
    {
        int commandId;
        const char *text;
    };
    static const Label kToolBarLabels[5];

    explicit CTextToolBar(QWidget *parent = nullptr);

    // Adds the command buttons with their pictures, in the order Disc, Folder, Clear, Convert,
    // Add to Queue.
    void LoadToolBar();
    // Puts the labels on the buttons and gives all buttons the size of the first; runs once.
    void ApplyButtonTexts();

    QAction *actionForCommand(int commandId) const;
    QRect m_rcButton;

signals:
    void commandTriggered(int commandId);
};
