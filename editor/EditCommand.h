#pragma once

#include "model/EditState.h"

#include <QUndoCommand>

#include <functional>

namespace glyphor {

// One step in the editor's undo history: the state before and after it. The window shows a
// state; the command only says which.
class EditCommand : public QUndoCommand {
public:
    using Show = std::function<void(const EditState&)>;

    EditCommand(EditState before, EditState after, Show show);

    void undo() override { show_(before_); }
    void redo() override { show_(after_); }

private:
    EditState before_;
    EditState after_;
    Show show_;
};

} // namespace glyphor
