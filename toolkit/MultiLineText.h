#pragma once

#include <QString>

class QTextDocument;

namespace glyphor {

// A multi-line text box holds its lines as paragraphs; its text separates them by CR LF.

// The whole text, with CR LF between lines and every other character as typed.
QString textWithCrLf(const QTextDocument& document);

// A label's caption in which CR LF starts a new line.
QString labelLines(const QString& caption);

} // namespace glyphor
