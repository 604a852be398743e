#pragma once

#include "model/CodeLine.h"

#include <QString>

#include <optional>

class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace glyphor {

// A line Glyphor writes into the collection's text carries the form it was written in, so that
// whoever reads the text, now or later, reads the line as it was written. The mark is a property
// of the line's block format: it stays with the line through edits within it, and the text's own
// undo and redo restore it together with the text they restore.

// Writes the text at the cursor, over its selection, and marks the line the cursor ends in with
// the form, or takes its mark for none, as one edit: who follows the text's contentsChange finds
// the mark on the line as it reads it, and one undo takes both back.
void writeMarkedLine(QTextCursor& cursor, const QString& text, std::optional<OutputFormat> form);

// Marks the line the cursor is in with the form, or takes its mark for none.
void markLine(QTextCursor& cursor, std::optional<OutputFormat> form);

// Adds CR LF and the line at the very end of the text, keeping what is there, marked so.
void appendWrittenLine(QTextDocument& text, const QString& line, std::optional<OutputFormat> form);

// The form a line was written in, or nothing for a line the user typed or pasted.
std::optional<OutputFormat> writtenForm(const QTextBlock& block);

// Inserts what the user typed or pasted at the cursor, over its selection, as one edit of the
// undo; the text reports the selection's removal first, on its own, then the insertion. A new
// line starts without a mark: Qt would copy the mark of the line it breaks into every line the
// insertion begins. Text ending in a line break, put at the very start of a marked line, puts
// new lines before it, and the mark stays with the line it belongs to.
void insertKeepingForms(QTextCursor& cursor, const QString& text);

} // namespace glyphor
