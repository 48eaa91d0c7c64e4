#include "TypedFolder.h"

#include "FolderAccess.h"
#include "MessageBoxes.h"
#include "RunChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

QString cleanTypedPath(const QString &typed)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(typed));
}

// Makes the typed output folder that is not there yet when the user says so, with the question
// and messages Convert has for it; false when it is not made.
bool offerToMake(QWidget *owner, const QString &folder)
{
    if (!askYesNo(owner,
                  QCoreApplication::translate(
                      "TypedFolder", "The output folder \"%1\" does not exist.\nDo you want to "
                                     "create it?")
                      .arg(folder)))
        return false;
    if (outputFolderProblem(folder, true) == FolderProblem::CannotBeMade) {
        showMessage(owner, QCoreApplication::translate(
                               "TypedFolder", "The output folder \"%1\" could not be created.")
                               .arg(folder));
        return false;
    }
    return true;
}

} // namespace

bool takeTypedFolder(QLineEdit *field, QString &folder)
{
    const QString typed = field->text().trimmed();
    const QString path = cleanTypedPath(typed);
    // A field emptied by mistake keeps its folder.
    if (typed.isEmpty() || path == folder) {
        field->setText(folder);
        return false;
    }
    if (!QFileInfo(path).isAbsolute() || !QFileInfo(path).isDir()) {
        // Shown again first: the message box takes the focus, and the field ends its edit again.
        field->setText(folder);
        showMessage(
            field->window(),
            QCoreApplication::translate("TypedFolder", "\"%1\" is not a folder.").arg(typed));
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
    showMessage(owner, QCoreApplication::translate(
                           "TypedFolder", "The output folder \"%1\" cannot be written to: no file "
                                          "can be made in it. Choose another output folder.")
                           .arg(QDir::toNativeSeparators(folder)));
    return false;
}

bool takeTypedOutputFolder(QLineEdit *field, QString &folder)
{
    const QString path = cleanTypedPath(field->text().trimmed());
    const bool missing = QFileInfo(path).isAbsolute() && !QFileInfo::exists(path);
    if (missing && !offerToMake(field->window(), path)) {
        field->setText(folder);
        return false;
    }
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
