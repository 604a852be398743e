#pragma once

#include "toolkit/AccessibleItemsWidget.h"

namespace glyphor {

class SegmentFigure;

// What assistive technology sees of the segment figure: a group of sixteen check boxes, one
// per segment, in the order of the segments' indexes.
class SegmentFigureAccessible : public AccessibleItemsWidget {
public:
    explicit SegmentFigureAccessible(SegmentFigure* figure);

    int childCount() const override;

protected:
    QAccessibleInterface* makeItem(int index) const override;
    int focusedItem() const override;

private:
    SegmentFigure* figure() const;
};

// Lets Qt make the interface above for every SegmentFigure. Installing it again does nothing.
void installSegmentFigureAccessibility();

} // namespace glyphor
