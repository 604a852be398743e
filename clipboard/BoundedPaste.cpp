#include "clipboard/BoundedPaste.h"

#include "clipboard/SystemClipboard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

#include <utility>

namespace glyphor {

namespace {

// Ctrl+Shift+Insert, on X11 also a paste key, pastes the primary selection, not the clipboard:
// the box keeps that one.
bool pastesClipboard(const QKeyEvent& key) {
    return key.matches(QKeySequence::Paste) &&
           !(key.key() == Qt::Key_Insert &&
             key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier));
}

// A line edit merges consecutive edits into one undo step and parts them where the caret
// moves. Its own paste parts the pasted text from what was typed before and after; moving the
// caret away and back does the same from outside.
void partUndoSteps(QLineEdit& box) {
    const int start = box.selectionStart();
    const int length = static_cast<int>(box.selectedText().size());
    const int caret = box.cursorPosition();
    if (box.text().isEmpty())
        return;
    box.setCursorPosition(caret == 0 ? 1 : caret - 1);
    if (length == 0)
        box.setCursorPosition(caret);
    else if (caret == start)
        box.setSelection(start + length, -length);
    else
        box.setSelection(start, length);
}

void pasteInto(QLineEdit& box, const QString& text) {
    // Qt's paste of nothing over nothing changes nothing, not even the undo steps.
    if (text.isEmpty() && !box.hasSelectedText())
        return;
    partUndoSteps(box);
    box.insert(text);
    partUndoSteps(box);
}

void pasteInto(QPlainTextEdit& box, const QString& text) {
    // As the box's own paste of plain text: one fragment over the selection.
    QTextCursor cursor = box.textCursor();
    cursor.insertFragment(QTextDocumentFragment::fromPlainText(text));
    box.setTextCursor(cursor);
    box.ensureCursorVisible();
}

} // namespace

BoundedPaste& BoundedPaste::install(QLineEdit& box, SystemClipboard& clipboard) {
    return *new BoundedPaste(box, clipboard);
}

BoundedPaste& BoundedPaste::install(QPlainTextEdit& box, SystemClipboard& clipboard) {
    return *new BoundedPaste(box, clipboard);
}

BoundedPaste& BoundedPaste::install(QPlainTextEdit& box, SystemClipboard& clipboard,
                                    Insert insert) {
    return *new BoundedPaste(box, clipboard, std::move(insert));
}

BoundedPaste::BoundedPaste(QWidget& box, SystemClipboard& clipboard, Insert insert)
    : QObject(&box), box_(box), clipboard_(clipboard), insert_(std::move(insert)) {
    box.installEventFilter(this);
    connect(&clipboard, &SystemClipboard::textRead, this, &BoundedPaste::textRead);
    connect(&clipboard, &SystemClipboard::textUnknown, this, [this] { waiting_ = false; });
}

bool BoundedPaste::boxIsEditable() const {
    if (const auto* line = qobject_cast<const QLineEdit*>(&box_))
        return line->isEnabled() && !line->isReadOnly();
    const auto* text = qobject_cast<const QPlainTextEdit*>(&box_);
    return text && text->isEnabled() && !text->isReadOnly();
}

// Only the key press itself is taken: whether the key belongs to the box or to the window's
// shortcut the box still answers as before.
bool BoundedPaste::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && pastesClipboard(*static_cast<QKeyEvent*>(event)) &&
        boxIsEditable()) {
        event->accept();
        if (!waiting_) {
            waiting_ = true;
            clipboard_.readText();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The clipboard answers every reader; only a box that asked takes the text, and only while
// the user can still edit it.
void BoundedPaste::textRead(const QString& text) {
    if (!waiting_)
        return;
    waiting_ = false;
    if (boxIsEditable())
        insertIntoBox(text);
}

void BoundedPaste::insertIntoBox(const QString& text) {
    if (insert_)
        insert_(text);
    else if (auto* line = qobject_cast<QLineEdit*>(&box_))
        pasteInto(*line, text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box_))
        pasteInto(*plain, text);
}

} // namespace glyphor

#include "moc_BoundedPaste.cpp"
