#pragma once

#include "tests/facts/TestFacts.h"

#include <QEvent>
#include <QPointF>

class QWidget;

namespace glyphor::bench {

// Delivers one mouse event to a widget, at a position in its own (device-independent) pixels, as
// the window system's event would arrive: a press carries its button, a move none.
void sendMouse(QWidget& widget, QEvent::Type type, QPointF position, Qt::MouseButton button);

// The same at a position given in twips on the widget.
void sendMouse(QWidget& widget, QEvent::Type type, TwipsPoint position, Qt::MouseButton button);

} // namespace glyphor::bench
