#pragma once

class QCoreApplication;

// Installs the translations of the user's language, as the system names it (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG): Qt's own, for its standard buttons, and the program's, over the
// English plural forms. A text without a translation stays English.
void installTranslations(QCoreApplication &app);
