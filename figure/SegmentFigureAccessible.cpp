#include "figure/SegmentFigureAccessible.h"

#include "figure/SegmentAccessible.h"
#include "figure/SegmentFigure.h"

namespace glyphor {

namespace {

QAccessibleInterface* makeFigureInterface(const QString&, QObject* object) {
    auto* figure = qobject_cast<SegmentFigure*>(object);
    // Qt's accessibility cache takes the interface over and deletes it with the widget.
    return figure ? new SegmentFigureAccessible(figure) : nullptr;
}

} // namespace

SegmentFigureAccessible::SegmentFigureAccessible(SegmentFigure* figure)
    : QAccessibleWidget(figure, QAccessible::Grouping) {}

SegmentFigureAccessible::~SegmentFigureAccessible() {
    for (QAccessible::Id id : itemIds_) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

SegmentFigure* SegmentFigureAccessible::figure() const {
    return static_cast<SegmentFigure*>(widget());
}

int SegmentFigureAccessible::childCount() const {
    return segmentCount;
}

QAccessibleInterface* SegmentFigureAccessible::child(int index) const {
    if (index < 0 || index >= segmentCount)
        return nullptr;
    QAccessible::Id& id = itemIds_[index];
    // Registered with Qt's accessibility cache, which owns it from here on; the destructor
    // above has the cache delete it.
    if (!id)
        id = QAccessible::registerAccessibleInterface(new SegmentAccessible(*figure(), index));
    return QAccessible::accessibleInterface(id);
}

int SegmentFigureAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < segmentCount; ++i) {
        if (itemIds_[i] && QAccessible::accessibleInterface(itemIds_[i]) == child)
            return i;
    }
    return -1;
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
    const int highlighted = figure()->segments().highlightedSegment();
    return figure()->hasFocus() && highlighted != noSegment ? child(highlighted) : nullptr;
}

void installSegmentFigureAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&makeFigureInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace glyphor
