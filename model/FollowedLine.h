#pragma once

#include <optional>

namespace glyphor {

// Where a line of a text lies: the position of its first character and how many characters it
// has, its line breaks left out. A text is a run of characters in which each line but the last
// ends in one line break.
struct LineSpan {
    int start = 0;
    int length = 0;

    friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// One edit of a text: `removed` characters from `position` on gave way to `added` characters.
// For the added text, where its first and last line break lie, counted from `position`, or -1
// when it has none.
struct TextEdit {
    int position = 0;
    int removed = 0;
    int added = 0;
    int firstBreak = -1;
    int lastBreak = -1;
    // Whether the edit begins at the start of a line, and whether the text after the added
    // characters begins with a line break or is the end of the text.
    bool startsLine = false;
    bool endsLine = false;
};

// Where the line is after the edit, or nothing when the line is gone.
// - An edit before the line moves it by as many characters as the edit added or removed.
// - An edit within the line's text that takes none of its line breaks changes its length: a
//   hand edit of the line. Text added at its very start that ends in a line break puts a new
//   line before it; any other added line break splits the line, which keeps its first part.
// - A removal that takes the line break before or after the line merges it into its
//   neighbour, or takes it whole: the line is gone. Whole lines removed next to it, from the
//   start of a line up to its start, or from its end up to the end of a line, leave it.
// - An edit after the line leaves it as it is.
std::optional<LineSpan> followLine(LineSpan line, const TextEdit& edit);

} // namespace glyphor
