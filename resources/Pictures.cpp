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

QIcon banner() {
    return atBothScales(QLatin1StringView("banner"));
}

} // namespace glyphor::pictures
