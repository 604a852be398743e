#pragma once

class QMenu;
class QUndoStack;

namespace glyphor {

// The undo history's two menu entries, "Rückgängig" and "Wiederherstellen", which are enabled
// only while there is a step to undo or to redo.
void addHistoryEntries(QMenu& menu, QUndoStack& history);

} // namespace glyphor
