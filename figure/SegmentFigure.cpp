#include "figure/SegmentFigure.h"

#include "figure/SegmentFigureAccessible.h"
#include "model/BorderLines.h"
#include "toolkit/LinePainter.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace glyphor {

namespace {

// The focus frame runs this many pixels inside the figure's border, this wide. Every segment's
// pen stays eleven pixels or more inside the border, and its keyboard marker three pixels
// beyond the pen, so the frame never touches either.
constexpr int focusFrameInset = 3;
constexpr int focusFrameWidth = 2;

// The accessible item of one segment, or of the figure itself for noSegment.
QAccessibleInterface* accessibleItem(SegmentFigure& figure, int segment) {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&figure);
    return item && segment != noSegment ? item->child(segment) : item;
}

} // namespace

SegmentFigure::SegmentFigure(QWidget& parent, const QRect& frame, const SegmentArray& segments)
    : QWidget(&parent), segments_(segments) {
    installSegmentFigureAccessibility();
    setGeometry(frame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every pixel is painted here, so Qt need not paint the surface beneath first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

QRect SegmentFigure::segmentArea(int segment) const {
    return lineBounds(segments_[segment]).toAlignedRect().translated(-pos());
}

void SegmentFigure::showChange(int segment, SegmentArray::Change change) {
    update(segmentArea(segment));
    if (!QAccessible::isActive())
        return;
    if (change.color) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(accessibleItem(*this, segment), changed);
        QAccessible::updateAccessibility(&event);
    }
    // A move reports the segment left and the segment entered; the focus moves once, to the
    // segment entered, or to the figure when the highlight went to no segment.
    const int highlighted = segments_.highlightedSegment();
    if (change.drawMode && hasFocus() && (highlighted == segment || highlighted == noSegment))
        announceFocus();
}

// While the figure has the focus, the highlighted segment is where a screen reader's focus
// belongs; with none highlighted, the figure itself.
void SegmentFigure::announceFocus() {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(accessibleItem(*this, segments_.highlightedSegment()),
                           QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void SegmentFigure::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The region, not its bounding rectangle: a move between two distant segments repaints two
    // small areas, and what lies between them needs no painting.
    const QRegion& dirty = event->region();
    const QBrush& background = palette().brush(QPalette::Window);
    for (const QRect& area : dirty)
        painter.fillRect(area, background);

    // The lines are placed on the parent's client area. The border lies on the figure's edge,
    // so the part of it inside the figure is painted here.
    const QPoint origin = pos();
    painter.translate(-origin);
    const auto isDirty = [&](const LineRecord& line) {
        return dirty.intersects(penBounds(line).toAlignedRect().translated(-origin));
    };
    // No segment's pen bounds reach another segment's or the border, so each segment's tile
    // holds nothing but the background and that segment.
    for (const LineRecord& line : segments_.lines()) {
        if (isDirty(line))
            lineImages_.paint(painter, line, background);
    }
    for (const LineRecord& border : borderLines) {
        if (isDirty(border))
            paintLine(painter, border);
    }
    if (!hasFocus())
        return;

    const QColor focusColor = palette().color(QPalette::Highlight);
    const int highlighted = segments_.highlightedSegment();
    if (highlighted != noSegment)
        paintLineMarker(painter, segments_[highlighted], focusColor);
    painter.translate(origin);
    const QRect outer =
        rect().adjusted(focusFrameInset, focusFrameInset, -focusFrameInset, -focusFrameInset);
    const QRect inner =
        outer.adjusted(focusFrameWidth, focusFrameWidth, -focusFrameWidth, -focusFrameWidth);
    QPainterPath frame; // filled odd-even: the outer rectangle without the inner one
    frame.addRect(outer);
    frame.addRect(inner);
    painter.fillPath(frame, focusColor);
}

void SegmentFigure::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
            emit moveRequested(Direction::Left);
            return;
        case Qt::Key_Right:
            emit moveRequested(Direction::Right);
            return;
        case Qt::Key_Up:
            emit moveRequested(Direction::Up);
            return;
        case Qt::Key_Down:
            emit moveRequested(Direction::Down);
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held key presses once, as a held mouse button does.
            if (!event->isAutoRepeat())
                emit pressRequested();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void SegmentFigure::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // Qt announces the figure itself once this event is handled; the highlighted segment,
    // if there is one, follows it.
    if (segments_.highlightedSegment() != noSegment) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus() && segments_.highlightedSegment() != noSegment)
                    announceFocus();
            },
            Qt::QueuedConnection);
    }
}

void SegmentFigure::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace glyphor
