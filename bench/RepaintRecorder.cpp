/*
 * The recorder filters the whole application from construction to destruction and sorts each paint
 * event by its receiver. The watched widget's regions are united, so overlapping repaints count
 * once; other widgets' areas are summed, so overlaps count each time.
 */
#include "bench/RepaintRecorder.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QWidget>

#include <utility>

namespace glyphor::bench {

long long areaOf(const QRegion& region) {
    long long area = 0;
    for (const QRect& rect : region) // the rectangles of a region never overlap
        area += static_cast<long long>(rect.width()) * rect.height();
    return area;
}

RepaintRecorder::RepaintRecorder(const QWidget& watched) : watched_(watched) {
    QCoreApplication::instance()->installEventFilter(this);
}

RepaintRecorder::~RepaintRecorder() {
    QCoreApplication::instance()->removeEventFilter(this);
}

RepaintRecorder::Painted RepaintRecorder::take() {
    // Hands over the totals and leaves an empty record for the next stretch.
    return std::exchange(painted_, {});
}

bool RepaintRecorder::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        const QRegion& region = static_cast<QPaintEvent*>(event)->region();
        if (object == &watched_) {
            painted_.watched += region;
            ++painted_.watchedEvents;
        } else {
            painted_.otherArea += areaOf(region);
            ++painted_.otherEvents;
        }
    }
    return QObject::eventFilter(object, event);
}

} // namespace glyphor::bench
