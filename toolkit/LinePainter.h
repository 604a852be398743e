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

// The area, in device-independent pixels, that painting the line can touch.
QRectF lineBounds(const LineRecord& line);

} // namespace glyphor
