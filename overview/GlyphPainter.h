#pragma once

#include "model/CodeLine.h"
#include "model/Color.h"

#include <QPointF>
#include <QRectF>

class QPainter;

namespace glyphor {

// A character drawn small: the editor's sixteen segments, scaled into an area as round-capped
// thick lines, lit ones in the lit colour and the others in the unlit colour. Drawn as vectors,
// so it stays sharp at any size and any screen scale.
void paintGlyph(QPainter& painter, const QRectF& area, CodeBytes bytes, Color litColor);

// Where the middle of a segment lies in a glyph painted into the area.
QPointF glyphSegmentMiddle(const QRectF& area, int segment);

} // namespace glyphor
