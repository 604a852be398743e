#pragma once

#include "model/CharacterSet.h"
#include "overview/GlyphImageCache.h"

#include <QWidget>

namespace glyphor {

// The glyphs of a character set in rows, each with its name beneath it, as one widget that
// paints only the cells a paint event exposes. One glyph at a time has the keyboard focus: the
// arrow keys move it, Enter or Return opens it, and so does a click on a glyph.
class GlyphGrid : public QWidget {
    Q_OBJECT

public:
    explicit GlyphGrid(const CharacterSet& set, QWidget* parent = nullptr);

    const CharacterSet& set() const { return set_; }
    int glyphCount() const { return set_.glyphCount(); }
    int columns() const;
    // The height that shows every row at this width.
    int heightForWidth(int width) const override;

    QRect cellRect(int index) const;
    // Where the glyph's segments are drawn within its cell.
    QRectF glyphArea(int index) const;
    // The glyph whose cell holds the point, or -1.
    int glyphAt(QPoint point) const;

    // The glyph with the keyboard focus; -1 while the set is empty.
    int focusedGlyph() const { return focused_; }
    void setFocusedGlyph(int index);
    void choose(int index);

    // The line whose character the editor has open, from 0, or -1: its glyph is marked.
    void setOpenLine(int line);
    int openGlyph() const;

    // What the item of a glyph says to assistive technology: its code line as it stands; and
    // the line with its two bytes in decimal and hex and whether its name is a repeat, which
    // is also the glyph's tooltip.
    QString accessibleName(int index) const;
    QString accessibleDescription(int index) const;

    // Repaints what a change of the set touched.
    void showChange(int firstGlyph, bool repeatsChanged);
    // After a change, the focus goes to this glyph, or the nearest there is. A screen reader is
    // told when that is another glyph than before, or when the glyph there was replaced.
    void keepFocus(int index, bool replaced);

signals:
    // The character of the glyph, read from this line of the set's text.
    void characterChosen(const glyphor::Character& character, int line);
    // The focused glyph has moved to this cell, which should be scrolled into view.
    void focusedCellMoved(const QRect& cell);
    // The focus went to this glyph, or to none (-1).
    void focusedGlyphMoved(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRegion cellsRegion(int first, int last) const;
    void paintCell(QPainter& painter, int index) const;
    void announceFocus();

    const CharacterSet& set_;
    int focused_ = -1;
    int openLine_ = -1;
    int columns_ = 1;
    // How many glyphs the last change left to be painted.
    int shownCount_ = 0;
    // Painting is const; the tiles it keeps are not what the grid shows.
    mutable GlyphImageCache glyphImages_;
};

} // namespace glyphor

Q_DECLARE_METATYPE(glyphor::Character)
