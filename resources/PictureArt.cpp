#include "resources/PictureArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace glyphor {

namespace {

// Restores the painter state on scope exit and switches antialiasing on, so
// every picture starts from the same conditions.
class PainterScope {
public:
    explicit PainterScope(QPainter& painter) : painter_(painter) {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
    }
    ~PainterScope() { painter_.restore(); }
    PainterScope(const PainterScope&) = delete;
    PainterScope& operator=(const PainterScope&) = delete;

private:
    QPainter& painter_;
};

// Fills a shape with a 'width' wide outline that lies completely outside of
// it. Stroking first and filling afterwards covers the inner half of the
// stroke, so edges placed on whole pixels stay sharp instead of being smeared
// over two pixel columns by a centred one pixel line.
void fillWithOuterOutline(QPainter& painter, const QPainterPath& shape, const QBrush& fill,
                          const QColor& outline, qreal width) {
    QPen pen(outline, 2 * width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.strokePath(shape, pen);
    painter.fillPath(shape, fill);
}

QLinearGradient verticalGradient(qreal top, qreal bottom, const QColor& upper,
                                 const QColor& lower) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, upper);
    gradient.setColorAt(1, lower);
    return gradient;
}

} // namespace

void drawGear(QPainter& painter, int size) {
    const PainterScope scope(painter);
    constexpr int teeth = 8;
    constexpr double pi = std::numbers::pi;

    // All measures are designed on a 32 pixel grid. Values that decide where
    // horizontal and vertical edges fall are rounded to whole pixels, so the
    // teeth pointing up, down, left and right stay sharp at every size.
    const double unit = size / 32.0;
    const double centre = size / 2.0;
    const double outline = std::max(1.0, std::round(unit));
    double tipRadius = std::round(14 * unit);
    double rootRadius = 10.5 * unit;
    double toothHalf = std::round(3 * unit);
    double holeRadius = std::round(4.5 * unit);
    if (size < 24) {
        // Scaled down, the teeth would melt into a disc. Narrower, deeper
        // teeth and a larger hole keep it a gear at 16 pixels.
        tipRadius = std::floor(size / 2.0) - 1;
        rootRadius = 0.65 * tipRadius;
        toothHalf = 1;
        holeRadius = 0.38 * tipRadius;
    }

    // Outline: for every tooth walk up one flank, across the flat tip and
    // down the other flank, then follow the root circle to the next tooth.
    const QRectF rootRect(centre - rootRadius, centre - rootRadius, 2 * rootRadius, 2 * rootRadius);
    const double flankAngle = std::asin(toothHalf / rootRadius);
    const double flankRoot = std::sqrt(rootRadius * rootRadius - toothHalf * toothHalf);
    const double pitch = 2 * pi / teeth;

    QPainterPath gear;
    for (int i = 0; i < teeth; ++i) {
        const double angle = -pi / 2 + i * pitch; // first tooth points up
        const QPointF dir(std::cos(angle), std::sin(angle));
        const QPointF side(-dir.y(), dir.x());
        const QPointF mid(centre, centre);

        const QPointF rootStart = mid + dir * flankRoot - side * toothHalf;
        if (i == 0)
            gear.moveTo(rootStart);
        else
            gear.lineTo(rootStart);
        gear.lineTo(mid + dir * tipRadius - side * toothHalf);
        gear.lineTo(mid + dir * tipRadius + side * toothHalf);
        gear.lineTo(mid + dir * flankRoot + side * toothHalf);

        // QPainterPath counts degrees counter-clockwise with y pointing up,
        // while the angles here run clockwise on screen, hence the signs.
        const double arcStart = -(angle + flankAngle) * 180 / pi;
        const double arcSweep = -(pitch - 2 * flankAngle) * 180 / pi;
        gear.arcTo(rootRect, arcStart, arcSweep);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(centre, centre), holeRadius, holeRadius); // odd-even fill cuts it out

    const QColor light(0x5b, 0x9b, 0xf0);
    const QColor dark(0x1f, 0x5f, 0xc4);
    const QColor edge(0x12, 0x3c, 0x85);
    fillWithOuterOutline(painter, gear, verticalGradient(0, size, light, dark), edge, outline);

    // A faint ring around the hole reads as the hub; it would only be noise
    // on the smallest icon.
    if (size >= 32) {
        const double hubRadius = holeRadius + std::round(2.5 * unit) + outline / 2;
        painter.setPen(QPen(QColor(255, 255, 255, 110), outline));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(centre, centre), hubRadius, hubRadius);
    }
}

