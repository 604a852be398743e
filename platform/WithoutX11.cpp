// What the platform layer does where it is built without X11: no clipboard owner to ask
// without waiting, no clipboard manager to hand the text to, no taskbar to keep a window out of.
#include "platform/ClipboardHandOver.h"
#include "platform/SelectionReader.h"
#include "platform/TaskbarExclusion.h"

namespace glyphor {

std::unique_ptr<ClipboardHandOver> makeClipboardHandOver() {
    return nullptr;
}

std::unique_ptr<SelectionReader> makeSelectionReader() {
    return nullptr;
}

void keepOutOfTaskbar(QWidget&) {}

} // namespace glyphor
