#pragma once

#include <string>

namespace glyphor {

class CharacterSet;

// The set's glyphs as C source text that C99 and C++17 compilers take without a warning, also
// where a program uses only one of its two arrays:
// - `glyphor_font`, two bytes for every code from GLYPHOR_FIRST to the highest one-character
//   name of the set within Latin-1 (32 to 255); a code the set lacks gets two zero bytes;
// - `glyphor_named`, every other name as a UTF-8 string literal with its two bytes.
// GLYPHOR_FIRST, GLYPHOR_COUNT and GLYPHOR_NAMED_COUNT are always defined; an array whose count
// is 0 is left out, since C and C++ forbid empty arrays, and GLYPHOR_FIRST is then 0.
// The first line of a name wins. The head comment names, by line number from 1, each code line
// that could not go in: a later line of a name already taken, and a name C cannot hold (U+0000,
// a lone surrogate, or a literal longer than the 4,095 characters C99 guarantees). Lines that
// are no code lines are not in the text.
// Names are written with octal escapes for every byte outside printable ASCII and for `"`, `\`
// and `?`, so that each literal compiles to exactly its bytes (a hex escape would swallow a
// following digit, and "??/" is a trigraph in C99); comments name awkward characters by their
// code point, so that none can end a comment, splice a line or open a trigraph. The text is
// ASCII, its lines end in LF. Time is linear in the size of the set.
std::string cTable(const CharacterSet& set);

} // namespace glyphor
