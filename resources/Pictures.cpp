#include "resources/Pictures.h"

#include <QString>

namespace glyphor::pictures {

namespace {

// Both files, whatever the screen: a window may move to a screen of another density.
QIcon atBothScales(QLatin1StringView name) {
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/%1.png").arg(name));
    icon.addFile(QStringLiteral(":/pictures/%1@2x.png").arg(name));
    return icon;
}

} // namespace

QIcon gear() {
    return atBothScales(QLatin1StringView("gear"));
}

QIcon sheet() {
    return atBothScales(QLatin1StringView("sheet"));
}

QIcon folder() {
    return atBothScales(QLatin1StringView("folder"));
}

QIcon cross() {
    return atBothScales(QLatin1StringView("cross"));
}

// Only the file a screen of this ratio shows is read: the doubled banner has four times the
// pixels of the plain one, and decoding both was the largest part of start-up's own work.
QPixmap banner(qreal ratio) {
    const QIcon icon(ratio > 1 ? QStringLiteral(":/pictures/banner@2x.png")
                               : QStringLiteral(":/pictures/banner.png"));
    return icon.pixmap(QSize(257, 70), ratio);
}

} // namespace glyphor::pictures
