#include "ClipboardKeeper.h"
#include "DisplayLoss.h"
#include "EditorWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    glyphor::explainLostDisplay();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glyphor"));
    // Ties the windows to the installed desktop entry (its icon and name in docks and task lists).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.glyphor.glyphor"));
    glyphor::ClipboardKeeper clipboardKeeper(app);

    // Creating and showing the editor window is the whole start of the program. It ends when
    // its last window has closed, or, if that left its text on the clipboard, when another
    // program takes the clipboard over.
    glyphor::EditorWindow editor;
    editor.show();
    return QApplication::exec();
}
