#include "figure/SegmentAccessible.h"

#include "figure/AccessibleSegmentName.h"
#include "figure/SegmentFigure.h"

namespace glyphor {

SegmentAccessible::SegmentAccessible(SegmentFigure& figure, int segment)
    : figure_(&figure), segment_(segment) {}

bool SegmentAccessible::isValid() const {
    return !figure_.isNull();
}

// A segment is no object of its own; events about it name this interface instead.
QObject* SegmentAccessible::object() const {
    return nullptr;
}

QWindow* SegmentAccessible::window() const {
    QAccessibleInterface* figure = parent();
    return figure ? figure->window() : nullptr;
}

QAccessibleInterface* SegmentAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(figure_.data());
}

QAccessibleInterface* SegmentAccessible::child(int) const {
    return nullptr;
}

int SegmentAccessible::childCount() const {
    return 0;
}

int SegmentAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* SegmentAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* SegmentAccessible::focusChild() const {
    return nullptr;
}

QString SegmentAccessible::text(QAccessible::Text t) const {
    return figure_ && t == QAccessible::Name ? accessibleSegmentName(segment_) : QString();
}

void SegmentAccessible::setText(QAccessible::Text, const QString&) {}

// In screen coordinates, as assistive technology measures.
QRect SegmentAccessible::rect() const {
    if (!figure_)
        return {};
    const QRect area = figure_->segmentArea(segment_);
    return {figure_->mapToGlobal(area.topLeft()), area.size()};
}

QAccessible::Role SegmentAccessible::role() const {
    return QAccessible::CheckBox;
}

QAccessible::State SegmentAccessible::state() const {
    QAccessible::State state;
    if (!figure_) {
        state.invalid = true;
        return state;
    }
    state.checkable = true;
    const SegmentArray& segments = figure_->segments();
    state.checked = segments.isLit(segment_, figure_->litColor());
    state.focusable = figure_->focusPolicy() != Qt::NoFocus;
    state.focused = figure_->hasFocus() && segments.highlightedSegment() == segment_;
    state.disabled = !figure_->isEnabled();
    state.invisible = !figure_->isVisible();
    return state;
}

void* SegmentAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList SegmentAccessible::actionNames() const {
    return {toggleAction()};
}

void SegmentAccessible::doAction(const QString& actionName) {
    if (figure_ && figure_->isEnabled() && actionName == toggleAction())
        figure_->requestToggle(segment_);
}

QStringList SegmentAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

} // namespace glyphor
