#pragma once

#include "toolkit/AccessibleItemsWidget.h"

namespace glyphor {

class GlyphGrid;

// What assistive technology sees of the glyph grid: a list with one item per glyph, in the
// set's order, so that a screen reader reads the set line by line.
class GlyphGridAccessible : public AccessibleItemsWidget {
public:
    explicit GlyphGridAccessible(GlyphGrid* grid);

    int childCount() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

protected:
    QAccessibleInterface* makeItem(int index) const override;
    int focusedItem() const override;

private:
    GlyphGrid* grid() const;
};

// Lets Qt make the interface above for every GlyphGrid. Installing it again does nothing.
void installGlyphGridAccessibility();

} // namespace glyphor
