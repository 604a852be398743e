// What the toolkit does where it is built without X11: no clipboard manager to hand the text
// to, no taskbar to keep a window out of.
#include "platform/ClipboardHandOver.h"
#include "platform/TaskbarExclusion.h"

namespace glyphor {

std::unique_ptr<ClipboardHandOver> makeClipboardHandOver() {
    return nullptr;
}

void keepOutOfTaskbar(QWidget&) {}

} // namespace glyphor
