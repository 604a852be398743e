#include "figure/LineImageCache.h"

#include "toolkit/DevicePixels.h"
#include "toolkit/LinePainter.h"

#include <QBrush>
#include <QPainter>

namespace glyphor {

namespace {

// Sixteen segments, lit or not, highlighted or not, with room to spare; beyond that the cache
// starts over.
constexpr std::size_t maxEntries = 128;

} // namespace

void LineImageCache::paint(QPainter& painter, const LineRecord& line, const QBrush& background) {
    const double ratio = painter.device()->devicePixelRatio();
    const QTransform& transform = painter.worldTransform();
    // A one-pixel line is painted quickly anyway.
    if (line.borderWidth <= 1 || background.style() != Qt::SolidPattern || !background.isOpaque() ||
        !isWhole(ratio) || transform.type() > QTransform::TxTranslate || !isWhole(transform.dx()) ||
        !isWhole(transform.dy())) {
        paintLine(painter, line);
        return;
    }
    const Entry& entry = entryFor(line, background.color().rgb(), ratio);
    painter.drawImage(entry.topLeft, entry.tile);
}

const LineImageCache::Entry& LineImageCache::entryFor(const LineRecord& line, QRgb background,
                                                      double ratio) {
    for (const Entry& entry : entries_) {
        if (entry.line == line && entry.background == background && entry.ratio == ratio)
            return entry;
    }
    if (entries_.size() == maxEntries)
        entries_.clear();
    // Whole logical pixels at a whole ratio: the tile lands on whole device pixels, and the pen
    // meets the tile's pixel grid exactly as it meets the painter's.
    const QRect area = penBounds(line).toAlignedRect();
    QImage tile(area.size() * ratio, QImage::Format_RGB32);
    tile.setDevicePixelRatio(ratio);
    tile.fill(background);
    QPainter tilePainter(&tile);
    tilePainter.translate(-area.topLeft());
    paintLine(tilePainter, line);
    tilePainter.end();
    entries_.push_back({line, background, ratio, area.topLeft(), std::move(tile)});
    return entries_.back();
}

} // namespace glyphor
