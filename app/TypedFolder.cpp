#include "TypedFolder.h"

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
