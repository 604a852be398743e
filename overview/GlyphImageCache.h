#pragma once

#include "model/CodeLine.h"
#include "model/Color.h"

#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstddef>

class QBrush;
class QPainter;
class QRectF;

namespace glyphor {

// Paints glyphs as paintGlyph does over a plain background, but each look (bytes, size, lit
// colour, background and scale) is rasterised once, as an opaque tile of the glyph's area: the
// background with the glyph painted over it. From then on the tile is copied: stroking sixteen
// round-capped lines costs many times what copying the area's pixels does, and a view of many
// glyphs paints the same few hundred looks over and over (an edit of every line, a scroll, the
// other base chosen). Only for glyphs whose area holds nothing but the background beneath them.
// Where a copy could not fall on whole device pixels (a fractional scale, an area off the pixel
// grid, a transformed painter) or the background is no plain colour, the glyph is painted afresh
// over whatever lies there. The tiles are kept in a QCache of a few megabytes, which lets the
// looks least recently used go first.
class GlyphImageCache {
public:
    GlyphImageCache();

    void paint(QPainter& painter, const QRectF& area, CodeBytes bytes, Color litColor,
               const QBrush& background);

private:
    struct Look {
        CodeBytes bytes;
        QSize size;
        Color lit = 0;
        QRgb background = 0;
        double ratio = 1;

        friend bool operator==(const Look&, const Look&) = default;
        friend std::size_t qHash(const Look& look, std::size_t seed) {
            return qHashMulti(seed, look.bytes.first, look.bytes.second, look.size.width(),
                              look.size.height(), look.lit, look.background, look.ratio);
        }
    };

    QImage tileFor(const Look& look);

    QCache<Look, QImage> tiles_;
};

} // namespace glyphor
