#include "WindowSettings.h"

#include "Twips.h"
#include "X11.h"

#include <QLayout>
#include <QWidget>

#include <array>

namespace glyphor {

namespace {

// Qt offers no call for this; on X11 the window asks the window manager, before it is mapped,
// to leave it out of the taskbar and the pager. Qt keeps states set this way when it maps the
// window. Other platforms have no taskbar to speak of here (offscreen) and are left alone.
void keepOutOfTaskbar(QWidget& window) {
    xcb_connection_t* connection = x11::connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::array<xcb_atom_t, 2> states{
        x11::internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
        x11::internAtom(connection, "_NET_WM_STATE_SKIP_PAGER"),
    };
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id,
                        x11::internAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

} // namespace

void applyWindowSettings(QWidget& window, QWidget& clientArea, const WindowSettings& settings) {
    window.setWindowFlags((settings.dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(settings.caption);
    window.setWindowIcon(settings.icon);

    // A fixed client size, and a window that grows only by what surrounds the client area
    // (the menu bar), makes the whole window fixed: no resizing, no maximizing.
    clientArea.setFixedSize(
        twipsSize(settings.clientSizeTwips.width(), settings.clientSizeTwips.height()));
    if (QLayout* layout = window.layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    else
        window.setFixedSize(clientArea.size());

    if (settings.clientPositionTwips) {
        const QPoint pos =
            twipsPoint(settings.clientPositionTwips->x(), settings.clientPositionTwips->y());
        window.setGeometry(QRect(pos, window.size()));
    }

    if (!settings.showInTaskbar)
        keepOutOfTaskbar(window);
}

} // namespace glyphor
