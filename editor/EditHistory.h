#pragma once

#include "editor/EditCommand.h"

#include <QObject>
#include <QUndoStack>

class QMenu;

namespace glyphor {

// The editor's undo history and its two menu entries, "Rückgängig" and "Wiederherstellen",
// which are enabled only while there is a step to undo or to redo.
class EditHistory : public QObject {
    Q_OBJECT

public:
    EditHistory(QObject& parent, EditCommand::Show show);

    // Shows the state after the step and records the step, unless it changes nothing: an undo
    // must always visibly undo something. Whether it recorded one.
    bool record(const EditState& before, const EditState& after);

    void addEntriesTo(QMenu& menu);

private:
    QUndoStack stack_;
    EditCommand::Show show_;
};

} // namespace glyphor
