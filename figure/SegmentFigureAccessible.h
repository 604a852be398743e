#pragma once

#include "toolkit/AccessibleChildCache.h"

#include <QAccessibleWidget>

namespace glyphor {

class SegmentFigure;

// What assistive technology sees of the segment figure: a group of sixteen check boxes, one
// per segment, in the order of the segments' indexes. The items are made when first asked for
// and live as long as this interface.
class SegmentFigureAccessible : public QAccessibleWidget {
public:
    explicit SegmentFigureAccessible(SegmentFigure* figure);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    SegmentFigure* figure() const;

    mutable AccessibleChildCache items_;
};

// Lets Qt make the interface above for every SegmentFigure. Installing it again does nothing.
void installSegmentFigureAccessibility();

} // namespace glyphor
