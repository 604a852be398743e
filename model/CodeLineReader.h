#pragma once

#include "model/Character.h"
#include "model/CodeLine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphor {

// Reads one line in any of the three forms codeLine() writes. Every line codeLine() writes reads
// back to exactly its name, form and bytes when `chosen` is the form it was written in (a line
// with code reads back whatever is chosen). Hand-written lines read too:
// - "Case" and "i2cOut" in any letter case, blanks and tabs around the quotes, colons and commas,
//   at least one blank between "i2cOut" and its number, indentation before "Case";
// - a BASIC comment, from an apostrophe to the end, after the second byte;
// - leading zeros; hex digits in either letter case.
// A pair line's name is everything before the colon, blanks included, so that names with blanks
// at either end read back whole; an indented pair without a name has no name.
// A pair of plain digits reads in the chosen base if both bytes fit in it, otherwise in the
// other base (decimal when a line with code is chosen); a pair with a hex letter is hex.
// Anything else, bytes above 255 included, is not a code line. Time is linear in the length of
// the line whatever it holds.
std::optional<Character> readCodeLine(std::u16string_view line, OutputFormat chosen);

// A code line as readCodeLine() reads it, and where its code lies: indentation before it, and
// blanks and a comment after its second byte, are no part of it.
struct CodeLineParts {
    Character character;
    std::size_t codeStart = 0;
    std::size_t codeEnd = 0;
};
std::optional<CodeLineParts> readCodeLineParts(std::u16string_view line, OutputFormat chosen);

// The line with its code written anew in a form, as codeLine() writes it, the same name and
// segments; its indentation and what follows its code stay as they are.
std::u16string rewrittenCodeLine(std::u16string_view line, const CodeLineParts& parts,
                                 OutputFormat form);

// The first code line of a text whose lines end in CR LF, LF or CR.
std::optional<Character> firstCodeLine(std::u16string_view text, OutputFormat chosen);

// Every code line of a text in order, and how many of its lines were not code lines, empty
// lines included. A text's last line break ends its last line; it does not start another.
struct ReadText {
    std::vector<Character> lines;
    int skipped = 0;
};

ReadText readCodeLines(std::u16string_view text, OutputFormat chosen);

// The lines of a text as above, each without its line break.
std::vector<std::u16string> textLines(std::u16string_view text);

} // namespace glyphor
