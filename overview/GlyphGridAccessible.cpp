#include "overview/GlyphGridAccessible.h"

#include "overview/GlyphAccessible.h"
#include "overview/GlyphGrid.h"

#include <algorithm>

namespace glyphor {

namespace {

QAccessibleInterface* makeGridInterface(const QString&, QObject* object) {
    auto* grid = qobject_cast<GlyphGrid*>(object);
    // Qt's accessibility cache takes the interface over and deletes it with the widget.
    return grid ? new GlyphGridAccessible(grid) : nullptr;
}

} // namespace

GlyphGridAccessible::GlyphGridAccessible(GlyphGrid* grid)
    : QAccessibleWidget(grid, QAccessible::List) {}

GlyphGridAccessible::~GlyphGridAccessible() {
    for (QAccessible::Id id : itemIds_) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

GlyphGrid* GlyphGridAccessible::grid() const {
    return static_cast<GlyphGrid*>(widget());
}

int GlyphGridAccessible::childCount() const {
    return grid()->glyphCount();
}

QAccessibleInterface* GlyphGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    if (static_cast<size_t>(index) >= itemIds_.size())
        itemIds_.resize(static_cast<size_t>(index) + 1);
    QAccessible::Id& id = itemIds_[static_cast<size_t>(index)];
    // Registered with Qt's accessibility cache, which owns it from here on; the destructor
    // above has the cache delete it.
    if (!id)
        id = QAccessible::registerAccessibleInterface(new GlyphAccessible(*grid(), index));
    return QAccessible::accessibleInterface(id);
}

int GlyphGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto found = std::find_if(itemIds_.begin(), itemIds_.end(), [&](QAccessible::Id id) {
        return id && QAccessible::accessibleInterface(id) == child;
    });
    const int index = static_cast<int>(found - itemIds_.begin());
    return found != itemIds_.end() && index < childCount() ? index : -1;
}

// Only the glyph under the point, found from the grid's layout: not a walk through them all.
QAccessibleInterface* GlyphGridAccessible::childAt(int x, int y) const {
    const int index = grid()->glyphAt(grid()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface* GlyphGridAccessible::focusChild() const {
    const int focused = grid()->focusedGlyph();
    return grid()->hasFocus() && focused >= 0 ? child(focused) : nullptr;
}

void installGlyphGridAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&makeGridInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace glyphor
