#include "toolkit/MultiLineText.h"

#include <QTextDocument>

namespace glyphor {

namespace {
const QString crLf = QStringLiteral("\r\n");
}

QString textWithCrLf(const QTextDocument& document) {
    // The raw text, unlike toPlainText(), leaves non-breaking spaces alone.
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, crLf);
    text.replace(QChar::LineSeparator, crLf);
    return text;
}

QString labelLines(const QString& caption) {
    QString lines = caption;
    lines.replace(crLf, QStringLiteral("\n"));
    return lines;
}

} // namespace glyphor
