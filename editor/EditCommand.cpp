/*
 * Keeps both states and a callback; undo and redo only pass one state to it.
 */
#include "editor/EditCommand.h"

#include <utility>

namespace glyphor {

EditCommand::EditCommand(EditState before, EditState after, Show show)
    : before_(std::move(before)), after_(std::move(after)), show_(std::move(show)) {}

} // namespace glyphor
