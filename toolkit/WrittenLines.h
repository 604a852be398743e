#pragma once

#include "model/CodeLine.h"

#include <QString>

#include <optional>

class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace glyphor {

// A line Glyphor writes into a multi-line text box carries the form it was written in, so that
// whoever reads the text, now or later, reads the line as it was written. The mark is the
// block's user state: it stays with the block through edits within the line, and a line the
// user starts by a line break at its end begins without one.

// Writes the text at the cursor, over its selection, and marks the block the cursor ends in,
// all as one edit: who follows the document's contentsChange finds the mark on the line as it
// reads it.
void writeMarkedLine(QTextCursor& cursor, const QString& text, OutputFormat form);

// Adds CR LF and the line at the very end of the text, keeping what is there, marked.
void appendWrittenLine(QTextDocument& document, const QString& line, OutputFormat form);

// The form a line was written in, or nothing for a line the user typed or pasted.
std::optional<OutputFormat> writtenForm(const QTextBlock& block);

// Keeps the marks of the document with their lines as the user edits: a line break typed at
// the very start of a marked line leaves the line in a block of its own, which takes the mark
// along. Attach it before anyone else follows the document, so that they read the marks moved.
void keepWrittenMarks(QTextDocument& document);

} // namespace glyphor
