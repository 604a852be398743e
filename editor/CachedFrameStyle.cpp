#include "editor/CachedFrameStyle.h"

#include "toolkit/DevicePixels.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace glyphor {

namespace {

constexpr std::size_t maxPanels = 4;

} // namespace

CachedFrameStyle::CachedFrameStyle(QObject* parent) {
    // QProxyStyle's constructor takes a base style, not a parent; without one it follows the
    // application's style.
    setParent(parent);
}

void CachedFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || !frame) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const QPoint topLeft = frame->rect.topLeft();
    // A copy matches the painted pixels only where it falls on whole device pixels; anywhere
    // else the panel is painted as usual, over the window colour one pixel beyond its edges so
    // that no device pixel the line edit covers in part stays unpainted.
    if (!painter->transform().isIdentity() || !isWhole(frame->rect.width() * ratio) ||
        !isWhole(frame->rect.height() * ratio) || !isWhole(topLeft.x() * ratio) ||
        !isWhole(topLeft.y() * ratio)) {
        painter->fillRect(frame->rect.adjusted(-1, -1, 1, 1),
                          frame->palette.brush(QPalette::Window));
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }

    const Look look{.size = frame->rect.size(),
                    .state = frame->state,
                    .palette = frame->palette.cacheKey(),
                    .ratio = ratio,
                    .lineWidth = frame->lineWidth,
                    .midLineWidth = frame->midLineWidth,
                    .direction = frame->direction,
                    .features = static_cast<int>(frame->features)};
    auto found = std::find_if(panels_.begin(), panels_.end(),
                              [&](const Panel& panel) { return panel.look == look; });
    if (found == panels_.end()) {
        if (panels_.size() == maxPanels)
            panels_.erase(panels_.begin());
        QImage image(look.size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        // The window colour first, as the parent's background lies beneath the panel.
        QPainter imagePainter(&image);
        imagePainter.fillRect(atOrigin.rect, frame->palette.brush(QPalette::Window));
        QProxyStyle::drawPrimitive(element, &atOrigin, &imagePainter, widget);
        imagePainter.end();
        // Opaque all over, the copy is then a plain copy of memory instead of a blend.
        if (frame->palette.color(QPalette::Window).alpha() == 255)
            image = std::move(image).convertToFormat(QImage::Format_RGB32);
        panels_.push_back({look, std::move(image)});
        found = std::prev(panels_.end());
    }
    painter->drawImage(topLeft, found->image);
}

} // namespace glyphor
