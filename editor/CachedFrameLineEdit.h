#pragma once

#include "model/TwipsGeometry.h"

#include <QLineEdit>

namespace glyphor {

// A line edit that looks exactly like a plain one but repaints cheaply: its frame comes from a
// copy made once for each look (see CachedFrameStyle), and it paints every pixel of its
// rectangle itself, so that a change of its text repaints neither the frame from scratch nor the
// window beneath it.
class CachedFrameLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CachedFrameLineEdit(QWidget* parent);
};

// A text box (as toolkit's makeTextBox) on the plain window colour: a CachedFrameLineEdit that
// lays out text unshaped where the script allows. Not over another control, whose pixels
// beneath would be lost.
QLineEdit* makePlainGroundTextBox(QWidget& parent, const QString& name, TwipsRect rect,
                                  const QFont& font);

} // namespace glyphor
