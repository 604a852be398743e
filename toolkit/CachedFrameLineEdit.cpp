#include "toolkit/CachedFrameLineEdit.h"

#include "toolkit/CachedFrameStyle.h"

namespace glyphor {

CachedFrameLineEdit::CachedFrameLineEdit(QWidget* parent) : QLineEdit(parent) {
    setStyle(new CachedFrameStyle(this));
    // The panel's copy covers the whole rectangle, the window colour at its corners included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

} // namespace glyphor
