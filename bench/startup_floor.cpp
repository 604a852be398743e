// The reference for the start-up probe: the same application set-up with a bare main window.
// FirstPaintQuit, linked in, ends it right after its first paint.
#include "bench/FloorWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glyphor"));

    glyphor::bench::FloorWindow window;
    window.show();
    return QApplication::exec();
}
