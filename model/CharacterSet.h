#pragma once

#include "model/CodeLineReader.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace glyphor {

// The characters of a text, one entry per line: each line's text as it stands and, for a code
// line, what it says. A change replaces a run of lines and reads only the lines it brings, so
// that following a text that grows by one line costs one line, however long the text is.
// The code lines are the set's glyphs, in the order of their lines.
class CharacterSet {
public:
    // What a replacement may have changed: every glyph from `firstGlyph` on, and, when
    // `repeatsChanged`, the repeat mark of glyphs anywhere in the set.
    struct Change {
        int firstGlyph = 0;
        bool repeatsChanged = false;
    };

    // Replaces `removed` lines from line `first` on by `lines`, read in the chosen form.
    Change replaceLines(int first, int removed, const std::vector<std::u16string>& lines,
                        OutputFormat chosen);

    int lineCount() const { return static_cast<int>(lines_.size()); }
    int glyphCount() const { return static_cast<int>(glyphLines_.size()); }
    // The lines that are not code lines, empty lines included.
    int skipped() const { return lineCount() - glyphCount(); }

    const Character& glyph(int index) const;
    const std::u16string& glyphText(int index) const;
    // Whether another code line of the set has the same name.
    bool isRepeat(int index) const;

private:
    struct Line {
        std::u16string text;
        OutputFormat chosen; // the form it was read in
        std::optional<Character> code;
    };

    // Whether a line may stay for the same text read in this form.
    static bool isKept(const Line& line, std::u16string_view text, OutputFormat chosen);

    void countName(const Line& line, int delta, bool& repeatsChanged);
    const Line& glyphLine(int index) const;

    std::vector<Line> lines_;
    // The line of each glyph, ascending.
    std::vector<int> glyphLines_;
    std::unordered_map<std::u16string, int> nameCounts_;
};

} // namespace glyphor
