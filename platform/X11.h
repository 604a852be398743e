#pragma once

#include <xcb/xcb.h>

namespace glyphor::x11 {

// The X connection the program's windows live on, or null on any other platform (the
// offscreen platform offers the X11 interface too, but without a connection).
xcb_connection_t* connection();

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

xcb_window_t selectionOwner(xcb_connection_t* connection, xcb_atom_t selection);

} // namespace glyphor::x11
