#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace glyphor {

bool installGermanQtTexts(QCoreApplication& app) {
    return installGermanQtTexts(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool installGermanQtTexts(QCoreApplication& app, const QString& translationsFolder) {
    // What Qt formats by locale follows the program's language, not the system's. The code
    // lines are built by the model and do not depend on it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_de"), translationsFolder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    // Owned by the application from here on, so it stays installed for the program's whole run.
    translator.release()->setParent(&app);
    return true;
}

} // namespace glyphor
