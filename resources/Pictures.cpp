#include "resources/Pictures.h"

#include <QPixmap>

namespace glyphor {

QImage Picture::image(int scale) const {
    Q_ASSERT(scale == 1 || scale == 2);
    const QSize pixelSize = size_ * scale;
    QImage image(reinterpret_cast<const uchar*>(pixels_[scale - 1]), pixelSize.width(),
                 pixelSize.height(), pixelSize.width() * int(sizeof(std::uint32_t)),
                 ground_ == Ground::Opaque ? QImage::Format_RGB32
                                           : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    return image;
}

QIcon Picture::icon() const {
    QIcon icon;
    for (const int scale : {1, 2})
        icon.addPixmap(QPixmap::fromImage(image(scale)));
    return icon;
}

} // namespace glyphor
