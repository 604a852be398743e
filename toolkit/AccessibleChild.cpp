/*
 * Implements the childless accessible item with no object, whose parent and window come from its
 * owner widget's own interface, looked up anew on each call.
 */
#include "toolkit/AccessibleChild.h"

namespace glyphor {

AccessibleChild::AccessibleChild(QWidget& owner) : owner_(&owner) {}

bool AccessibleChild::isValid() const {
    return !owner_.isNull();
}

// Events about the item name this interface instead.
QObject* AccessibleChild::object() const {
    return nullptr;
}

QWindow* AccessibleChild::window() const {
    // Taken from the owner's interface, so the item reports the same window as its widget, or none
    // when no parent interface is found.
    QAccessibleInterface* owner = parent();
    return owner ? owner->window() : nullptr;
}

QAccessibleInterface* AccessibleChild::parent() const {
    return QAccessible::queryAccessibleInterface(owner_.data());
}

QAccessibleInterface* AccessibleChild::child(int) const {
    return nullptr;
}

int AccessibleChild::childCount() const {
    return 0;
}

int AccessibleChild::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* AccessibleChild::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* AccessibleChild::focusChild() const {
    return nullptr;
}

void AccessibleChild::setText(QAccessible::Text, const QString&) {}

QRect AccessibleChild::onScreen(const QRect& area) const {
    // A deleted owner leaves the QPointer null and gives an empty rectangle; otherwise only the
    // top-left corner is mapped and the size is kept.
    return owner_ ? QRect(owner_->mapToGlobal(area.topLeft()), area.size()) : QRect();
}

} // namespace glyphor
