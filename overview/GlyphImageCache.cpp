#include "overview/GlyphImageCache.h"

#include "overview/GlyphPainter.h"
#include "toolkit/DevicePixels.h"

#include <QBrush>
#include <QPainter>
#include <QRectF>

#include <functional>

namespace glyphor {

namespace {

// More looks than a screenful of glyphs in both bases shows; beyond that the cache starts over,
// so that a set of thousands of different glyphs keeps no more than a few megabytes.
constexpr std::size_t maxTiles = 512;

} // namespace

std::size_t GlyphImageCache::LookHash::operator()(const Look& look) const {
    std::size_t hash = std::hash<int>{}(look.bytes.first | look.bytes.second << 8);
    for (const std::size_t part : {std::hash<int>{}(look.size.width() << 16 | look.size.height()),
                                   std::hash<Color>{}(look.lit), std::hash<QRgb>{}(look.background),
                                   std::hash<double>{}(look.ratio)})
        hash = hash * 31 + part;
    return hash;
}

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
    const QImage& tile = tileFor({bytes, whole.size(), litColor, background.color().rgb(), ratio});
    painter.drawImage(whole.topLeft(), tile);
}

const QImage& GlyphImageCache::tileFor(const Look& look) {
    if (const auto found = tiles_.find(look); found != tiles_.end())
        return found->second;
    if (tiles_.size() == maxTiles)
        tiles_.clear();
    // Whole logical pixels at a whole ratio: the tile lands on whole device pixels, and the
    // segments meet the tile's pixel grid exactly as they meet the painter's.
    QImage tile(look.size * look.ratio, QImage::Format_RGB32);
    tile.setDevicePixelRatio(look.ratio);
    tile.fill(look.background);
    QPainter tilePainter(&tile);
    paintGlyph(tilePainter, QRectF(QPointF(0, 0), QSizeF(look.size)), look.bytes, look.lit);
    tilePainter.end();
    return tiles_.emplace(look, std::move(tile)).first->second;
}

} // namespace glyphor
