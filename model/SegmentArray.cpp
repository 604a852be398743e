/*
 * Holds the sixteen segment lines and reports each change to the observer. Every colour or
 * draw-mode change goes through `setField`, which ignores a value already set. Outside a batch the
 * change is reported at once. Inside a `ChangeBatch` only the segment's state before its first
 * change is kept, and the batch's destructor reports each segment that ends up different.
 */
#include "model/SegmentArray.h"

#include "model/SegmentGeometry.h"

namespace glyphor {

SegmentArray::SegmentArray() {
    for (int i = 0; i < segmentCount; ++i) {
        const SegmentEnds& e = segmentEnds[i];
        // Each segment starts unlit and unhighlighted, with a dashed pen wide enough to show
        // solid.
        lines_[i] =
            LineRecord{e.x1, e.y1, e.x2, e.y2, unlitColor, copyPen, segmentPenWidth, dashStyle};
    }
}

int SegmentArray::highlightedSegment() const {
    for (int i = 0; i < segmentCount; ++i) {
        // Returns the first non-copy-pen segment; this is the only one as long as callers reset
        // before highlighting.
        if (lines_[i].drawMode != copyPen)
            return i;
    }
    return noSegment;
}

void SegmentArray::toggle(int index, Color litColor) {
    // A colour other than the lit colour counts as unlit, so the toggle lights it.
    setColor(index, isLit(index, litColor) ? unlitColor : litColor);
}

void SegmentArray::clear() {
    for (int i = 0; i < segmentCount; ++i)
        setColor(i, unlitColor);
}

void SegmentArray::resetHighlight() {
    for (int i = 0; i < segmentCount; ++i)
        setDrawMode(i, copyPen);
}

void SegmentArray::highlight(int index, int highlightMode) {
    setDrawMode(index, highlightMode);
}

void SegmentArray::setColor(int index, Color color) {
    setField(index, &LineRecord::borderColor, color);
}

void SegmentArray::setDrawMode(int index, int drawMode) {
    setField(index, &LineRecord::drawMode, drawMode);
}

template <typename Value>
void SegmentArray::setField(int index, Value LineRecord::*field, Value value) {
    LineRecord& line = lines_[index];
    if (line.*field == value)
        return; // nothing to repaint
    const LineRecord before = line;
    line.*field = value;
    recordChange(index, before);
}

void SegmentArray::recordChange(int index, const LineRecord& before) {
    if (batch_)
        batch_->remember(index, before);
    else
        report(index, before);
}

void SegmentArray::report(int index, const LineRecord& before) const {
    if (!observer_)
        return;
    const LineRecord& now = lines_[index];
    // Both flags compare the whole before and after records, so a batched report can carry both
    // kinds of change.
    observer_(index, Change{.color = before.borderColor != now.borderColor,
                            .drawMode = before.drawMode != now.drawMode});
}

SegmentArray::ChangeBatch::ChangeBatch(SegmentArray& segments) : segments_(segments) {
    // Batches do not nest: an inner batch would swallow what the outer one must report.
    if (!segments_.batch_)
        segments_.batch_ = this;
}

SegmentArray::ChangeBatch::~ChangeBatch() {
    // An inner batch never registered itself, so its destructor does nothing.
    if (segments_.batch_ != this)
        return;
    segments_.batch_ = nullptr;
    for (int i = 0; i < segmentCount; ++i) {
        // A segment changed and then changed back reports nothing, as when a reset highlight is
        // set again on the same segment.
        if (touched_[i] && before_[i] != segments_.lines_[i])
            segments_.report(i, before_[i]);
    }
}

void SegmentArray::ChangeBatch::remember(int index, const LineRecord& before) {
    // Only the first change keeps its before-state, so the comparison is with the batch's opening
    // state.
    if (touched_[index])
        return;
    touched_[index] = true;
    before_[index] = before;
}

} // namespace glyphor
