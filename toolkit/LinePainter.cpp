#include "toolkit/LinePainter.h"

#include "toolkit/Twips.h"

#include <QPainter>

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

QPainter::CompositionMode compositionFor(int drawMode) {
    return drawMode == mergePen ? QPainter::RasterOp_SourceOrDestination
                                : QPainter::CompositionMode_SourceOver;
}

} // namespace

void paintLine(QPainter& painter, const LineRecord& line) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(compositionFor(line.drawMode));
    painter.setPen(penFor(line));
    painter.drawLine(twipsToPixelsF(line.x1, line.y1), twipsToPixelsF(line.x2, line.y2));
    painter.restore();
}

QRectF lineBounds(const LineRecord& line) {
    // Half the pen on every side, plus a pixel for rounding at fractional scale factors.
    const double margin = line.borderWidth / 2.0 + 1.0;
    return QRectF(twipsToPixelsF(line.x1, line.y1), twipsToPixelsF(line.x2, line.y2))
        .normalized()
        .adjusted(-margin, -margin, margin, margin);
}

} // namespace glyphor
