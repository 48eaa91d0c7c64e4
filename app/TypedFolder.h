#pragma once

#include <QString>

class QLineEdit;

// Takes the path typed or pasted into a folder field as a folder picked by the folder browser
// would be taken: an existing folder. Anything else is refused with a message over the field's
// window, and the field shows folder again. True when folder changed.
bool takeTypedFolder(QLineEdit *field, QString &folder);
