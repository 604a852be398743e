#include "overview/GlyphAccessible.h"

#include "overview/GlyphGrid.h"

namespace glyphor {

GlyphAccessible::GlyphAccessible(GlyphGrid& grid, int index) : grid_(&grid), index_(index) {}

bool GlyphAccessible::isValid() const {
    return grid_ && index_ < grid_->glyphCount();
}

// A glyph is no object of its own; events about it name this interface instead.
QObject* GlyphAccessible::object() const {
    return nullptr;
}

QWindow* GlyphAccessible::window() const {
    QAccessibleInterface* grid = parent();
    return grid ? grid->window() : nullptr;
}

QAccessibleInterface* GlyphAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(grid_.data());
}

QAccessibleInterface* GlyphAccessible::child(int) const {
    return nullptr;
}

int GlyphAccessible::childCount() const {
    return 0;
}

int GlyphAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* GlyphAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* GlyphAccessible::focusChild() const {
    return nullptr;
}

QString GlyphAccessible::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return grid_->accessibleName(index_);
    case QAccessible::Description:
        return grid_->accessibleDescription(index_);
    default:
        return {};
    }
}

void GlyphAccessible::setText(QAccessible::Text, const QString&) {}

// In screen coordinates, as assistive technology measures.
QRect GlyphAccessible::rect() const {
    if (!isValid())
        return {};
    const QRect cell = grid_->cellRect(index_);
    return {grid_->mapToGlobal(cell.topLeft()), cell.size()};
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
    state.focusable = true;
    state.selectable = true;
    state.focused = grid_->hasFocus() && grid_->focusedGlyph() == index_;
    state.selected = grid_->focusedGlyph() == index_;
    state.invisible = !grid_->isVisible();
    return state;
}

void* GlyphAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList GlyphAccessible::actionNames() const {
    return {pressAction()};
}

void GlyphAccessible::doAction(const QString& actionName) {
    if (isValid() && actionName == pressAction())
        grid_->choose(index_);
}

QStringList GlyphAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

} // namespace glyphor
