/*
 * Presents one segment to assistive technology as a check box. Each answer is read live from the
 * owning figure and its document, so the lit state and the focus follow the editor without events
 * of their own. When owner() gives no figure, text and rect come back empty and the state is
 * invalid. The toggle action goes through the figure's requestToggle to the document.
 */
#include "figure/SegmentAccessible.h"

#include "character/CharacterDocument.h"
#include "figure/AccessibleSegmentName.h"
#include "figure/SegmentFigure.h"

namespace glyphor {

SegmentAccessible::SegmentAccessible(SegmentFigure& figure, int segment)
    : AccessibleChild(figure), segment_(segment) {}

SegmentFigure* SegmentAccessible::figure() const {
    return static_cast<SegmentFigure*>(owner());
}

QString SegmentAccessible::text(QAccessible::Text t) const {
    return figure() && t == QAccessible::Name ? accessibleSegmentName(segment_) : QString();
}

QRect SegmentAccessible::rect() const {
    return figure() ? onScreen(figure()->segmentArea(segment_)) : QRect();
}

QAccessible::Role SegmentAccessible::role() const {
    return QAccessible::CheckBox;
}

QAccessible::State SegmentAccessible::state() const {
    QAccessible::State state;
    SegmentFigure* const f = figure();
    if (!f) {
        state.invalid = true;
        return state;
    }
    state.checkable = true;
    const CharacterDocument& document = f->document();
    state.checked = document.isLit(segment_);
    state.focusable = f->focusPolicy() != Qt::NoFocus;
    // Focused only when both hold: the figure has the keyboard and the highlight lies on this
    // segment.
    state.focused = f->hasFocus() && document.highlightedSegment() == segment_;
    state.disabled = !f->isEnabled();
    state.invisible = !f->isVisible();
    return state;
}

void* SegmentAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList SegmentAccessible::actionNames() const {
    return {toggleAction()};
}

// A disabled figure or any other action name leaves the segment as it is.
void SegmentAccessible::doAction(const QString& actionName) {
    if (figure() && figure()->isEnabled() && actionName == toggleAction())
        figure()->requestToggle(segment_);
}

QStringList SegmentAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

} // namespace glyphor
