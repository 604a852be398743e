#include "platform/TaskbarExclusion.h"

#include "platform/X11.h"

#include <QWidget>

#include <array>

namespace glyphor {

// The window states are set before the window is mapped; Qt keeps states set this way when it
// maps the window.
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

} // namespace glyphor
