#include "overview/GlyphPainter.h"

#include "model/SegmentGeometry.h"
#include "toolkit/LinePainter.h"
#include "toolkit/Twips.h"

#include <QPainter>

#include <algorithm>

namespace glyphor {

namespace {

// The segments' pen in twips, as thick against the figure as in the editor.
constexpr double penTwips = segmentPenWidth * twipsPerPixel;

// The box, in twips, that the segments and their round ends fill, with a little room around.
const QRectF glyphBox = QRectF(QPointF(480, 360), QPointF(1920, 2520))
                            .adjusted(-penTwips, -penTwips, penTwips, penTwips);

// Twips of the figure to points of the area: one scale for both directions, centred.
struct GlyphScale {
    explicit GlyphScale(const QRectF& area)
        : factor(std::min(area.width() / glyphBox.width(), area.height() / glyphBox.height())),
          origin(area.center() - glyphBox.center() * factor) {}

    QPointF map(int x, int y) const { return origin + QPointF(x, y) * factor; }

    double factor;
    QPointF origin;
};

} // namespace

void paintGlyph(QPainter& painter, const QRectF& area, CodeBytes bytes, Color litColor) {
    const GlyphScale scale(area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen;
    pen.setWidthF(penTwips * scale.factor);
    pen.setCapStyle(Qt::RoundCap);
    // Unlit segments first: where round ends overlap, the lit segment stays on top.
    for (const bool lit : {false, true}) {
        pen.setColor(toQColor(lit ? litColor : unlitColor));
        painter.setPen(pen);
        for (int i = 0; i < segmentCount; ++i) {
            if (isLitIn(bytes, i) != lit)
                continue;
            const SegmentEnds& e = segmentEnds[static_cast<size_t>(i)];
            painter.drawLine(scale.map(e.x1, e.y1), scale.map(e.x2, e.y2));
        }
    }
    painter.restore();
}

QPointF glyphSegmentMiddle(const QRectF& area, int segment) {
    const GlyphScale scale(area);
    const SegmentEnds& e = segmentEnds[static_cast<size_t>(segment)];
    return (scale.map(e.x1, e.y1) + scale.map(e.x2, e.y2)) / 2;
}

} // namespace glyphor
