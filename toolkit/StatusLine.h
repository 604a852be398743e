#pragma once

#include <QLabel>

namespace glyphor {

// A line of plain text that tells a state, such as how a set is read. Its size follows the font,
// not the text: a new text repaints the line, and the window around it has nothing to measure
// again. It is one line of the font high and as wide as its layout makes it; a text wider than
// that is cut off at the right.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace glyphor
