#pragma once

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

} // namespace glyphor
