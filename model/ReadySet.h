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
// codes: 95 entries. Only the blank lights nothing. Any two digits and letters differ in at least
// two segments, but for the pairs below; no two characters share a shape, but for those pairs
// that do.
std::span<const ReadyCharacter> readySet();

// Two digits or letters of the ready set less than two segments apart.
struct AlikePair {
    char16_t first;
    char16_t second;
};

// The only digits and letters drawn alike or one segment apart, each as segment displays have
// always drawn it. Any other such pair is a design fault: a reader would have to tell the two
// apart by a single stroke.
inline constexpr std::array<AlikePair, 9> alikeDigitsAndLetters{{
    {u'0', u'O'}, // the same ring: a slashed zero reads as the Scandinavian letter beside Ö
    {u'X', u'x'}, // the same cross: the figure has no smaller one
    {u'A', u'P'}, // apart by the lower-right side
    {u'B', u'D'}, // apart by the right half of the middle bar
    {u'b', u'o'}, // the lower box with and without the upper-left side, as on seven segments
    {u'd', u'o'}, // the lower box with and without the upper-right side, as on seven segments
    {u'c', u'o'}, // the lower box with and without its right side, as on seven segments
    {u'm', u'n'}, // the lower arch with and without the lower centre stroke between its legs
    {u'v', u'Y'}, // the figure's one even v, the upper diagonals, stands on the lower centre stroke
}};

} // namespace glyphor
