#include "toolkit/WindowSettings.h"

#include "toolkit/Twips.h"

#include <QLayout>
#include <QWidget>

namespace glyphor {

void applyWindowSettings(QWidget& window, QWidget& clientArea, const WindowSettings& settings) {
    window.setWindowFlags((settings.dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(settings.caption);
    window.setWindowIcon(settings.icon);

    // A fixed client size, and a window that grows only by what surrounds the client area
    // (the menu bar), makes the whole window fixed: no resizing, no maximizing.
    clientArea.setFixedSize(toPixelSize(settings.clientSize));
    if (QLayout* layout = window.layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    else
        window.setFixedSize(clientArea.size());

    if (settings.clientPosition)
        window.setGeometry(QRect(toPixelPoint(*settings.clientPosition), window.size()));
}

} // namespace glyphor
