#include "figure/SegmentFigure.h"

#include "figure/SegmentFigureAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace glyphor {

namespace {

// The focus frame runs this many pixels inside the figure's border, this wide. Every segment's
// pen stays eleven pixels or more inside the border, so the frame never touches a segment.
constexpr int focusFrameInset = 3;
constexpr int focusFrameWidth = 2;

// The accessible item of one segment, or of the figure itself for noSegment.
QAccessibleInterface* accessibleItem(SegmentFigure& figure, int segment) {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&figure);
    return item && segment != noSegment ? item->child(segment) : item;
}

} // namespace

SegmentFigure::SegmentFigure(QWidget& parent, const QRect& frame) : QWidget(&parent) {
    installSegmentFigureAccessibility();
    setGeometry(frame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
}

void SegmentFigure::describeSegment(int segment, const QString& name, const QRect& area) {
    segments_[segment].name = name;
    segments_[segment].area = area.translated(-pos());
}

void SegmentFigure::showLit(int segment, bool lit) {
    if (segments_[segment].lit == lit)
        return;
    segments_[segment].lit = lit;
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(accessibleItem(*this, segment), changed);
    QAccessible::updateAccessibility(&event);
}

void SegmentFigure::showHighlight(int segment) {
    if (highlighted_ == segment)
        return;
    highlighted_ = segment;
    if (hasFocus())
        announceFocus();
}

// While the figure has the focus, the highlighted segment is where a screen reader's focus
// belongs; with none highlighted, the figure itself.
void SegmentFigure::announceFocus() {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(accessibleItem(*this, highlighted_), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void SegmentFigure::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    const QRect outer =
        rect().adjusted(focusFrameInset, focusFrameInset, -focusFrameInset, -focusFrameInset);
    const QRect inner =
        outer.adjusted(focusFrameWidth, focusFrameWidth, -focusFrameWidth, -focusFrameWidth);
    QPainterPath frame; // filled odd-even: the outer rectangle without the inner one
    frame.addRect(outer);
    frame.addRect(inner);
    QPainter painter(this);
    painter.fillPath(frame, palette().color(QPalette::Highlight));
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
    if (highlighted_ != noSegment) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus() && highlighted_ != noSegment)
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
