#include "WindowSettings.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QLayout>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>

namespace glyphor {

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

// Qt offers no call for this; on X11 the window asks the window manager, before it is mapped,
// to leave it out of the taskbar and the pager. Qt keeps states set this way when it maps the
// window. Other platforms have no taskbar to speak of here (offscreen) and are left alone.
void keepOutOfTaskbar(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    // The offscreen platform offers the X11 interface even without an X server to talk to.
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::array<xcb_atom_t, 2> states{
        internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
        internAtom(connection, "_NET_WM_STATE_SKIP_PAGER"),
    };
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id,
                        internAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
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
    clientArea.setFixedSize(twipsSize(settings.clientSizeTwips.width(),
                                      settings.clientSizeTwips.height()));
    if (QLayout* layout = window.layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    else
        window.setFixedSize(clientArea.size());

    if (settings.clientPositionTwips) {
        const QPoint pos = twipsPoint(settings.clientPositionTwips->x(),
                                      settings.clientPositionTwips->y());
        window.setGeometry(QRect(pos, window.size()));
    }

    window.setProperty("glyphorShowInTaskbar", settings.showInTaskbar);
    if (!settings.showInTaskbar)
        keepOutOfTaskbar(window);
}

} // namespace glyphor
