#pragma once

#include "Colour.h"

namespace glyphor {

// Raster operations a line is painted with, numbered as the binary raster operations of GDI.
inline constexpr int CopyPen = 13;  // paints the pen colour
inline constexpr int MergePen = 15; // paints pen colour OR the colour already on the surface

// Pen styles of a line shape. A dashed pen wider than one pixel is drawn solid.
inline constexpr int SolidStyle = 1;
inline constexpr int DashStyle = 2;

// One straight line shape: end points in twips relative to the window's client area,
// pen width in pixels.
struct LineRecord {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Colour borderColor = 0;
    int drawMode = CopyPen;
    int borderWidth = 1;
    int borderStyle = SolidStyle;

    friend constexpr bool operator==(const LineRecord&, const LineRecord&) = default;
};

} // namespace glyphor
