#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace glyphor {

// An item that assistive technology sees inside a widget which draws it itself (a segment of
// the figure, a glyph of the overview): no object of its own, no children, its parent the
// widget's interface. Valid while the widget lives.
class AccessibleChild : public QAccessibleInterface {
public:
    explicit AccessibleChild(QWidget& owner);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void setText(QAccessible::Text t, const QString& text) override;

protected:
    QWidget* owner() const { return owner_; }
    // An area of the owner in screen coordinates, as assistive technology measures.
    QRect onScreen(const QRect& area) const;

private:
    QPointer<QWidget> owner_;
};

} // namespace glyphor
