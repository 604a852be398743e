#pragma once

#include "model/Character.h"

#include <QUndoCommand>

namespace glyphor {

class CharacterDocument;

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

// Brings a whole character: its segments, its name and its form.
class CharacterStep : public QUndoCommand {
public:
    CharacterStep(CharacterDocument& document, Character after);

    bool changesNothing() const { return before_ == after_; }
    void undo() override;
    void redo() override;

private:
    CharacterDocument& document_;
    Character before_;
    Character after_;
};

} // namespace glyphor
