#pragma once

#include <QString>

namespace glyphor {

// A tooltip that shows the text as it stands, line by line: a tooltip takes text that looks
// like markup for rich text, and a line of the user's may well look so.
inline QString plainToolTip(const QString& text) {
    return QStringLiteral("<p style='white-space:pre'>%1</p>")
        .arg(text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
}

} // namespace glyphor
