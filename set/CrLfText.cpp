#include "set/CrLfText.h"

#include <QTextDocument>

namespace glyphor {

QString textWithCrLf(const QTextDocument& document) {
    const QString crLf = QStringLiteral("\r\n");
    // The raw text, unlike toPlainText(), leaves non-breaking spaces alone.
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, crLf);
    text.replace(QChar::LineSeparator, crLf);
    return text;
}

} // namespace glyphor
