#include "editor/EditHistory.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace glyphor {

EditHistory::EditHistory(QObject& parent, EditCommand::Show show)
    : QObject(&parent), show_(std::move(show)) {}

bool EditHistory::record(const EditState& before, const EditState& after) {
    if (before == after)
        return false;
    stack_.push(new EditCommand(before, after, show_)); // the stack owns it and runs it
    return true;
}

void EditHistory::addEntriesTo(QMenu& menu) {
    // With the caption as prefix and commands without text of their own, QUndoStack leaves the
    // caption as it is instead of naming the step.
    QAction* undo = stack_.createUndoAction(&menu, QStringLiteral("Rückgängig"));
    undo->setObjectName(QStringLiteral("men_bearbeiten_rueckgaengig"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = stack_.createRedoAction(&menu, QStringLiteral("Wiederherstellen"));
    redo->setObjectName(QStringLiteral("men_bearbeiten_wiederherstellen"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menu.addAction(undo);
    menu.addAction(redo);
}

} // namespace glyphor
