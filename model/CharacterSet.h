#pragma once

#include "model/CodeLineReader.h"
#include "model/ReadingForm.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace glyphor {

// One line of a text as a character set reads it: its text and, for a line Glyphor wrote, the
// form it was written in. A written line reads in that form whatever is chosen; any other line
// reads in the set's reading form.
struct TextLine {
    std::u16string text;
    std::optional<OutputFormat> written;

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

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

    // Lines that were not written read in the base they show together (model/ReadingForm.h),
    // or else in the chosen base.
    explicit CharacterSet(OutputFormat chosenBase = OutputFormat::WithCode)
        : chosenBase_(chosenBase), readingForm_(chosenBase) {}

    // Replaces `removed` lines from line `first` on by `lines`.
    Change replaceLines(int first, int removed, const std::vector<TextLine>& lines);
    // The same with lines that were not written, as a clipboard's.
    Change replaceLines(int first, int removed, const std::vector<std::u16string>& lines);

    // A code line written anew in a form: `text` says the same name and segments as the line's
    // glyph and reads back in that form. Who wrote it knows that, so the line is not read again.
    struct Rewritten {
        int line = 0;
        std::u16string text;
    };
    // Each of these lines, in ascending order, now carries `text` written in `form`; no name
    // comes or goes.
    Change rewriteLines(std::vector<Rewritten> lines, OutputFormat form);

    // The user chose a base. Where it becomes the reading form, every line that was not written
    // is read again, in time linear in the number of lines. The form decides only the bytes of a
    // pair of plain digits, never whether a line is a code line or its name, so the glyphs stay
    // where they are. A change of lines that changes the base they show reads them again alike.
    Change choose(OutputFormat chosenBase);
    OutputFormat chosenBase() const { return chosenBase_; }
    OutputFormat readingForm() const { return readingForm_; }
    // Whether the lines that were not written show the reading form themselves, and whether they
    // show both bases.
    bool showsReadingForm() const { return shownBases_.shown().has_value(); }
    bool showsBothBases() const { return shownBases_.isMixed(); }

    int lineCount() const { return static_cast<int>(lines_.size()); }
    int glyphCount() const { return static_cast<int>(glyphLines_.size()); }
    // The lines that are neither code lines nor blank. A blank line (empty, or spaces and tabs
    // alone), such as the collection's empty first line, only spaces the set out.
    // How many glyphs read in a form: lines with code in "mit Code", pairs in the base they read
    // in.
    int glyphsIn(OutputFormat form) const { return formCounts_[static_cast<size_t>(form)]; }
    int skipped() const { return lineCount() - glyphCount() - blankLines_; }
    // The first `count` skipped lines, as line numbers from 0, in order.
    std::vector<int> firstSkippedLines(int count) const;
    const std::u16string& lineText(int line) const;

    const Character& glyph(int index) const;
    // The line a glyph was read from, and the glyph of a line, or -1 for a line that is no code
    // line.
    int lineOfGlyph(int index) const { return glyphLines_[static_cast<size_t>(index)]; }
    int glyphOfLine(int line) const;
    // The first glyph on a line after this one, or -1.
    int firstGlyphAfter(int line) const;
    const std::u16string& glyphText(int index) const;
    // Whether another code line of the set has the same name.
    bool isRepeat(int index) const;

    // The character of the first code line named exactly `name`, a name of one character, or
    // null. Kept up to date with every change, so that asking costs no search.
    const Character* firstNamed(std::u16string_view name) const;

private:
    struct Line {
        std::u16string text;
        std::optional<OutputFormat> written;
        std::optional<Character> code;
    };

    OutputFormat formFor(const std::optional<OutputFormat>& written) const {
        return written.value_or(readingForm_);
    }
    // Whether a line may stay for the same text with the same mark.
    static bool isKept(const Line& line, const TextLine& text);

    static bool isBlankLine(const Line& line);
    static bool isSkipped(const Line& line);
    void countLine(const Line& line, int delta, bool& repeatsChanged);
    // Reads the lines that were not written again when the base they show, or the chosen one,
    // gives another reading form.
    void followReadingForm(Change& change);
    void followFirstLines(int first, int added, std::vector<std::u16string>& lost);
    const Line& glyphLine(int index) const;

    OutputFormat chosenBase_;
    OutputFormat readingForm_;
    ShownBases shownBases_;
    std::vector<Line> lines_;
    // The line of each glyph, ascending.
    std::vector<int> glyphLines_;
    // Counted as lines come and go, so that the count costs no walk over the lines.
    int blankLines_ = 0;
    // How many glyphs read in each form, by the form's number.
    std::array<int, 3> formCounts_{};
    std::unordered_map<std::u16string, int> nameCounts_;
    // The first line of each name of one character.
    std::unordered_map<std::u16string, int> firstLines_;
};

} // namespace glyphor
