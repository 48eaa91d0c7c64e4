#include "MessageBoxes.h"

QString applicationTitle()
{
    return QStringLiteral("Orvex Free DVD To MP4 Converter");
}

void showMessage(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::Ok, owner);
    box.exec();
}

bool askYesNo(QWidget *owner, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
