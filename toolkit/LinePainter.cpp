#include "toolkit/LinePainter.h"

#include "toolkit/Twips.h"

#include <QPainter>
#include <QPainterPath>

namespace glyphor {

QColor toQColor(Color color) {
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

namespace {

QPen penFor(const LineRecord& line) {
    QPen pen(toQColor(line.borderColor));
    pen.setWidth(line.borderWidth);
    // A dashed pen wider than one pixel draws solid.
    const bool dashed = line.borderStyle == dashStyle && line.borderWidth <= 1;
    pen.setStyle(dashed ? Qt::DashLine : Qt::SolidLine);
    // Thick segments get round ends; a one-pixel line covers exactly its end points.
    pen.setCapStyle(line.borderWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    return pen;
}

// The keyboard marker: this far off the pen's extent, this wide.
constexpr double markerGap = 1.0;
constexpr double markerWidth = 2.0;

// The rectangle the line's pen covers, its round caps included, grown on every side.
QRectF penExtent(const LineRecord& line, double grownBy) {
    const double reach = line.borderWidth / 2.0 + grownBy;
    return QRectF(toPixelPointF({line.x1, line.y1}), toPixelPointF({line.x2, line.y2}))
        .normalized()
        .adjusted(-reach, -reach, reach, reach);
}

QPainter::CompositionMode lineComposition(int drawMode) {
    return drawMode == mergePen ? QPainter::RasterOp_SourceOrDestination
                                : QPainter::CompositionMode_SourceOver;
}

} // namespace

void paintLine(QPainter& painter, const LineRecord& line) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(lineComposition(line.drawMode));
    painter.setPen(penFor(line));
    painter.drawLine(toPixelPointF({line.x1, line.y1}), toPixelPointF({line.x2, line.y2}));
    painter.restore();
}

void paintLineMarker(QPainter& painter, const LineRecord& line, const QColor& color) {
    QPainterPath ring; // filled odd-even: the outer rectangle without the inner one
    ring.addRect(penExtent(line, markerGap + markerWidth));
    ring.addRect(penExtent(line, markerGap));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(ring, color);
    painter.restore();
}

// Half the pen, and the marker, on every side, plus a pixel for rounding at fractional scale
// factors.
QRectF lineBounds(const LineRecord& line) {
    return penExtent(line, markerGap + markerWidth + 1.0);
}

QRectF penBounds(const LineRecord& line) {
    return penExtent(line, 1.0);
}

} // namespace glyphor
