#include "PointerInput.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace glyphor::bench {

void sendMouse(QWidget& widget, QEvent::Type type, QPoint position, Qt::MouseButton button) {
    const QPointF local(position);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, local, QPointF(widget.mapTo(widget.window(), position)),
                      QPointF(widget.mapToGlobal(position)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace glyphor::bench
