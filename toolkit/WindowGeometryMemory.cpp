#include "toolkit/WindowGeometryMemory.h"

#include <QEvent>
#include <QWidget>

namespace glyphor {

void WindowGeometryMemory::watch(QWidget& window) {
    window.installEventFilter(this);
}

bool WindowGeometryMemory::restore(QWidget& window) const {
    return !geometry_.isEmpty() && window.restoreGeometry(geometry_);
}

// Qt's own record of a window's place keeps its frame and its screen, and restoring it brings
// the window back onto a screen that has since shrunk or gone.
bool WindowGeometryMemory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched->isWidgetType())
        geometry_ = static_cast<QWidget*>(watched)->saveGeometry();
    return QObject::eventFilter(watched, event);
}

} // namespace glyphor

#include "moc_WindowGeometryMemory.cpp"
