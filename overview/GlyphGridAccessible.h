#pragma once

#include "toolkit/AccessibleChildCache.h"

#include <QAccessibleWidget>

namespace glyphor {

class GlyphGrid;

// What assistive technology sees of the glyph grid: a list with one item per glyph, in the
// set's order, so that a screen reader reads the set line by line. The items are made when
// first asked for and live as long as this interface.
class GlyphGridAccessible : public QAccessibleWidget {
public:
    explicit GlyphGridAccessible(GlyphGrid* grid);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    GlyphGrid* grid() const;

    mutable AccessibleChildCache items_;
};

// Lets Qt make the interface above for every GlyphGrid. Installing it again does nothing.
void installGlyphGridAccessibility();

} // namespace glyphor
