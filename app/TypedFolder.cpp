#include "TypedFolder.h"

#include "FolderAccess.h"
#include "MessageBoxes.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

bool takeTypedFolder(QLineEdit *field, QString &folder)
{
    const QString typed = field->text().trimmed();
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(typed));
    // A field emptied by mistake keeps its folder.
    if (typed.isEmpty() || path == folder) {
        field->setText(folder);
        return false;
    }
    if (!QFileInfo(path).isAbsolute() || !QFileInfo(path).isDir()) {
        // Shown again first: the message box takes the focus, and the field ends its edit again.
        field->setText(folder);
        showMessage(field->window(), QStringLiteral("\"%1\" is not a folder.").arg(typed));
        return false;
    }
    folder = path;
    field->setText(folder);
    return true;
}

bool checkWritableOutputFolder(QWidget *owner, const QString &folder)
{
    if (canWriteInFolder(folder))
        return true;
    showMessage(owner, QStringLiteral("The output folder \"%1\" cannot be written to: no file "
                                      "can be made in it. Choose another output folder.")
                           .arg(QDir::toNativeSeparators(folder)));
    return false;
}

bool takeTypedOutputFolder(QLineEdit *field, QString &folder)
{
    QString typed = folder;
    if (!takeTypedFolder(field, typed))
        return false;
    if (!checkWritableOutputFolder(field->window(), typed)) {
        field->setText(folder);
        return false;
    }
    folder = typed;
    return true;
}
