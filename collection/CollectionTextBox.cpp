#include "collection/CollectionTextBox.h"

#include "set/LineForms.h"

#include <QKeyEvent>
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

void CollectionTextBox::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText() && !isReadOnly())
        insertKeepingForms(source->text());
}

} // namespace glyphor
