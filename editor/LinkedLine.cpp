/*
 * Keeps a LinkedLine attached to one block of a QTextDocument while the text changes. link()
 * records the block's start and length, its line break left out, and listens to the document's
 * contentsChange and destroyed signals. Each edit is described by editIn and passed to followLine
 * together with the stored span; the result either replaces the span or, when empty, ends the link
 * through drop(). changed is emitted when a link begins, when the line's start moves and when a
 * link ends.
 */
#include "editor/LinkedLine.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace glyphor {

namespace {

// Where the added text has line breaks: the document keeps them as paragraph separators.
TextEdit editIn(const QTextDocument& document, int position, int removed, int added) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    // characterCount includes the document's closing paragraph separator, so last is the highest
    // position a cursor may take: for a document holding only "ab", characterCount is 3 and last
    // is 2.
    const int last = document.characterCount() - 1;
    cursor.setPosition(std::min(position, last));
    cursor.setPosition(std::min(position + added, last), QTextCursor::KeepAnchor);
    const QString text = cursor.selectedText();
    const int addedEnd = std::min(position + added, last);
    const QTextBlock after = document.findBlock(addedEnd);
    // firstBreak and lastBreak are offsets into the added text, -1 when it holds no line break;
    // endsLine compares addedEnd with the block's end, which is its length minus the counted
    // separator.
    return {.position = position,
            .removed = removed,
            .added = added,
            .firstBreak = static_cast<int>(text.indexOf(QChar::ParagraphSeparator)),
            .lastBreak = static_cast<int>(text.lastIndexOf(QChar::ParagraphSeparator)),
            .startsLine = document.findBlock(position).position() == position,
            .endsLine = after.position() + after.length() - 1 == addedEnd};
}

} // namespace

LinkedLine::LinkedLine(QObject* parent) : QObject(parent) {}

void LinkedLine::link(QTextDocument& document, int line) {
    const QTextBlock block = document.findBlockByNumber(line);
    // A line number with no block ends any earlier link instead of keeping it.
    if (!block.isValid()) {
        drop();
        return;
    }
    // The old connections go first, so relinking to another document leaves no second follower on
    // the first one.
    disconnect(contentsChange_);
    disconnect(documentGone_);
    document_ = &document;
    linked_ = true;
    span_ = {block.position(), block.length() - 1};
    contentsChange_ = connect(&document, &QTextDocument::contentsChange, this, &LinkedLine::follow);
    documentGone_ = connect(&document, &QObject::destroyed, this, &LinkedLine::drop);
    emit changed();
}

void LinkedLine::drop() {
    disconnect(contentsChange_);
    disconnect(documentGone_);
    const bool wasLinked = linked_;
    linked_ = false;
    document_ = nullptr;
    // Dropping an unlinked line stays silent; linked_ lets a drop() called from destroyed still
    // report the end after the QPointer has already cleared.
    if (wasLinked)
        emit changed();
}

int LinkedLine::lineNumber() const {
    return document_ ? document_->findBlock(span_.start).blockNumber() : -1;
}

QTextCursor LinkedLine::selection() const {
    if (!document_)
        return {};
    QTextCursor cursor(document_);
    cursor.setPosition(span_.start);
    cursor.setPosition(span_.start + span_.length, QTextCursor::KeepAnchor);
    return cursor;
}

void LinkedLine::follow(int position, int removed, int added) {
    const std::optional<LineSpan> after =
        followLine(span_, editIn(*document_, position, removed, added));
    if (!after) {
        drop();
        return;
    }
    // Edits inside the line change only its length and are not reported; only a shift of its start
    // emits changed.
    const bool moved = after->start != span_.start;
    span_ = *after;
    if (moved)
        emit changed();
}

} // namespace glyphor
