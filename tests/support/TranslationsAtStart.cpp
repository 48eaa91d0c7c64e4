// Every test program installs the translations as the programs do, so that texts with plural
// forms read as they do for a user (the tests run in English).
#include "LanguageLoading.h"

#include <QCoreApplication>

namespace {

void installAtStart()
{
    installTranslations(*QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installAtStart)
