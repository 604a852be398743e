#pragma once

#include <QString>

class QTextDocument;

namespace glyphor {

// A multi-line text box holds its lines as paragraphs; its text separates them by CR LF.

// The whole text, with CR LF between lines and every other character as typed.
QString textWithCrLf(const QTextDocument& document);

// Adds CR LF and the line at the very end of the text, keeping what is there.
void appendLine(QTextDocument& document, const QString& line);

// A label's caption in which CR LF starts a new line.
QString labelLines(const QString& caption);

} // namespace glyphor
