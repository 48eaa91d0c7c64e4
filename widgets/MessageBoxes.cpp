#include "MessageBoxes.h"

#include <QGridLayout>
#include <QSpacerItem>

namespace {

// Room beside the caption for the window icon and the title bar's buttons.
constexpr int kTitleBarExtra = 160;

} // namespace

void fitCaption(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarExtra;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

QString applicationTitle()
{
    return QStringLiteral("Orvex Free DVD To MP4 Converter");
}

void showMessage(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::Ok, owner);
    fitCaption(box);
    box.exec();
}

bool askYesNo(QWidget *owner, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    fitCaption(box);
    return box.exec() == QMessageBox::Yes;
}
