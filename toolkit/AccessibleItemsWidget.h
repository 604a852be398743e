#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace glyphor {

// The interface of a widget that draws items of its own (the figure's segments, the overview's
// glyphs) and shows them to assistive technology as its children. The items are made when
// first asked for and registered with Qt's accessibility cache, which owns them; they go with
// this interface.
class AccessibleItemsWidget : public QAccessibleWidget {
public:
    AccessibleItemsWidget(QWidget* widget, QAccessible::Role role);
    ~AccessibleItemsWidget() override;
    AccessibleItemsWidget(const AccessibleItemsWidget&) = delete;
    AccessibleItemsWidget& operator=(const AccessibleItemsWidget&) = delete;

    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

protected:
    // The item at an index below childCount(), new.
    virtual QAccessibleInterface* makeItem(int index) const = 0;
    // The index of the item with the keyboard focus, or -1.
    virtual int focusedItem() const = 0;

private:
    mutable std::vector<QAccessible::Id> ids_;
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
