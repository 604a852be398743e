#pragma once

#include <QString>

namespace glyphor {

// A tooltip that shows the text as it stands, line by line: a tooltip takes text that looks
// like markup for rich text, and a line of the user's may well look so.
inline QString plainToolTip(const QString& text) {
    return QStringLiteral("<p style='white-space:pre'>%1</p>")
        .arg(text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
}

// The text as it stands while it has at most `length` characters, else its first `length` - 1
// and "…": a tooltip of a line of the user's stays on the screen however long the line.
inline QString shortenedText(const QString& text, qsizetype length) {
    return text.size() > length ? text.left(length - 1) + QChar(0x2026) : text;
}

} // namespace glyphor
