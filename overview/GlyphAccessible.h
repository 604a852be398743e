#pragma once

#include "toolkit/AccessibleChild.h"

namespace glyphor {

class GlyphGrid;

// One glyph of the grid as assistive technology sees it: a list item named by its code line as
// it stands, described as a repeat when its name is, focused while it has the grid's focus.
// Its press action opens it as a click does. It stands for a place in the grid, so it names
// whatever glyph stands there now.
class GlyphAccessible : public AccessibleChild, public QAccessibleActionInterface {
public:
    GlyphAccessible(GlyphGrid& grid, int index);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    GlyphGrid* grid() const;

    int index_;
};

} // namespace glyphor
