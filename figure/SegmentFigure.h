#pragma once

#include "model/Color.h"
#include "model/SegmentArray.h"
#include "model/SegmentIndex.h"
#include "model/SegmentNavigation.h"
#include "toolkit/LineImageCache.h"

#include <QRect>
#include <QWidget>

namespace glyphor {

// The segment figure: it paints the sixteen segments straight from the window's segment array,
// is a stop of the keyboard and shows sixteen items to assistive technology. It lies over the
// figure on the window's client area and lets every pointer event through to the surface
// beneath, so the pointer works exactly as without it; for painting it is opaque, so that a
// change repaints the figure alone and not the surface beneath as well. With the focus it shows
// a focus frame just inside the figure's border, where no segment reaches, and a marker around
// the highlighted segment, and turns the arrow keys into moves and Space or Enter into a press.
// What a move or a press does is the window's business; the window tells the figure which
// segment changed, and the figure repaints it and tells assistive technology.
class SegmentFigure : public QWidget {
    Q_OBJECT

public:
    // The frame is the figure's border, in the parent's pixels; the segments' lines are in the
    // parent's twips.
    SegmentFigure(QWidget& parent, const QRect& frame, const SegmentArray& segments);

    const SegmentArray& segments() const { return segments_; }
    Color litColor() const { return litColor_; }
    void setLitColor(Color litColor) { litColor_ = litColor; }

    // Repaints a segment whose colour or draw mode changed and announces what that means.
    void showChange(int segment, SegmentArray::Change change);

    // Where a segment lies, in the figure's own pixels.
    QRect segmentArea(int segment) const;

    // Assistive technology switches a segment directly, without moving to it first.
    void requestToggle(int segment) { emit toggleRequested(segment); }

signals:
    void moveRequested(glyphor::Direction direction);
    void pressRequested();
    void toggleRequested(int segment);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void announceFocus();

    const SegmentArray& segments_;
    LineImageCache lineImages_;
    Color litColor_ = 0;
};

} // namespace glyphor
