#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Takes the path typed or pasted into a folder field as a folder picked by the folder browser
// would be taken: an existing folder. Anything else is refused with a message over the field's
// window, and the field shows folder again. True when folder changed.
bool takeTypedFolder(QLineEdit *field, QString &folder);

// Warns over owner's window that the output folder cannot be written to; true when it can.
bool checkWritableOutputFolder(QWidget *owner, const QString &folder);

// As takeTypedFolder, for the output folder: a folder not there yet is made if the user says so,
// one that cannot be written to is refused. Its questions and messages take the focus from the
// field, which then ends its edit again: the caller takes that end for the same one.
bool takeTypedOutputFolder(QLineEdit *field, QString &folder);
