#pragma once

#include <QString>

namespace glyphor {

// A label's caption in which CR LF starts a new line.
QString labelLines(const QString& caption);

} // namespace glyphor
