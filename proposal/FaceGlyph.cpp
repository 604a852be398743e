/*
 * Turns single characters into outline paths in one fixed font, kept unhinted and unkerned at a
 * 100 pixel size, together with the face's capital height. isProposable first rejects code points
 * that can never have a shape. draw then lays the character out with QTextLayout and joins the
 * outlines of every glyph run along x. It gives nothing for a missing-glyph box or for an outline
 * without ink.
 */
#include "proposal/FaceGlyph.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace glyphor {

namespace {

// Large enough that the outlines are the face's own, unhinted curves.
constexpr int pixelSize = 100;

} // namespace

FaceGlyph::FaceGlyph() : font_(familyName()) {
    font_.setPixelSize(pixelSize);
    font_.setHintingPreference(QFont::PreferNoHinting);
    font_.setKerning(false);
    // Measured once, because the font is not changed after construction; every ink that draw
    // returns carries this value.
    capHeight_ = QFontMetricsF(font_).capHeight();
}

QString FaceGlyph::familyName() {
    return QStringLiteral("DejaVu Sans");
}

bool FaceGlyph::isProposable(char32_t character) {
    // Values above U+10FFFF and surrogate halves are not characters on their own, so they are
    // rejected before the category lookup.
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return false;
    if (QChar::isSpace(character))
        return false;
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

std::optional<GlyphInk> FaceGlyph::draw(char32_t character) const {
    if (!isProposable(character))
        return std::nullopt;
    // Shaping through a layout lets Qt's font matching, that is fontconfig's fallback, choose
    // another face for a character this one lacks.
    QTextLayout layout(QString::fromUcs4(&character, 1), font_);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    GlyphInk ink{.capHeight = capHeight_};
    bool anyGlyph = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            // Glyph 0 is every font's missing-glyph box.
            if (indexes[i] == 0)
                return std::nullopt;
            anyGlyph = true;
            // Only the run position's x is applied and y stays 0, so each glyph stands on the
            // baseline and the glyphs of a cluster sit side by side.
            ink.outline.addPath(face.pathForGlyph(indexes[i]).translated(positions[i].x(), 0));
        }
    }
    const QRectF bounds = ink.outline.boundingRect();
    // A run without glyphs, or an outline with zero width or height, such as a blank glyph's empty
    // path, has no ink to show.
    if (!anyGlyph || bounds.width() <= 0 || bounds.height() <= 0)
        return std::nullopt;
    return ink;
}

} // namespace glyphor
