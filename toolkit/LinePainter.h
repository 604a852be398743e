#pragma once

#include "model/LineRecord.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace glyphor {

QColor toQColor(Color color);

// Paints one line shape with its colour, pen and draw mode. Copy pen paints the colour;
// merge pen paints the bitwise OR of the colour and the pixels beneath. Lines are drawn
// without antialiasing so that every pixel has exactly one of those two values.
void paintLine(QPainter& painter, const LineRecord& line);

// Marks one line for the keyboard: a rectangular ring around the pen's extent, one pixel off
// it and two pixels wide, so that it shows beside lit and unlit lines alike and never covers
// one of the line's own pixels.
void paintLineMarker(QPainter& painter, const LineRecord& line, const QColor& color);

// The area, in device-independent pixels, that painting the line or its marker can touch.
QRectF lineBounds(const LineRecord& line);

// The smaller area that painting the line alone, without its marker, can touch: a repaint
// that does not reach it need not paint the line.
QRectF penBounds(const LineRecord& line);

} // namespace glyphor
