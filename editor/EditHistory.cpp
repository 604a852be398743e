#include "editor/EditHistory.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>

namespace glyphor {

void addHistoryEntries(QMenu& menu, QUndoStack& history) {
    // With the caption as prefix and commands without text of their own, QUndoStack leaves the
    // caption as it is instead of naming the step.
    QAction* undo = history.createUndoAction(&menu, QStringLiteral("&Rückgängig"));
    undo->setObjectName(QStringLiteral("men_bearbeiten_rueckgaengig"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = history.createRedoAction(&menu, QStringLiteral("&Wiederherstellen"));
    redo->setObjectName(QStringLiteral("men_bearbeiten_wiederherstellen"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menu.addAction(undo);
    menu.addAction(redo);
}

} // namespace glyphor
