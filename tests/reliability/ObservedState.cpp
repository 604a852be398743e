/*
 * Turns two ObservedState snapshots, one read from the program and one from the reference model,
 * into readable lines naming each property that differs. Texts are compared in full but reported
 * as bounded, escaped excerpts centred on the first differing character, with both full lengths.
 * Scalar values print both sides. A glyph description passes when the program's text is among the
 * ones the model allows. The focused glyph is checked only when the model has an answer.
 */
#include "tests/reliability/ObservedState.h"

#include <algorithm>

namespace reliability {

namespace {

// Length of an excerpt in UTF-16 units; a text no longer than this is printed whole.
constexpr qsizetype shown = 60;

QString escaped(QStringView text) {
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != u'\\')
            out += c;
        else if (u == u'\\')
            out += QStringLiteral("\\\\");
        else
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
    }
    return out;
}

// Index of the first differing UTF-16 unit, or the shorter length when one text starts the other:
// "abc" against "abd" gives 2, and "ab" against "abc" also gives 2.
qsizetype firstDifference(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return i;
    }
    return n;
}

// Both excerpts are cut around the same index, so the differing character is visible in each even
// when the texts are long.
void compareText(QStringList& out, const char* name, const QString& program, const QString& model) {
    if (program == model)
        return;
    const qsizetype at = firstDifference(program, model);
    out << QStringLiteral("%1: program \"%2\" (%3 chars), model \"%4\" (%5 chars), first "
                          "difference at %6")
               .arg(QLatin1String(name), printable(program, at))
               .arg(program.size())
               .arg(printable(model, at))
               .arg(model.size())
               .arg(at);
}

// Any T accepted by QString::arg; equal values add no line.
template <typename T>
void compareValue(QStringList& out, const char* name, const T& program, const T& model) {
    if (program != model)
        out << QStringLiteral("%1: program %2, model %3")
                   .arg(QLatin1String(name))
                   .arg(program)
                   .arg(model);
}

// A count mismatch is reported, and then the glyphs both lists share are still checked one by one.
// value(0) gives an empty text for an empty list instead of failing. The excerpt position is taken
// against the model's first allowed text.
void compareGlyphs(QStringList& out, const QList<QStringList>& program,
                   const QList<QStringList>& model) {
    if (program.size() != model.size()) {
        out << QStringLiteral("overview glyphs: program %1, model %2")
                   .arg(program.size())
                   .arg(model.size());
    }
    for (qsizetype i = 0; i < std::min(program.size(), model.size()); ++i) {
        const QString given = program[i].value(0);
        if (model[i].contains(given))
            continue;
        const qsizetype at = firstDifference(given, model[i].value(0));
        QStringList allowed;
        for (const QString& text : model[i])
            allowed << QLatin1Char('"') + printable(text, at) + QLatin1Char('"');
        out << QStringLiteral("glyph %1 description: program \"%2\", model %3")
                   .arg(i)
                   .arg(printable(given, at), allowed.join(QStringLiteral(" or ")));
    }
}

} // namespace

// Example with a 100-unit text: around 90 gives from = clamp(60, 0, 40) = 40, so units 40 to 99
// are shown with a leading "..." only; around 10 gives from 0, so there is no leading "..." but a
// trailing one.
QString printable(const QString& text, qsizetype around) {
    if (text.size() <= shown)
        return escaped(text);
    const qsizetype from = std::clamp<qsizetype>(around - shown / 2, 0, text.size() - shown);
    return (from > 0 ? QStringLiteral("...") : QString()) +
           escaped(QStringView(text).mid(from, shown)) +
           (from + shown < text.size() ? QStringLiteral("...") : QString());
}

// Lines come in a fixed order, segments first, so two reports can be compared line by line. Both
// states hold sixteen-entry arrays, so indexing model with program's sizes stays in range.
QStringList ObservedState::differences(const ObservedState& program, const ObservedState& model) {
    QStringList out;
    for (size_t i = 0; i < program.lit.size(); ++i) {
        if (program.lit[i] != model.lit[i])
            out << QStringLiteral("segment %1 lit: program %2, model %3")
                       .arg(i)
                       .arg(program.lit[i])
                       .arg(model.lit[i]);
        if (program.highlighted[i] != model.highlighted[i])
            out << QStringLiteral("segment %1 highlighted: program %2, model %3")
                       .arg(i)
                       .arg(program.highlighted[i])
                       .arg(model.highlighted[i]);
    }
    compareValue(out, "Segment_aktiv", program.activeSegment, model.activeSegment);
    compareText(out, "Zeichen", program.characterName, model.characterName);
    compareText(out, "Code", program.code, model.code);
    compareText(out, "checked option", program.option, model.option);
    compareValue(out, "Form1 open", program.editorOpen, model.editorOpen);
    compareValue(out, "open collection windows", program.collectionWindows,
                 model.collectionWindows);
    compareText(out, "collection text", program.collectionText, model.collectionText);
    compareValue(out, "open info windows", program.infoWindows, model.infoWindows);
    compareText(out, "clipboard", program.clipboard, model.clipboard);
    compareValue(out, "program ends", program.programEnds, model.programEnds);
    for (size_t i = 0; i < program.accessibleChecked.size(); ++i) {
        if (program.accessibleChecked[i] != model.accessibleChecked[i])
            out << QStringLiteral("accessible segment %1 checked: program %2, model %3")
                       .arg(i)
                       .arg(program.accessibleChecked[i])
                       .arg(model.accessibleChecked[i]);
    }
    compareValue(out, "Zeile ersetzen enabled", program.replaceLineEnabled,
                 model.replaceLineEnabled);
    compareText(out, "caption of Ctrl+Enter", program.goOnCaption, model.goOnCaption);
    compareValue(out, "Alle Zeilen umschreiben enabled", program.rewriteEnabled,
                 model.rewriteEnabled);
    compareValue(out, "Als C-Tabelle kopieren enabled", program.cTableEnabled,
                 model.cTableEnabled);
    compareValue(out, "open overviews", program.overviewWindows, model.overviewWindows);
    compareGlyphs(out, program.glyphs, model.glyphs);
    // Checked only while the model knows the focused glyph. A missing program value prints as -2,
    // which keeps it apart from -1, meaning "no glyph focused".
    if (model.focusedGlyph && program.focusedGlyph != model.focusedGlyph)
        out << QStringLiteral("overview's focused glyph: program %1, model %2")
                   .arg(program.focusedGlyph.value_or(-2))
                   .arg(*model.focusedGlyph);
    return out;
}

} // namespace reliability
