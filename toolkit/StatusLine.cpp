/*
 * Sizes the label from the font height plus contents margins and margin on each side, never from
 * its text; the minimum equals the preferred size.
 */
#include "toolkit/StatusLine.h"

namespace glyphor {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

QSize StatusLine::sizeHint() const {
    const int spacing = margin();
    return QSize(0, fontMetrics().height())
        .grownBy(contentsMargins() + QMargins(spacing, spacing, spacing, spacing));
}

QSize StatusLine::minimumSizeHint() const {
    return sizeHint();
}

} // namespace glyphor
