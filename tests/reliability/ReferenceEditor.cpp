#include "tests/reliability/ReferenceEditor.h"

#include "tests/reliability/ReferenceZones.h"

namespace reliability {

ReferenceEditor::ReferenceEditor() {
    drawModes_.fill(copyPen);
    recompute();
}

void ReferenceEditor::pointerMoved(double xTwips, double yTwips) {
    drawModes_.fill(copyPen);
    const int segment = ReferenceZones::segmentAt(xTwips, yTwips);
    activeSegment_ = noSegment;
    if (segment != ReferenceZones::noSegment) {
        drawModes_[static_cast<size_t>(segment)] = mergePen;
        activeSegment_ = segment;
    }
}

void ReferenceEditor::pressed() {
    if (activeSegment_ < noSegment)
        lit_[static_cast<size_t>(activeSegment_)] = !lit_[static_cast<size_t>(activeSegment_)];
    recompute();
}

void ReferenceEditor::optionClicked(Format format) {
    format_ = format;
    recompute();
}

void ReferenceEditor::cleared() {
    lit_.fill(false);
    recompute();
}

void ReferenceEditor::nameChanged(const QString& text) {
    characterName_ = text;
    recompute();
}

void ReferenceEditor::recompute() {
    code_ = ReferenceCodeLine::line(lit_, characterName_, format_);
}

} // namespace reliability
