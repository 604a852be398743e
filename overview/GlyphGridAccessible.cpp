#include "overview/GlyphGridAccessible.h"

#include "overview/GlyphAccessible.h"
#include "overview/GlyphGrid.h"

namespace glyphor {

GlyphGridAccessible::GlyphGridAccessible(GlyphGrid* grid)
    : AccessibleItemsWidget(grid, QAccessible::List) {}

GlyphGrid* GlyphGridAccessible::grid() const {
    return static_cast<GlyphGrid*>(widget());
}

int GlyphGridAccessible::childCount() const {
    return grid()->glyphCount();
}

// Only the glyph under the point, found from the grid's layout: a set may have thousands.
QAccessibleInterface* GlyphGridAccessible::childAt(int x, int y) const {
    return child(grid()->glyphAt(grid()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* GlyphGridAccessible::makeItem(int index) const {
    return new GlyphAccessible(*grid(), index);
}

int GlyphGridAccessible::focusedItem() const {
    return grid()->focusedGlyph();
}

void installGlyphGridAccessibility() {
    installAccessibleInterface<GlyphGrid, GlyphGridAccessible>();
}

} // namespace glyphor
