/*
 * Makes child items lazily through the subclass's makeItem and keeps their registered ids in a
 * mutable list, so const queries such as child() may create and cache items; the subclass supplies
 * the count and the focused index.
 */
#include "toolkit/AccessibleItemsWidget.h"

#include <QWidget>

#include <algorithm>

namespace glyphor {

AccessibleItemsWidget::AccessibleItemsWidget(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

AccessibleItemsWidget::~AccessibleItemsWidget() {
    for (QAccessible::Id id : ids_) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface* AccessibleItemsWidget::child(int index) const {
    // Indexes outside the current count give null even when an id is still kept for them from a
    // time the widget had more items.
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto at = static_cast<size_t>(index);
    if (at >= ids_.size())
        ids_.resize(at + 1);
    if (!ids_[at])
        ids_[at] = QAccessible::registerAccessibleInterface(makeItem(index));
    return QAccessible::accessibleInterface(ids_[at]);
}

// Items beyond the count are made no more: their places have gone.
int AccessibleItemsWidget::indexOfChild(const QAccessibleInterface* child) const {
    const auto found = std::find_if(ids_.begin(), ids_.end(), [&](QAccessible::Id id) {
        return id && QAccessible::accessibleInterface(id) == child;
    });
    const int index = static_cast<int>(found - ids_.begin());
    return found != ids_.end() && index < childCount() ? index : -1;
}

QAccessibleInterface* AccessibleItemsWidget::childAt(int x, int y) const {
    // Asks each item in order, making any not yet made, and returns the first whose rectangle
    // holds the point.
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* item = child(i);
        if (item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

QAccessibleInterface* AccessibleItemsWidget::focusChild() const {
    // A focusedItem() of -1 gives null through child()'s range check.
    return widget()->hasFocus() ? child(focusedItem()) : nullptr;
}

} // namespace glyphor
