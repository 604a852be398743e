#pragma once

#include "tests/reliability/ReferenceCollection.h"
#include "tests/reliability/ReferenceReader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace reliability {

// A glyph of the overview: the code line as it stands, who it is, and how it reads. A line whose
// mark is unsure may read two ways; every other line reads one way.
struct ReferenceGlyph {
    int key = 0; // the collection line's id; for a line of the clipboard, -1 - its line number
    QString text;
    std::vector<ReadCharacter> readings;
};

// The overview "Zeichensatz" as the reference model sees it: whether it is open, its glyphs (one
// per code line of the collection while it is open, else of the clipboard, in line order), what
// each glyph says to assistive technology, and which glyph has its keyboard focus.
//
// The focus stays with its glyph while lines come and go around it. Where the program's own
// choice decides (the glyph's line went, or the glyphs come from another text now), the model
// does not know it until the user moves the focus again.
class ReferenceOverview {
public:
    static std::vector<ReferenceGlyph> glyphsOf(const std::vector<CollectionLine>& lines,
                                                Format chosenBase);
    static std::vector<ReferenceGlyph> glyphsOf(const QString& clipboard, Format chosenBase);

    // For each glyph, the descriptions it may give: "line — a, b (hex A, B)", then " (doppelt)"
    // when another code line has its name, then " (im Editor)" for the glyph of the open line.
    static QList<QStringList> descriptions(const std::vector<ReferenceGlyph>& glyphs,
                                           std::optional<int> openKey);

    bool isOpen() const { return open_; }
    void open(const std::vector<ReferenceGlyph>& glyphs);
    void close() { open_ = false; }

    // The glyphs after an action; `newText` when they come from another text than before.
    void follow(const std::vector<ReferenceGlyph>& glyphs, bool newText);
    // The user put the focus on this glyph.
    void focusOn(const std::vector<ReferenceGlyph>& glyphs, int index);
    // The focused glyph's place, -1 for none, or nothing while the model does not know it.
    std::optional<int> focusedIndex(const std::vector<ReferenceGlyph>& glyphs) const;

private:
    enum class Focus { None, OnGlyph, Unknown };

    bool open_ = false;
    Focus focus_ = Focus::None;
    int focusKey_ = 0;
};

} // namespace reliability
