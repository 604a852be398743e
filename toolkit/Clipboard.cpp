/*
 * Replaces the system clipboard's contents, not the X11 selection, with the given text.
 */
#include "toolkit/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace glyphor {

void setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace glyphor
