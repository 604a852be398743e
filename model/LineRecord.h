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
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    Colour BorderColor = 0;
    int DrawMode = CopyPen;
    int BorderWidth = 1;
    int BorderStyle = SolidStyle;

    friend constexpr bool operator==(const LineRecord&, const LineRecord&) = default;
};

} // namespace glyphor
