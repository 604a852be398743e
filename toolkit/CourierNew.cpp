#include "toolkit/CourierNew.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace glyphor {

namespace {

// The first of Courier New and the faces made to its metrics that is installed. The list of
// installed families is read once: it is the font database Qt builds anyway for the first text.
const QString& courierNewFamily() {
    static const QString family = [] {
        const QString courierNew = QStringLiteral("Courier New");
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate :
             {courierNew, QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}) {
            if (installed.contains(candidate, Qt::CaseInsensitive))
                return candidate;
        }
        return courierNew;
    }();
    return family;
}

} // namespace

QFont courierNew(double pointSize, bool bold) {
    QFont font(courierNewFamily());
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace glyphor
