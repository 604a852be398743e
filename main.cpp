#include "editor/EditorWindow.h"
#include "generated/GlyphorVersion.h"
#include "lifetime/ClipboardKeeper.h"
#include "platform/DisplayLoss.h"
#include "platform/PlatformChoice.h"
#include "platform/QtTranslations.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    glyphor::explainLostDisplay();
    // Qt settles on its platform when the application object is built.
    glyphor::preferX11WhereAvailable(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glyphor"));
    QApplication::setApplicationVersion(QStringLiteral(GLYPHOR_VERSION));
    // Ties the windows to the installed desktop entry (its icon and name in docks and task lists).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.glyphor.glyphor"));
    // Before any window exists, so that every text Qt draws for them is German. Without the
    // catalogue they stay English; the program works the same.
    glyphor::installGermanQtTexts(app);
    glyphor::ClipboardKeeper clipboardKeeper(app);

    // Creating and showing the editor window is the whole start of the program. It ends when
    // its last window has closed, or, if that left its text on the clipboard, when another
    // program takes the clipboard over.
    glyphor::EditorWindow editor;
    editor.show();
    const int status = QApplication::exec();
    // On Wayland, Qt 6.4 now and then deadlocks while it takes down its connection to the
    // compositor (its reading thread waits in wl_display_read_events for a read that never
    // comes), which would leave the program running, windowless, for ever. Nothing is left to do
    // by now: the windows are closed and the clipboard needs the program no more. So it ends
    // here, without that teardown; the compositor frees what the connection held.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
