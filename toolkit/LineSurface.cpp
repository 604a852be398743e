#include "toolkit/LineSurface.h"

#include "toolkit/LinePainter.h"
#include "toolkit/Twips.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace glyphor {

LineSurface::LineSurface(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAutoFillBackground(true);
}

int LineSurface::addLine(const LineRecord& line) {
    lines_.push_back(line);
    update(lineBounds(line).toAlignedRect());
    return static_cast<int>(lines_.size()) - 1;
}

void LineSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The region, not its bounding rectangle: a move between two distant segments repaints two
    // small areas, and the lines between them need no painting.
    const QRegion& dirty = event->region();
    for (const LineRecord& line : lines_) {
        if (dirty.intersects(lineBounds(line).toAlignedRect()))
            paintLine(painter, line);
    }
}

void LineSurface::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved(pixelsToTwips(event->position()));
}

void LineSurface::mousePressEvent(QMouseEvent* event) {
    emit pointerPressed(pixelsToTwips(event->position()));
}

void LineSurface::childEvent(QChildEvent* event) {
    // Qt hands a mouse event that a child ignores (a press on a group box, an image, beside a
    // radio button's label) on to its parent; stop it at the child instead.
    if (event->added() && event->child()->isWidgetType())
        static_cast<QWidget*>(event->child())->setAttribute(Qt::WA_NoMousePropagation);
    QWidget::childEvent(event);
}

} // namespace glyphor
