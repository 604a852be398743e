/*
 * Thin blocking wrappers over the X connection. Each lookup waits for the server's reply and frees
 * it with std::free, as xcb replies require. When the request failed and no reply came, it returns
 * none instead.
 */
#include "platform/X11.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

namespace glyphor::x11 {

xcb_connection_t* connection() {
    // nativeInterface yields null when the application does not run on Qt's X11 platform.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_window_t selectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
    std::free(reply);
    return owner;
}

} // namespace glyphor::x11
