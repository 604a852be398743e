#pragma once

namespace glyphor {

// When the X server goes away, Qt's X11 platform ends the program by itself (exit status 1),
// after a warning in the terms of its own internals. This replaces that warning by one line
// that says what happened to this program, and ends it at once with the same status. Call it
// once, at the start.
void explainLostDisplay();

} // namespace glyphor
