#pragma once

#include "toolkit/AccessibleChild.h"

namespace glyphor {

class SegmentFigure;

// One segment as assistive technology sees it: a check box named after where the segment lies,
// checked while it is lit, focused while it is highlighted and the figure has the focus. Its
// toggle action switches the segment as a press on it does.
class SegmentAccessible : public AccessibleChild, public QAccessibleActionInterface {
public:
    SegmentAccessible(SegmentFigure& figure, int segment);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    SegmentFigure* figure() const;

    int segment_;
};

} // namespace glyphor
