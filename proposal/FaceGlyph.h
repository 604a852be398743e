#pragma once

#include <QFont>
#include <QPainterPath>

#include <optional>

namespace glyphor {

// A character's outline as the face draws it, in pixels of the face's size: the pen starts at
// x 0, the baseline is y 0 and y grows downwards.
struct GlyphInk {
    QPainterPath outline;
    qreal capHeight = 0;
};

// Draws single characters in the face proposals are made from: DejaVu Sans, a plain sans-serif
// face with wide coverage and open, even strokes, chosen by family name through fontconfig,
// whose fallback supplies the characters it lacks.
class FaceGlyph {
public:
    FaceGlyph();

    static QString familyName();

    // Whether a character can have a shape at all: no white space, control or format character,
    // combining mark, surrogate or code point beyond Unicode.
    static bool isProposable(char32_t character);

    // The character's ink, or nothing when it is not proposable, no font has a glyph for it
    // (shaping gives the missing-glyph box) or the glyph it gets has no ink.
    std::optional<GlyphInk> draw(char32_t character) const;

    const QFont& font() const { return font_; }

private:
    QFont font_;
    qreal capHeight_ = 0;
};

} // namespace glyphor
