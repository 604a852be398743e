#pragma once

#include "model/CodeLine.h"
#include "model/CodeLineReader.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;
class QTextDocument;

namespace glyphor {

class CharacterSource;
class GlyphGrid;
class PreviewRow;

// The overview of a character set: every code line of a text as a small glyph with its name,
// in the text's order, and how many lines were no code lines. It follows the text it shows as
// it changes. A click on a glyph, or Enter on the focused one, chooses that character. Beneath
// the glyphs, "Vorschau" draws what the user types in the set's own segments.
class OverviewWindow : public QWidget {
    Q_OBJECT

public:
    // Lines that Glyphor did not write read in the chosen form: pairs of plain digits read in
    // its base.
    explicit OverviewWindow(OutputFormat chosen, QWidget* parent = nullptr);

    // The user has chosen a form: every line that Glyphor did not write is read again in it,
    // at once, and so are the lines read from then on. Only the user's choice of an option
    // comes here; a form set by opening a glyph or by an undo moves no glyph.
    void readAgainAs(OutputFormat chosen);

    // Shows the document's code lines until it goes, then the clipboard's; null shows the
    // clipboard's.
    void follow(QTextDocument* document);
    bool followsClipboard() const;

    GlyphGrid& grid() const { return *grid_; }
    PreviewRow& preview() const { return *preview_; }

    // Marks the glyph of the line that the editor has open, from 0, or none for -1.
    void showOpenLine(int line);

signals:
    // A glyph was chosen: its character and, while a document is followed, the document and the
    // line of it the glyph was read from; otherwise null and -1.
    void characterChosen(const glyphor::Character& character, QTextDocument* document, int line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChange(int firstGlyph, bool repeatsChanged);
    QString skippedLinesToolTip() const;
    void fitGrid();
    void scrollToCell(const QRect& cell);

    CharacterSource* source_ = nullptr; // a child of the grid, which reads its set
    QLabel* skippedLabel_ = nullptr;
    QLabel* silentLabel_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    GlyphGrid* grid_ = nullptr;
    QLineEdit* previewText_ = nullptr;
    PreviewRow* preview_ = nullptr;
    int shownGlyphs_ = 0;
};

} // namespace glyphor
