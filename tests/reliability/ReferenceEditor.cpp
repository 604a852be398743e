/*
 * Reference model of the editor window. It holds the lit segments, the name, the format and a
 * link, and recomputes the code line after each change. pointerMoved chooses the active segment
 * through ReferenceZones, and pressed toggles it. Segment edits and taken characters go into an
 * undo history, which drops its redo tail on each push.
 */
#include "tests/reliability/ReferenceEditor.h"

#include "tests/reliability/ReferenceZones.h"

namespace reliability {

// Bit i of first lights segment i, and bit i of second lights segment i + 8. For example, (5, 1)
// lights segments 0, 2 and 8, the reverse of ReferenceCodeLine::bytes.
ReferenceEditor::Segments segmentsOf(int first, int second) {
    ReferenceEditor::Segments lit{};
    for (int i = 0; i < 8; ++i) {
        lit[static_cast<size_t>(i)] = (first >> i & 1) != 0;
        lit[static_cast<size_t>(i + 8)] = (second >> i & 1) != 0;
    }
    return lit;
}

ReferenceEditor::ReferenceEditor() {
    // Only the segment under the pointer gets mergePen; every other segment is reset to copyPen.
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
    Segments after = lit_;
    // Off every segment, the unchanged segments go on, so no step is recorded but the code line is
    // still written.
    if (activeSegment_ < noSegment)
        after[static_cast<size_t>(activeSegment_)] = !after[static_cast<size_t>(activeSegment_)];
    segmentsEdited(after);
}

void ReferenceEditor::optionChosen(Format format) {
    format_ = format;
    // chosenBase_ keeps the last of Decimal or Hex through a switch to WithCode.
    if (format != Format::WithCode)
        chosenBase_ = format;
    recompute();
}

void ReferenceEditor::cleared() {
    segmentsEdited(Segments{});
}

// An edit that changes nothing is no step, but writes the code line all the same.
void ReferenceEditor::segmentsEdited(const Segments& after) {
    if (after != lit_) {
        const Character now{lit_, characterName_, format_};
        // whole is false, so undoing this restores only the segments, leaving the name and format
        // as they are then.
        push({false, now, {after, characterName_, format_}, link_, link_});
    }
    lit_ = after;
    recompute();
}

void ReferenceEditor::nameChanged(const QString& text) {
    characterName_ = text;
    recompute();
}

bool ReferenceEditor::showsCharacter(const ReadCharacter& character) const {
    return segmentsOf(character.first, character.second) == lit_ &&
           character.name == characterName_ && character.format == format_;
}

void ReferenceEditor::characterTaken(const ReadCharacter& character, std::optional<int> link) {
    const Character now{lit_, characterName_, format_};
    const Character taken{segmentsOf(character.first, character.second), character.name,
                          character.format};
    push({true, now, taken, link_, link});
    // whole is true, so undo brings back the earlier name, format and link as well.
    show(taken, true, link);
}

void ReferenceEditor::undo() {
    if (done_ == 0)
        return;
    const Step& step = history_[--done_];
    show(step.before, step.whole, step.linkBefore);
}

void ReferenceEditor::redo() {
    if (done_ == history_.size())
        return;
    const Step& step = history_[done_++];
    show(step.after, step.whole, step.linkAfter);
}

void ReferenceEditor::push(Step step) {
    history_.resize(done_);
    history_.push_back(std::move(step));
    ++done_;
}

void ReferenceEditor::show(const Character& character, bool whole, std::optional<int> link) {
    lit_ = character.lit;
    if (whole) {
        characterName_ = character.name;
        format_ = character.format;
    }
    link_ = link;
    recompute();
}

void ReferenceEditor::recompute() {
    // Called after every change to the segments, name or format, so the code line always matches
    // them.
    code_ = ReferenceCodeLine::line(lit_, characterName_, format_);
}

} // namespace reliability
