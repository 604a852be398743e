#pragma once

#include "model/LineRecord.h"

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <vector>

class QBrush;
class QPainter;

namespace glyphor {

// Paints lines as paintLine does over a plain background, but each thick line is rasterised
// once for each place, colour, pen, draw mode, background and scale, as an opaque tile of its
// bounds (penBounds): the background with the line painted over it. From then on the tile is
// copied: stroking a ten-pixel pen with round ends costs many times what copying its few hundred
// pixels does, and the figure repaints the same segments in the same few looks over and over.
// Only for lines whose bounds hold nothing but the background beneath them. Where a copy could
// not fall on whole device pixels (a fractional scale, a transformed painter) or the background
// is no plain colour, the line is painted afresh over whatever lies there.
class LineImageCache {
public:
    void paint(QPainter& painter, const LineRecord& line, const QBrush& background);

private:
    struct Entry {
        LineRecord line;
        QRgb background = 0;
        double ratio = 1;
        QPoint topLeft; // in the painter's logical coordinates
        QImage tile;
    };

    const Entry& entryFor(const LineRecord& line, QRgb background, double ratio);

    std::vector<Entry> entries_;
};

} // namespace glyphor
