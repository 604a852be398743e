/*
 * Describes the segment figure as a group whose children are built on request by makeItem, one
 * SegmentAccessible per segment index, with the highlighted segment given as the focused item.
 */
#include "figure/SegmentFigureAccessible.h"

#include "character/CharacterDocument.h"
#include "figure/SegmentAccessible.h"
#include "figure/SegmentFigure.h"

namespace glyphor {

SegmentFigureAccessible::SegmentFigureAccessible(SegmentFigure* figure)
    : AccessibleItemsWidget(figure, QAccessible::Grouping) {}

SegmentFigure* SegmentFigureAccessible::figure() const {
    return static_cast<SegmentFigure*>(widget());
}

int SegmentFigureAccessible::childCount() const {
    return segmentCount;
}

QAccessibleInterface* SegmentFigureAccessible::makeItem(int index) const {
    return new SegmentAccessible(*figure(), index);
}

// With no segment highlighted the answer is -1 rather than noSegment.
int SegmentFigureAccessible::focusedItem() const {
    const int highlighted = figure()->document().highlightedSegment();
    return highlighted != noSegment ? highlighted : -1;
}

void installSegmentFigureAccessibility() {
    installAccessibleInterface<SegmentFigure, SegmentFigureAccessible>();
}

} // namespace glyphor
