/*
 * Keeps one registered accessibility id per item index, so asking twice for an index returns the
 * same interface, and the destructor removes every item made.
 */
#include "toolkit/AccessibleChildCache.h"

#include <algorithm>

namespace glyphor {

AccessibleChildCache::~AccessibleChildCache() {
    for (QAccessible::Id id : ids_) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface*
AccessibleChildCache::item(int index, const std::function<QAccessibleInterface*()>& make) {
    if (index < 0)
        return nullptr;
    const auto at = static_cast<size_t>(index);
    if (at >= ids_.size())
        ids_.resize(at + 1);
    if (!ids_[at])
        ids_[at] = QAccessible::registerAccessibleInterface(make());
    return QAccessible::accessibleInterface(ids_[at]);
}

int AccessibleChildCache::indexOf(const QAccessibleInterface* item) const {
    const auto found = std::find_if(ids_.begin(), ids_.end(), [&](QAccessible::Id id) {
        return id && QAccessible::accessibleInterface(id) == item;
    });
    return found != ids_.end() ? static_cast<int>(found - ids_.begin()) : -1;
}

} // namespace glyphor
