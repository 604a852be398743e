#pragma once

#include "model/CodeLineReader.h"

#include <optional>

class QAction;
class QWidget;

namespace glyphor {

// The first code line in the text on the system clipboard, read as `chosen` reads it.
std::optional<Character> clipboardCodeLine(OutputFormat chosen);

// Keeps the action enabled exactly while the clipboard holds a code line, from now on and as the
// clipboard changes. Only while the window shows: reading the clipboard asks the program that
// owns it, and once the window has gone nobody needs the answer.
void enableWhileClipboardHoldsCodeLine(QAction& action, const QWidget& window);

} // namespace glyphor
