#pragma once

#include "model/CharacterSet.h"
#include "overview/GlyphImageCache.h"

#include <QWidget>

#include <vector>

namespace glyphor {

class ProposalStore;

// What one character of a previewed text shows: the glyph of the set that it names, or the
// shape proposed from the font for a character the set lacks, drawn paler, or no glyph, drawn as
// an empty outlined cell, or a blank with no glyph, drawn as an empty cell.
struct PreviewCell {
    enum class Kind { Glyph, Proposal, Missing, Blank };
    Kind kind = Kind::Missing;
    CodeBytes segments;

    friend bool operator==(const PreviewCell&, const PreviewCell&) = default;
};

// The glyph for a character: the first line named exactly that character, else the first
// named it in the other letter case.
PreviewCell previewCell(const CharacterSet& set, char32_t character);

// A text drawn in a character set's own segments: one cell per character, in rows that wrap at
// the widget's width; a character the set lacks shows its proposal. It follows the set as it
// changes; to assistive technology it says the text, and which of its characters are proposals.
class PreviewRow : public QWidget {
    Q_OBJECT

public:
    // The set and the proposals must outlive the row.
    PreviewRow(const CharacterSet& set, ProposalStore& proposals, QWidget* parent = nullptr);

    void setText(const QString& text);
    // Looks the characters up again after a change of the set, and repaints if any differs.
    void showChange();

    const std::vector<PreviewCell>& cells() const { return cells_; }
    int columns() const;
    QRect cellRect(int index) const;
    QRectF glyphArea(int index) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<PreviewCell> lookUp() const;
    void describeProposals();

    const CharacterSet& set_;
    ProposalStore& proposals_;
    QString text_;
    std::vector<PreviewCell> cells_;
    GlyphImageCache glyphImages_;
};

} // namespace glyphor
