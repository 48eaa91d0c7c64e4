#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The caption of every message box and of the main window.
QString applicationTitle();

// Widens a message box so that the window manager can show its whole caption.
void fitCaption(QMessageBox &box);

// An error or notice with an OK button, owned by owner.
void showMessage(QWidget *owner, const QString &text);

// A question with Yes and No buttons, owned by owner; true for Yes.
bool askYesNo(QWidget *owner, const QString &text, QMessageBox::Icon icon = QMessageBox::Question);
