/*
 * Each step records the document's state when it is built as its before, and undo and redo replay
 * before or after through the document's private setters. A segments step changes only the lit
 * segments. A character step also replaces the name, the form and the link to a line of the set.
 */
#include "character/CharacterSteps.h"

#include "character/CharacterDocument.h"
#include "set/LineLink.h"

#include <utility>

namespace glyphor {

// The before is read now, so the step must be made before the document changes. The document's
// record pushes it, and QUndoStack::push then calls redo.
SegmentsStep::SegmentsStep(CharacterDocument& document, CodeBytes after)
    : document_(document), before_(document.segments()), after_(after) {}

void SegmentsStep::undo() {
    document_.setSegments(before_);
}

void SegmentsStep::redo() {
    document_.setSegments(after_);
}

CharacterStep::CharacterStep(CharacterDocument& document, std::shared_ptr<LineLink> linkBefore,
                             Character after, std::shared_ptr<LineLink> linkAfter)
    : document_(document), before_(document.character()), after_(std::move(after)),
      linkBefore_(std::move(linkBefore)), linkAfter_(std::move(linkAfter)) {}

bool CharacterStep::changesNothing() const {
    // A null link and a link that is no longer alive both count as nullptr. For example, replacing
    // a dead link with no link, with the same character, is no step.
    const auto living = [](const std::shared_ptr<LineLink>& link) {
        return link && link->isAlive() ? link.get() : nullptr;
    };
    return before_ == after_ && living(linkBefore_) == living(linkAfter_);
}

void CharacterStep::undo() {
    document_.setCharacter(before_, linkBefore_);
}

void CharacterStep::redo() {
    document_.setCharacter(after_, linkAfter_);
}

} // namespace glyphor
