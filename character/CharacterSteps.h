#pragma once

#include "model/Character.h"

#include <QUndoCommand>

#include <memory>

namespace glyphor {

class CharacterDocument;
class LineLink;

// The steps of the editor's undo history. Each acts on the document it was made for; the
// history that holds it belongs to that document, so it never outlives it.

// Lights other segments and leaves the name and the form alone.
class SegmentsStep : public QUndoCommand {
public:
    SegmentsStep(CharacterDocument& document, CodeBytes after);

    bool changesNothing() const { return before_ == after_; }
    void undo() override;
    void redo() override;

private:
    CharacterDocument& document_;
    CodeBytes before_;
    CodeBytes after_;
};

// Brings a whole character: its segments, its name and its form, and the line of the set it came
// from, if any; its undo brings back those before.
class CharacterStep : public QUndoCommand {
public:
    CharacterStep(CharacterDocument& document, std::shared_ptr<LineLink> linkBefore,
                  Character after, std::shared_ptr<LineLink> linkAfter);

    // A link that died links nothing, whatever step holds it.
    bool changesNothing() const;
    void undo() override;
    void redo() override;

private:
    CharacterDocument& document_;
    Character before_;
    Character after_;
    std::shared_ptr<LineLink> linkBefore_;
    std::shared_ptr<LineLink> linkAfter_;
};

} // namespace glyphor
