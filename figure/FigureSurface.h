#pragma once

#include "model/SegmentNavigation.h"

#include <QWidget>

namespace glyphor {

class CharacterDocument;
class SegmentFigure;

// The editor's client area with the segment figure and its sunken border, and the one widget
// that works the figure. Pointer moves and presses count over the whole surface outside its
// child controls: a move highlights the segment whose hit zone lies under the pointer, or none
// over bare surface; a press anywhere acts on the highlighted segment. While the figure's
// keyboard stop has the focus, the arrow keys move the highlight and Space or Enter press.
// Every change goes to the document, and the surface paints from it: a change repaints just the
// segments concerned.
//
// Where a child control lies the pointer belongs to that control alone: nothing it leaves
// unhandled reaches the surface.
class FigureSurface : public QWidget {
    Q_OBJECT

public:
    // The document must outlive the surface.
    FigureSurface(CharacterDocument& document, QWidget* parent);
    ~FigureSurface() override;

    CharacterDocument& document() const { return document_; }
    // The figure's keyboard stop, lying over the figure within its border.
    SegmentFigure& figure() const { return *figure_; }

    // Where painting a segment, its marker included, can reach, in the surface's pixels.
    QRect segmentArea(int segment) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void moveHighlight(Direction direction);
    void paintFocus(QPainter& painter) const;

    CharacterDocument& document_;
    SegmentFigure* figure_ = nullptr; // a child, which goes first (see the destructor)
};

} // namespace glyphor
