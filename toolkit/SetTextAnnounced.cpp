/*
 * Compares before setting, so only a real change sends a value-change event, and none is built
 * while accessibility is inactive.
 */
#include "toolkit/SetTextAnnounced.h"

#include <QAccessible>
#include <QLineEdit>

namespace glyphor {

void setTextAnnounced(QLineEdit& box, const QString& text) {
    const bool changed = box.text() != text;
    box.setText(text);
    if (!changed || !QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(&box, text);
    QAccessible::updateAccessibility(&event);
}

} // namespace glyphor
