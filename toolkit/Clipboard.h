#pragma once

#include <QString>

namespace glyphor {

// Puts the whole text on the system clipboard as plain text, in one call.
void setClipboardText(const QString& text);

} // namespace glyphor
