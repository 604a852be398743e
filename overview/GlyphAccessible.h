#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace glyphor {

class GlyphGrid;

// One glyph of the grid as assistive technology sees it: a list item named by its code line as
// it stands, described as a repeat when its name is, focused while it has the grid's focus.
// Its press action opens it as a click does. It stands for a place in the grid, so it names
// whatever glyph stands there now.
class GlyphAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    GlyphAccessible(GlyphGrid& grid, int index);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<GlyphGrid> grid_;
    int index_;
};

} // namespace glyphor
