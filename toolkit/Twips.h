#pragma once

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

inline QPointF twipsToPixelsF(int x, int y) {
    return {static_cast<double>(x) / twipsPerPixel, static_cast<double>(y) / twipsPerPixel};
}

// Both edges are rounded, not the width, so neighbouring controls never overlap or gap.
inline QRect twipsRect(int left, int top, int width, int height) {
    const int x1 = twipsToPixels(left);
    const int y1 = twipsToPixels(top);
    return {x1, y1, twipsToPixels(left + width) - x1, twipsToPixels(top + height) - y1};
}

inline QSize twipsSize(int width, int height) {
    return {twipsToPixels(width), twipsToPixels(height)};
}

inline QPoint twipsPoint(int x, int y) {
    return {twipsToPixels(x), twipsToPixels(y)};
}

// Pointer positions are reported as real twips, never rounded.
inline QPointF pixelsToTwips(QPointF pixels) {
    return pixels * twipsPerPixel;
}

} // namespace glyphor
