#pragma once

class QWidget;

namespace glyphor {

// Asks the window manager, before the window is first shown, to leave it out of the taskbar
// and the pager. Qt offers no call for this; where the program cannot ask (offscreen, or a build
// without X11) the window is left alone.
void keepOutOfTaskbar(QWidget& window);

} // namespace glyphor
