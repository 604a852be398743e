#pragma once

#include <QString>

class QCoreApplication;

namespace glyphor {

// Glyphor speaks German whatever the system's locale is, and so should the texts Qt draws for
// it: the context menus of the text boxes, the shortcut names in the menus ("Strg+X"), the
// standard buttons. Qt loads no catalogue by itself. This installs Qt's own German catalogue
// (qtbase_de) from Qt's translations folder and makes German the default locale. Returns false
// when the catalogue is missing or unreadable; Qt's texts then stay English and the program
// runs as before.
bool installGermanQtTexts(QCoreApplication& app);

// The same, with the catalogue taken from the given folder instead of Qt's own.
bool installGermanQtTexts(QCoreApplication& app, const QString& translationsFolder);

} // namespace glyphor
