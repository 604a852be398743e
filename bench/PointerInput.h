#pragma once

#include <QEvent>
#include <QPoint>

class QWidget;

namespace glyphor::bench {

// Delivers one mouse event to a widget, at a position in its own pixels, as the window system's
// event would arrive: a press carries its button, a move none.
void sendMouse(QWidget& widget, QEvent::Type type, QPoint position, Qt::MouseButton button);

} // namespace glyphor::bench
