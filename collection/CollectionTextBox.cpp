#include "collection/CollectionTextBox.h"

#include "set/LineForms.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace glyphor {

CollectionTextBox::CollectionTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

void CollectionTextBox::insertKeepingForms(const QString& text) {
    QTextCursor cursor = textCursor();
    glyphor::insertKeepingForms(cursor, text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Enter starts a new line as the box would, but without the form of the line it breaks. With
// Shift, Ctrl or Alt it is the box's own, as are all other keys.
void CollectionTextBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !isReadOnly()) {
        insertKeepingForms(QStringLiteral("\n"));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// The box's own entries, then the set's that its window offers, so that the keyboard reaches
// those as well: the menu key, then the entry's letter. The window's shortcuts, such as Ctrl+G,
// work anyway; the box's own keys stay the box's.
void CollectionTextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("Zwischenablage_Kontextmenue"));
    const QList<QAction*> setEntries = window()->actions();
    if (!setEntries.isEmpty()) {
        menu->addSeparator();
        menu->addActions(setEntries);
    }
    menu->popup(event->globalPos());
}

void CollectionTextBox::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText() && !isReadOnly())
        insertKeepingForms(source->text());
}

} // namespace glyphor

#include "moc_CollectionTextBox.cpp"
