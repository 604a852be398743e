#include "figure/FigureSurface.h"

#include "character/CharacterDocument.h"
#include "figure/SegmentFigure.h"
#include "figure/SegmentLines.h"
#include "model/BorderLines.h"
#include "model/HitZones.h"
#include "toolkit/LinePainter.h"
#include "toolkit/Twips.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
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

QRect figureFrame() {
    return toPixelRect({leftBorder.x1, topBorder.y1, rightBorder.x1 - leftBorder.x1,
                        bottomBorder.y1 - topBorder.y1});
}

} // namespace

FigureSurface::FigureSurface(CharacterDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    setMouseTracking(true);
    // The surface fills its background in its own paint event, with the same painter as the
    // figure, so Qt need not paint it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&document_, &CharacterDocument::litChanged, this,
            [this](int segment) { update(segmentArea(segment)); });
    connect(&document_, &CharacterDocument::highlightMoved, this, [this](int left, int entered) {
        for (const int segment : {left, entered}) {
            if (segment != noSegment)
                update(segmentArea(segment));
        }
    });
    // Created before the window's controls, so that it lies beneath all of them.
    figure_ = new SegmentFigure(*this, figureFrame());
    figure_->setObjectName(QStringLiteral("Figur"));
}

// The figure asks the surface where its segments lie whenever assistive technology asks it, so
// it goes while the surface is still whole: Qt's own deletion of the children comes only after
// this class's part of the surface has gone.
FigureSurface::~FigureSurface() {
    delete figure_;
}

QRect FigureSurface::segmentArea(int segment) const {
    return lineBounds(segmentLine(segment, false, Highlight::none)).toAlignedRect();
}

void FigureSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The region, not its bounding rectangle: a move between two distant segments repaints two
    // small areas, and what lies between them needs no painting.
    const QRegion& dirty = event->region();
    const QBrush& background = palette().brush(backgroundRole());
    for (const QRect& area : dirty)
        painter.fillRect(area, background);
    const auto isDirty = [&](const LineRecord& line) {
        return dirty.intersects(penBounds(line).toAlignedRect());
    };
    // While the figure has the keyboard, the highlighted segment is where Space acts, whether the
    // arrow keys or the pointer put it there.
    const int highlighted = document_.highlightedSegment();
    const Highlight look = figure_->hasFocus() ? Highlight::keyboard : Highlight::pointer;
    for (int i = 0; i < segmentCount; ++i) {
        const LineRecord line =
            segmentLine(i, document_.isLit(i), i == highlighted ? look : Highlight::none);
        if (isDirty(line))
            paintLine(painter, line);
    }
    for (const LineRecord& border : borderLines) {
        if (isDirty(border))
            paintLine(painter, border);
    }
    if (figure_->hasFocus())
        paintFocus(painter);
}

// A marker around the highlighted segment, and a frame just inside the figure's border.
void FigureSurface::paintFocus(QPainter& painter) const {
    const QColor focusColor = figure_->palette().color(QPalette::Highlight);
    const int highlighted = document_.highlightedSegment();
    if (highlighted != noSegment)
        paintLineMarker(painter, segmentLine(highlighted, false, Highlight::keyboard), focusColor);
    const QRect outer = figure_->geometry().adjusted(focusFrameInset, focusFrameInset,
                                                     -focusFrameInset, -focusFrameInset);
    const QRect inner =
        outer.adjusted(focusFrameWidth, focusFrameWidth, -focusFrameWidth, -focusFrameWidth);
    QPainterPath frame; // filled odd-even: the outer rectangle without the inner one
    frame.addRect(outer);
    frame.addRect(inner);
    painter.fillPath(frame, focusColor);
}

void FigureSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPointF twips = pixelsToTwips(event->position());
    document_.highlight(segmentAt(twips.x(), twips.y()));
}

// A press acts on the segment found by the last movement, not on where it lands; any button.
void FigureSurface::mousePressEvent(QMouseEvent*) {
    document_.press();
}

void FigureSurface::keyPressEvent(QKeyEvent* event) {
    // Keys that the figure's keyboard stop leaves to its parent; keys any other control leaves
    // unhandled are none of the figure's business.
    if (figure_->hasFocus() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
            moveHighlight(Direction::Left);
            return;
        case Qt::Key_Right:
            moveHighlight(Direction::Right);
            return;
        case Qt::Key_Up:
            moveHighlight(Direction::Up);
            return;
        case Qt::Key_Down:
            moveHighlight(Direction::Down);
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held key presses once, as a held mouse button does.
            if (!event->isAutoRepeat())
                document_.press();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

// An arrow key goes on from the highlighted segment; with none highlighted it starts next to
// the middle of the figure.
void FigureSurface::moveHighlight(Direction direction) {
    const int active = document_.highlightedSegment();
    document_.highlight(active != noSegment ? neighbourOf(active, direction)
                                            : firstSegment(direction));
}

void FigureSurface::childEvent(QChildEvent* event) {
    // Qt hands a mouse event that a child ignores (a press on a group box, an image, beside a
    // radio button's label) on to its parent; stop it at the child instead.
    if (event->added() && event->child()->isWidgetType())
        static_cast<QWidget*>(event->child())->setAttribute(Qt::WA_NoMousePropagation);
    QWidget::childEvent(event);
}

} // namespace glyphor

#include "moc_FigureSurface.cpp"
