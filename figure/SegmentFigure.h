#pragma once

#include <QRect>
#include <QWidget>

namespace glyphor {

class CharacterDocument;
class FigureSurface;

// The segment figure's keyboard stop: it lies over the figure within its border, takes the
// focus by Tab and shows sixteen items to assistive technology, one per segment. It lets every
// pointer event through and paints nothing itself: the surface beneath paints the figure, and
// while this stop has the focus, a focus frame and a marker around the highlighted segment. The
// keys it leaves unhandled go on to the surface, which works the figure. It tells assistive
// technology when a segment is switched and where the focus goes when the highlight moves.
class SegmentFigure : public QWidget {
    Q_OBJECT

public:
    // The frame is the figure's border, in the surface's pixels.
    SegmentFigure(FigureSurface& surface, const QRect& frame);

    const CharacterDocument& document() const { return document_; }

    // Where a segment lies, in the figure's own pixels.
    QRect segmentArea(int segment) const;

    // Assistive technology switches a segment directly, without moving to it first.
    void requestToggle(int segment);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void announceSwitch(int segment);
    void announceMove(int left, int entered);
    void announceFocus();
    void repaintFocus();

    FigureSurface& surface_;      // the parent, which outlives this stop
    CharacterDocument& document_; // outlives the surface
};

} // namespace glyphor
