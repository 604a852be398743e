#include "figure/SegmentFigure.h"

#include "character/CharacterDocument.h"
#include "figure/FigureSurface.h"
#include "figure/SegmentFigureAccessible.h"

#include <QAccessible>

namespace glyphor {

namespace {

// The accessible item of one segment, or of the figure itself for noSegment.
QAccessibleInterface* accessibleItem(SegmentFigure& figure, int segment) {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&figure);
    return item && segment != noSegment ? item->child(segment) : item;
}

} // namespace

SegmentFigure::SegmentFigure(FigureSurface& surface, const QRect& frame)
    : QWidget(&surface), surface_(surface), document_(surface.document()) {
    installSegmentFigureAccessibility();
    setGeometry(frame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing to paint: spare it the paint event each repaint of the surface beneath would send.
    setUpdatesEnabled(false);
    setFocusPolicy(Qt::TabFocus);
    connect(&document_, &CharacterDocument::litChanged, this, &SegmentFigure::announceSwitch);
    connect(&document_, &CharacterDocument::highlightMoved, this, &SegmentFigure::announceMove);
}

QRect SegmentFigure::segmentArea(int segment) const {
    return surface_.segmentArea(segment).translated(-pos());
}

void SegmentFigure::requestToggle(int segment) {
    document_.pressSegment(segment);
}

void SegmentFigure::announceSwitch(int segment) {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(accessibleItem(*this, segment), changed);
    QAccessible::updateAccessibility(&event);
}

// The focus moves once, to the segment entered, or to the figure when the highlight went to no
// segment.
void SegmentFigure::announceMove(int, int) {
    if (hasFocus())
        announceFocus();
}

// While the figure has the focus, the highlighted segment is where a screen reader's focus
// belongs; with none highlighted, the figure itself.
void SegmentFigure::announceFocus() {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(accessibleItem(*this, document_.highlightedSegment()),
                           QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// The surface paints the focus frame and the marker within this stop's area.
void SegmentFigure::repaintFocus() {
    surface_.update(geometry());
}

void SegmentFigure::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    repaintFocus();
    // Qt announces the figure itself once this event is handled; the highlighted segment,
    // if there is one, follows it.
    if (document_.highlightedSegment() != noSegment) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus() && document_.highlightedSegment() != noSegment)
                    announceFocus();
            },
            Qt::QueuedConnection);
    }
}

void SegmentFigure::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    repaintFocus();
}

} // namespace glyphor

#include "moc_SegmentFigure.cpp"
