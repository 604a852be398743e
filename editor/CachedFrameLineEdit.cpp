#include "editor/CachedFrameLineEdit.h"

#include "editor/CachedFrameStyle.h"
#include "toolkit/Controls.h"

#include <QFont>

namespace glyphor {

CachedFrameLineEdit::CachedFrameLineEdit(QWidget* parent) : QLineEdit(parent) {
    setStyle(new CachedFrameStyle(this));
    // The panel's copy covers the whole rectangle, the window colour at its corners included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QLineEdit* makePlainGroundTextBox(QWidget& parent, const QString& name, TwipsRect rect,
                                  const QFont& font) {
    // Without shaping where its script does not need it (Qt still shapes the scripts that do),
    // a new text costs a fraction of its layout and painting; for the code line, Latin text in
    // a fixed-pitch font, the glyphs and their places come out the same.
    QFont unshaped = font;
    unshaped.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return placeTextBox(*new CachedFrameLineEdit(&parent), name, rect, unshaped);
}

} // namespace glyphor
