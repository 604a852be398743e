#include "figure/SegmentFigureAccessible.h"

#include "figure/SegmentAccessible.h"
#include "figure/SegmentFigure.h"

namespace glyphor {

SegmentFigureAccessible::SegmentFigureAccessible(SegmentFigure* figure)
    : QAccessibleWidget(figure, QAccessible::Grouping) {}

SegmentFigure* SegmentFigureAccessible::figure() const {
    return static_cast<SegmentFigure*>(widget());
}

int SegmentFigureAccessible::childCount() const {
    return segmentCount;
}

QAccessibleInterface* SegmentFigureAccessible::child(int index) const {
    if (index < 0 || index >= segmentCount)
        return nullptr;
    return items_.item(index, [&] { return new SegmentAccessible(*figure(), index); });
}

int SegmentFigureAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return items_.indexOf(child);
}

QAccessibleInterface* SegmentFigureAccessible::childAt(int x, int y) const {
    for (int i = 0; i < segmentCount; ++i) {
        QAccessibleInterface* item = child(i);
        if (item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

QAccessibleInterface* SegmentFigureAccessible::focusChild() const {
    const int highlighted = figure()->highlightedSegment();
    return figure()->hasFocus() && highlighted != noSegment ? child(highlighted) : nullptr;
}

void installSegmentFigureAccessibility() {
    installAccessibleInterface<SegmentFigure, SegmentFigureAccessible>();
}

} // namespace glyphor
