/*
 * Answers assistive technology for one place in the grid, asking the grid for each fact when it is
 * asked, so the answers follow whatever glyph stands at that place now. Each answer first checks
 * that the place still exists; past the end, the item reports itself invalid and gives empty text
 * and an empty rectangle. Its one action, press, chooses the glyph through the grid as a click
 * does.
 */
#include "overview/GlyphAccessible.h"

#include "overview/GlyphGrid.h"

namespace glyphor {

GlyphAccessible::GlyphAccessible(GlyphGrid& grid, int index)
    : AccessibleChild(grid), index_(index) {}

GlyphGrid* GlyphAccessible::grid() const {
    return static_cast<GlyphGrid*>(owner());
}

// The set may have shrunk below this place since the item was made.
bool GlyphAccessible::isValid() const {
    return grid() && index_ < grid()->glyphCount();
}

QString GlyphAccessible::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return grid()->accessibleName(index_);
    case QAccessible::Description:
        return grid()->accessibleDescription(index_);
    default:
        return {};
    }
}

QRect GlyphAccessible::rect() const {
    return isValid() ? onScreen(grid()->cellRect(index_)) : QRect();
}

QAccessible::Role GlyphAccessible::role() const {
    return QAccessible::ListItem;
}

QAccessible::State GlyphAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    GlyphGrid* const g = grid();
    state.focusable = true;
    state.selectable = true;
    state.focused = g->hasFocus() && g->focusedGlyph() == index_;
    // Selected follows the grid's focused glyph even while the grid lacks keyboard focus; focused
    // needs that focus as well.
    state.selected = g->focusedGlyph() == index_;
    state.invisible = !g->isVisible();
    // A glyph scrolled out of the view is there, but not on the screen: a click at its place
    // would land elsewhere.
    state.offscreen = !g->visibleRegion().intersects(g->cellRect(index_));
    return state;
}

void* GlyphAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only the action interface is offered; any other kind yields null.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList GlyphAccessible::actionNames() const {
    return {pressAction()};
}

void GlyphAccessible::doAction(const QString& actionName) {
    if (isValid() && actionName == pressAction())
        grid()->choose(index_);
}

QStringList GlyphAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

} // namespace glyphor
