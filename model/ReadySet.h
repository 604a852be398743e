#pragma once

#include "model/CodeLine.h"

#include <array>
#include <span>
#include <string_view>

namespace glyphor {

// One character of Glyphor's own ready set: its code, which is also its one-character name,
// and the segments it lights.
struct ReadyCharacter {
    char16_t code;
    CodeBytes segments;
};

// Every printable ASCII character, from the blank U+0020 to "~" U+007E, in the order of their
// codes: 95 entries. Only the blank lights nothing. Digits and capitals differ from each other
// in at least two segments, but for the pairs below; the lower-case letters all differ from each
// other, and from their capitals but for the letters below.
std::span<const ReadyCharacter> readySet();

// Two characters of the ready set one segment apart.
struct AlikePair {
    char16_t first;
    char16_t second;
};

// The only digits and capitals that differ in a single segment, both drawn as segment displays
// have always drawn them: A and P apart by the lower-right side, B and D by the right half of the
// middle bar. Any other pair a reader would have to tell apart by one stroke is a design fault.
inline constexpr std::array<AlikePair, 2> alikeDigitsAndCapitals{{
    {u'A', u'P'},
    {u'B', u'D'},
}};

// The lower-case letters drawn as their capitals: the figure has no smaller x than X.
inline constexpr std::u16string_view lowerCaseAsCapitals = u"x";

} // namespace glyphor
