#pragma once

#include "model/TwipsGeometry.h"

#include <QPointF>
#include <QRect>
#include <QSize>

#include <cmath>

namespace glyphor {

// Positions and sizes are designed in twips, 1440 to the inch. Fifteen twips make one
// device-independent pixel; Qt itself scales those pixels for high-DPI screens, so no
// conversion here looks at the screen's DPI.
inline constexpr int twipsPerPixel = 15;

inline int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

inline QPointF toPixelPointF(TwipsPoint p) {
    return {static_cast<double>(p.x) / twipsPerPixel, static_cast<double>(p.y) / twipsPerPixel};
}

// Both edges are rounded, not the width, so neighbouring controls never overlap or gap.
inline QRect toPixelRect(TwipsRect r) {
    const int x1 = twipsToPixels(r.left);
    const int y1 = twipsToPixels(r.top);
    return {x1, y1, twipsToPixels(r.left + r.width) - x1, twipsToPixels(r.top + r.height) - y1};
}

inline QSize toPixelSize(TwipsSize s) {
    return {twipsToPixels(s.width), twipsToPixels(s.height)};
}

inline QPoint toPixelPoint(TwipsPoint p) {
    return {twipsToPixels(p.x), twipsToPixels(p.y)};
}

// Pointer positions are reported as real twips, never rounded.
inline QPointF pixelsToTwips(QPointF pixels) {
    return pixels * twipsPerPixel;
}

} // namespace glyphor
