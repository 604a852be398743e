/*
 * Each step takes the document's current state as before_ when it is constructed; undo and redo
 * hand before_ or after_ to the document's private setters. A step made after its change is
 * already applied would hold the same state twice.
 */
#include "editor/CharacterSteps.h"

#include "editor/CharacterDocument.h"

#include <utility>

namespace glyphor {

SegmentsStep::SegmentsStep(CharacterDocument& document, CodeBytes after)
    : document_(document), before_(document.segments()), after_(after) {}

void SegmentsStep::undo() {
    document_.setSegments(before_);
}

void SegmentsStep::redo() {
    document_.setSegments(after_);
}

CharacterStep::CharacterStep(CharacterDocument& document, Character after)
    : document_(document), before_(document.character()), after_(std::move(after)) {}

void CharacterStep::undo() {
    document_.setCharacter(before_);
}

void CharacterStep::redo() {
    document_.setCharacter(after_);
}

} // namespace glyphor
