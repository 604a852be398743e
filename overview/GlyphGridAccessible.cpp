#include "overview/GlyphGridAccessible.h"

#include "overview/GlyphAccessible.h"
#include "overview/GlyphGrid.h"

namespace glyphor {

GlyphGridAccessible::GlyphGridAccessible(GlyphGrid* grid)
    : QAccessibleWidget(grid, QAccessible::List) {}

GlyphGrid* GlyphGridAccessible::grid() const {
    return static_cast<GlyphGrid*>(widget());
}

int GlyphGridAccessible::childCount() const {
    return grid()->glyphCount();
}

QAccessibleInterface* GlyphGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return items_.item(index, [&] { return new GlyphAccessible(*grid(), index); });
}

int GlyphGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int index = items_.indexOf(child);
    return index < childCount() ? index : -1;
}

// Only the glyph under the point, found from the grid's layout: not a walk through them all.
QAccessibleInterface* GlyphGridAccessible::childAt(int x, int y) const {
    return child(grid()->glyphAt(grid()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* GlyphGridAccessible::focusChild() const {
    const int focused = grid()->focusedGlyph();
    return grid()->hasFocus() && focused >= 0 ? child(focused) : nullptr;
}

void installGlyphGridAccessibility() {
    installAccessibleInterface<GlyphGrid, GlyphGridAccessible>();
}

} // namespace glyphor
