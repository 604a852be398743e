#include "ReferenceEditor.h"

#include "ReferenceZones.h"

namespace reliability {

ReferenceEditor::ReferenceEditor() {
    drawModes_.fill(copyPen);
    recompute();
}

void ReferenceEditor::pointerMoved(double xTwips, double yTwips) {
    drawModes_.fill(copyPen);
    const int segment = ReferenceZones::segmentAt(xTwips, yTwips);
    segmentAktiv_ = noSegment;
    if (segment != ReferenceZones::noSegment) {
        drawModes_[static_cast<size_t>(segment)] = mergePen;
        segmentAktiv_ = segment;
    }
}

void ReferenceEditor::pressed() {
    if (segmentAktiv_ < noSegment)
        lit_[static_cast<size_t>(segmentAktiv_)] = !lit_[static_cast<size_t>(segmentAktiv_)];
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

void ReferenceEditor::zeichenChanged(const QString& text) {
    zeichen_ = text;
    recompute();
}

void ReferenceEditor::recompute() {
    code_ = ReferenceCodeLine::line(lit_, zeichen_, format_);
}

} // namespace reliability
