#include "Form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glyphor"));

    // Creating and showing the editor window is the whole start of the program. It ends when
    // its last window has closed.
    glyphor::Form1 form1;
    form1.show();
    return QApplication::exec();
}
