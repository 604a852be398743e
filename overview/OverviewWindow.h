#pragma once

#include "model/CodeLine.h"
#include "model/CodeLineReader.h"

#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;
class QTextDocument;

namespace glyphor {

class CharacterSource;
class GlyphGrid;

// The overview of a character set: every code line of a text as a small glyph with its name,
// in the text's order, and how many lines were no code lines. It follows the text it shows as
// it changes. A click on a glyph, or Enter on the focused one, chooses that character.
class OverviewWindow : public QWidget {
    Q_OBJECT

public:
    // `chosenFormat` says how pair lines of plain digits read: as the editor's option does.
    explicit OverviewWindow(std::function<OutputFormat()> chosenFormat, QWidget* parent = nullptr);

    // Shows the document's code lines until it goes, then the clipboard's; null shows the
    // clipboard's.
    void follow(QTextDocument* document);
    bool followsClipboard() const;

    GlyphGrid& grid() const { return *grid_; }

signals:
    void characterChosen(const glyphor::Character& character);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChange(int firstGlyph, bool repeatsChanged);
    void fitGrid();
    void scrollToCell(const QRect& cell);

    CharacterSource* source_ = nullptr;
    QLabel* skippedLabel_ = nullptr;
    QLabel* silentLabel_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    GlyphGrid* grid_ = nullptr;
    int shownGlyphs_ = 0;
};

} // namespace glyphor
