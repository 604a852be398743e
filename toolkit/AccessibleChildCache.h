#pragma once

#include <QAccessible>

#include <functional>
#include <vector>

namespace glyphor {

// The items of a widget's accessible interface, made when first asked for and registered with
// Qt's accessibility cache, which owns them. They go when this cache goes, with the interface
// that holds it.
class AccessibleChildCache {
public:
    AccessibleChildCache() = default;
    ~AccessibleChildCache();
    AccessibleChildCache(const AccessibleChildCache&) = delete;
    AccessibleChildCache& operator=(const AccessibleChildCache&) = delete;

    // The item at the index, made by `make` the first time.
    QAccessibleInterface* item(int index, const std::function<QAccessibleInterface*()>& make);
    // The index of an item made here, or -1.
    int indexOf(const QAccessibleInterface* item) const;

private:
    std::vector<QAccessible::Id> ids_;
};

// The factory for Qt's accessibility that makes an `Interface` for every `Widget`.
template <typename Widget, typename Interface>
QAccessibleInterface* makeAccessibleInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<Widget*>(object);
    // Qt's accessibility cache takes the interface over and deletes it with the widget.
    return widget ? new Interface(widget) : nullptr;
}

// Installs that factory once, however often it is called.
template <typename Widget, typename Interface> void installAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory(&makeAccessibleInterface<Widget, Interface>);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace glyphor
