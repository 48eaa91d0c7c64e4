/*
 * Loads three translators in turn and installs those that load; Qt asks the last installed first,
 * so the program's own texts win over Qt's, and both over the English plural forms.
 */
#include "LanguageLoading.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kOwnFolder = QStringLiteral(":/i18n");

// Takes charge of the translator: after a failed load it is deleted at once, not left idle under
// its parent.
void installIf(QTranslator *translator, bool loaded)
{
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void installTranslations(QCoreApplication &app)
{
    // Installed first, so that it is asked last: it only tells "1 title" from "2 titles".
    auto *english = new QTranslator(&app);
    installIf(english, english->load(QStringLiteral("orvex_en"), kOwnFolder));

    const QLocale locale = QLocale::system();
    auto *qt = new QTranslator(&app);
    installIf(qt,
              qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    auto *own = new QTranslator(&app);
    installIf(own,
              own->load(locale, QStringLiteral("orvex"), QStringLiteral("_"), kOwnFolder));
}