void drawSheet(QPainter& painter) {
    const PainterScope scope(painter);

    // Coordinates on half pixels: a one pixel line centred there covers
    // exactly one pixel column at ratio 1 and two at ratio 2.
    constexpr qreal left = 6.5, right = 25.5, top = 2.5, bottom = 29.5;
    constexpr qreal fold = 7;

    QPainterPath page;
    page.moveTo(left, top);
    page.lineTo(right - fold, top);
    page.lineTo(right, top + fold);
    page.lineTo(right, bottom);
    page.lineTo(left, bottom);
    page.closeSubpath();

    QPainterPath flap;
    flap.moveTo(right - fold, top);
    flap.lineTo(right - fold, top + fold);
    flap.lineTo(right, top + fold);
    flap.closeSubpath();

    QPen pen(QColor(0x3a, 0x41, 0x4c), 1);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    painter.setBrush(QColor(0xdc, 0xe1, 0xe8));
    painter.drawPath(flap);
}

void drawFolder(QPainter& painter) {
    const PainterScope scope(painter);

    const QColor outline(0x9a, 0x6b, 0x0e);

    // Back wall with the tab on the upper left.
    QPainterPath back;
    back.moveTo(2, 6);
    back.lineTo(10, 6);
    back.lineTo(13, 9);
    back.lineTo(25, 9);
    back.lineTo(25, 28);
    back.lineTo(2, 28);
    back.closeSubpath();
    fillWithOuterOutline(painter, back, QColor(0xe2, 0xa5, 0x22), outline, 1);

    // Front wall, lighter so the folder reads as open towards the viewer.
    QPainterPath front;
    front.addRect(QRectF(2, 13, 23, 15));
    fillWithOuterOutline(
        painter, front,
        verticalGradient(13, 28, QColor(0xff, 0xd8, 0x5e), QColor(0xf3, 0xb6, 0x2b)), outline, 1);

    // Curved arrow leaving the folder towards the upper right. A white halo
    // keeps it apart from the yellow behind it.
    QPainterPath shaft;
    shaft.moveTo(11, 22);
    shaft.cubicTo(11, 12, 15, 6.5, 22, 6.5);

    QPainterPath head;
    head.moveTo(30.5, 6.5);
    head.lineTo(22, 1);
    head.lineTo(22, 12);
    head.closeSubpath();

    const QColor blue(0x1c, 0x6b, 0xd6);
    QPen halo(Qt::white, 5.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    painter.strokePath(shaft, halo);
    painter.strokePath(head, QPen(Qt::white, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.strokePath(shaft, QPen(blue, 3, Qt::SolidLine, Qt::FlatCap));
    painter.fillPath(head, blue);
}

void drawCross(QPainter& painter) {
    const PainterScope scope(painter);

    // Two round-ended bars merged into one outline, so the outline does not
    // run across the crossing point.
    QPainterPath bars;
    bars.moveTo(8, 8);
    bars.lineTo(24, 24);
    bars.moveTo(24, 8);
    bars.lineTo(8, 24);

    QPainterPathStroker stroker;
    stroker.setWidth(6);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath cross = stroker.createStroke(bars).simplified();

    fillWithOuterOutline(
        painter, cross, verticalGradient(6, 26, QColor(0xf0, 0x4a, 0x45), QColor(0xc6, 0x1f, 0x1f)),
        QColor(0x8c, 0x12, 0x12), 0.75);
}

namespace {

// One 16-segment digit: segment end points on a grid of three columns and
// three rows, in the usual order a1 a2 b c d1 d2 e f g1 g2 h i j k l m.
struct Segment {
    int x1, y1, x2, y2;
};

constexpr std::array<Segment, 16> bannerSegments{{
    {0, 0, 1, 0},
    {1, 0, 2, 0}, // a1 a2
    {2, 0, 2, 1},
    {2, 1, 2, 2}, // b c
    {1, 2, 2, 2},
    {0, 2, 1, 2}, // d1 d2
    {0, 1, 0, 2},
    {0, 0, 0, 1}, // e f
    {0, 1, 1, 1},
    {1, 1, 2, 1}, // g1 g2
    {0, 0, 1, 1},
    {1, 0, 1, 1},
    {2, 0, 1, 1}, // h i j
    {0, 2, 1, 1},
    {1, 1, 1, 2},
    {2, 2, 1, 1}, // k l m
}};

// Lit segments of the letter G.
constexpr std::array<bool, 16> letterG{true,  true, false, true,  true,  true,  true,  true,
                                       false, true, false, false, false, false, false, false};

void drawSegmentDigit(QPainter& painter, const QRectF& box, const std::array<bool, 16>& lit,
                      const QColor& on, const QColor& off) {
    const qreal stepX = box.width() / 2;
    const qreal stepY = box.height() / 2;
    const qreal thickness = box.width() * 0.16;
    // Shortening every segment leaves the small gaps between neighbouring
    // segments that make the digit look like a real display.
    const qreal gap = thickness * 0.9;

    for (std::size_t i = 0; i < bannerSegments.size(); ++i) {
        const Segment& s = bannerSegments[i];
        const QPointF from(box.left() + s.x1 * stepX, box.top() + s.y1 * stepY);
        const QPointF to(box.left() + s.x2 * stepX, box.top() + s.y2 * stepY);
        const QPointF delta = to - from;
        const qreal length = std::hypot(delta.x(), delta.y());
        const QPointF shorten = delta * (gap / length);
        const bool diagonal = s.x1 != s.x2 && s.y1 != s.y2;
        const qreal width = diagonal ? thickness * 0.8 : thickness;
        painter.setPen(QPen(lit[i] ? on : off, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from + shorten, to - shorten);
    }
}

// Largest pixel size up to 'wanted' at which 'text' fits into 'width'. The
// resolved default font differs between systems, so the banner must not rely
// on any particular one.
QFont fittingFont(QFont font, const QString& text, int wanted, qreal width) {
    for (int pixels = wanted; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

} // namespace

void drawBanner(QPainter& painter) {
    const PainterScope scope(painter);
    const QRectF area(QPointF(0, 0), bannerPictureSize);

    // Quiet background: light blue-grey, slightly darker towards the bottom,
    // with a hairline at the bottom edge to set it off from the window.
    painter.fillRect(area, verticalGradient(0, area.height(), QColor(0xf7, 0xf9, 0xfc),
                                            QColor(0xdc, 0xe5, 0xf0)));
    painter.fillRect(QRectF(0, area.height() - 1, area.width(), 1), QColor(0xb4, 0xc3, 0xd6));

    // Small reflective LCD window with one digit showing a G.
    const QRectF lcd(12, 9, 40, 52);
    painter.setPen(QPen(QColor(0x6f, 0x7b, 0x63), 1));
    painter.setBrush(verticalGradient(lcd.top(), lcd.bottom(), QColor(0xc9, 0xd6, 0xb4),
                                      QColor(0xb1, 0xc0, 0x98)));
    painter.drawRoundedRect(lcd.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);

    painter.save();
    // Lean the digit like the segments of real displays do.
    painter.translate(lcd.center());
    painter.shear(-0.12, 0);
    drawSegmentDigit(painter, QRectF(-11, -17, 22, 34), letterG, QColor(0x24, 0x2e, 0x22),
                     QColor(0x24, 0x2e, 0x22, 40));
    painter.restore();

    // Name and subtitle to the right of the display.
    const qreal textLeft = lcd.right() + 14;
    const qreal textWidth = area.width() - textLeft - 10;

    const QString title = QStringLiteral("Glyphor");
    QFont titleFont;
    titleFont.setBold(true);
    titleFont = fittingFont(titleFont, title, 30, textWidth);
    painter.setFont(titleFont);
    painter.setPen(QColor(0x1d, 0x3f, 0x78));
    painter.drawText(QPointF(textLeft, 36), title);

    painter.fillRect(QRectF(textLeft, 42, textWidth, 1), QColor(0x8f, 0xaf, 0xd8));

    const QString subtitle = QStringLiteral("16-Segment-Zeichengenerator");
    const QFont subtitleFont = fittingFont(QFont(), subtitle, 12, textWidth);
    painter.setFont(subtitleFont);
    painter.setPen(QColor(0x4f, 0x5b, 0x6b));
    painter.drawText(QPointF(textLeft, 57), subtitle);
}

} // namespace glyphor
