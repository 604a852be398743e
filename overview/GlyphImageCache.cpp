#include "overview/GlyphImageCache.h"

#include "overview/GlyphPainter.h"
#include "toolkit/DevicePixels.h"

#include <QBrush>
#include <QPainter>
#include <QRectF>

namespace glyphor {

namespace {

// Kibibytes of tiles: a screenful of glyphs in both bases at twice the pixel density, while a
// set of thousands of different glyphs keeps no more than that.
constexpr qsizetype tileBudget = 8 * 1024;

qsizetype costOf(const QImage& tile) {
    return qMax<qsizetype>(1, tile.sizeInBytes() / 1024);
}

} // namespace

GlyphImageCache::GlyphImageCache() : tiles_(tileBudget) {}

void GlyphImageCache::paint(QPainter& painter, const QRectF& area, CodeBytes bytes, Color litColor,
                            const QBrush& background) {
    const double ratio = painter.device()->devicePixelRatio();
    const QTransform& transform = painter.worldTransform();
    if (background.style() != Qt::SolidPattern || !background.isOpaque() || !isWhole(ratio) ||
        transform.type() > QTransform::TxTranslate || !isWhole(transform.dx()) ||
        !isWhole(transform.dy()) || !isWhole(area.x()) || !isWhole(area.y()) ||
        !isWhole(area.width()) || !isWhole(area.height())) {
        paintGlyph(painter, area, bytes, litColor);
        return;
    }
    const QRect whole = area.toRect();
    const QImage tile = tileFor({bytes, whole.size(), litColor, background.color().rgb(), ratio});
    painter.drawImage(whole.topLeft(), tile);
}

QImage GlyphImageCache::tileFor(const Look& look) {
    if (const QImage* found = tiles_.object(look))
        return *found;
    // Whole logical pixels at a whole ratio: the tile lands on whole device pixels, and the
    // segments meet the tile's pixel grid exactly as they meet the painter's.
    QImage tile(look.size * look.ratio, QImage::Format_RGB32);
    tile.setDevicePixelRatio(look.ratio);
    tile.fill(look.background);
    QPainter tilePainter(&tile);
    paintGlyph(tilePainter, QRectF(QPointF(0, 0), QSizeF(look.size)), look.bytes, look.lit);
    tilePainter.end();
    tiles_.insert(look, new QImage(tile), costOf(tile)); // the cache owns its copy
    return tile;
}

} // namespace glyphor
