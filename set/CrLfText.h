#pragma once

#include <QString>

class QTextDocument;

namespace glyphor {

// A multi-line text holds its lines as paragraphs; the clipboard gets them separated by CR LF.
// The whole text, with CR LF between lines and every other character as typed.
QString textWithCrLf(const QTextDocument& document);

} // namespace glyphor
