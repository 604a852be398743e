#pragma once

#include "model/Color.h"

namespace glyphor {

// Raster operations a line is painted with, numbered as the binary raster operations of GDI.
inline constexpr int copyPen = 13;  // paints the pen colour
inline constexpr int mergePen = 15; // paints pen colour OR the colour already on the surface

// Pen styles of a line shape. A dashed pen wider than one pixel is drawn solid.
inline constexpr int solidStyle = 1;
inline constexpr int dashStyle = 2;

// One straight line shape: end points in twips relative to the window's client area,
// pen width in pixels.
struct LineRecord {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Color borderColor = 0;
    int drawMode = copyPen;
    int borderWidth = 1;
    int borderStyle = solidStyle;

    friend constexpr bool operator==(const LineRecord&, const LineRecord&) = default;
};

} // namespace glyphor
