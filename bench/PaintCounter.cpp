/*
 * The counter is a child of the widget it watches, so it is deleted with it. Its filter counts
 * each paint event and lets every event through.
 */
#include "bench/PaintCounter.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace glyphor::bench {

PaintCounter::PaintCounter(QWidget& watched) : QObject(&watched) {
    watched.installEventFilter(this);
}

int PaintCounter::take() {
    // Resets to zero, so each call covers one stretch.
    return std::exchange(paints_, 0);
}

bool PaintCounter::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::Paint)
        ++paints_;
    return QObject::eventFilter(object, event);
}

} // namespace glyphor::bench
