/*
 * Turns each CR LF pair into a lone LF; any other CR stays unchanged.
 */
#include "toolkit/MultiLineText.h"

namespace glyphor {

namespace {
const QString crLf = QStringLiteral("\r\n");
}

QString labelLines(const QString& caption) {
    QString lines = caption;
    lines.replace(crLf, QStringLiteral("\n"));
    return lines;
}

} // namespace glyphor
