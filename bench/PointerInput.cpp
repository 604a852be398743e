/*
 * Builds a QMouseEvent with local, window and global positions mapped from the widget, and
 * delivers it synchronously. The twips form converts to pixels and calls the pixel form.
 */
#include "bench/PointerInput.h"

#include "toolkit/Twips.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace glyphor::bench {

void sendMouse(QWidget& widget, QEvent::Type type, QPointF position, Qt::MouseButton button) {
    // A release, like a move, reports no buttons held.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, position, widget.mapTo(widget.window(), position),
                      widget.mapToGlobal(position), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

void sendMouse(QWidget& widget, QEvent::Type type, TwipsPoint position, Qt::MouseButton button) {
    sendMouse(widget, type, toPixelPointF(position), button);
}

} // namespace glyphor::bench
