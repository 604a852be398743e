#pragma once

class QRect;
class QWidget;

namespace glyphor {

// Places an overview about to open, at its present size or smaller, beside the editor and the
// collection window (null when none is open) on the editor's screen, frames included: where
// the screen has room, clear of both; elsewhere over the least of the figure, given in screen
// coordinates. On native Wayland, where a program cannot place its windows, only its size
// follows the screen.
void placeOverview(QWidget& overview, const QWidget& editor, const QWidget* collection,
                   const QRect& figureOnScreen);

} // namespace glyphor
