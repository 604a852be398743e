#include "model/ReadySet.h"

#include <algorithm>
#include <string_view>

namespace glyphor {

namespace {

// The words the design is written in: each names one segment or a group of segments, by where it
// lies in the figure.
struct SegmentWord {
    std::string_view word;
    int bits;
};

constexpr int bit(int segment) {
    return 1 << segment;
}

constexpr auto segmentWords = std::to_array<SegmentWord>({
    // The bars, each of two halves that meet at the centre line.
    {"top-l", bit(3)},
    {"top-r", bit(15)},
    {"top", bit(3) | bit(15)},
    {"mid-l", bit(5)},
    {"mid-r", bit(10)},
    {"mid", bit(5) | bit(10)},
    {"bot-l", bit(0)},
    {"bot-r", bit(12)},
    {"bot", bit(0) | bit(12)},
    // The outer sides, above and below the middle bar.
    {"left-up", bit(7)},
    {"left-down", bit(4)},
    {"left", bit(7) | bit(4)},
    {"right-up", bit(11)},
    {"right-down", bit(8)},
    {"right", bit(11) | bit(8)},
    // The centre strokes.
    {"stem-up", bit(13)},
    {"stem-down", bit(2)},
    {"stem", bit(13) | bit(2)},
    // The diagonals, each named by the corner it runs to from the centre, and the two lines
    // through the centre they make.
    {"nw", bit(1)},
    {"ne", bit(9)},
    {"sw", bit(6)},
    {"se", bit(14)},
    {"slash", bit(9) | bit(6)},
    {"backslash", bit(1) | bit(14)},
});

// One character's design: its code and the words of the segments it lights.
struct Design {
    char16_t code;
    std::string_view segments;
};

constexpr int firstCode = 0x20;
constexpr int codeCount = 95;

// The design, one character a row. Shapes follow what segment displays have made familiar:
// digits as on seven segments, full bars and all, with a diagonal where two would look alike;
// capitals full height and width, with the centre strokes and the diagonals where the letter has
// them; lower-case letters in the lower half where they fit, narrower or raised where the lower
// half would draw them like another character.
constexpr std::array<Design, codeCount> designs{{
    {u' ', ""},
    {u'!', "stem-up bot"},
    {u'"', "stem-up right-up"},
    {u'#', "stem right mid bot"},
    {u'$', "top left-up mid-l se bot stem"},
    {u'%', "top-l left-up slash right-down bot-r"},
    {u'&', "top-l nw stem-up mid-l left-down bot se"},
    {u'\'', "stem-up"},
    {u'(', "top-r stem bot-r"},
    {u')', "top-l stem bot-l"},
    {u'*', "nw ne sw se stem mid"},
    {u'+', "stem mid"},
    {u',', "sw"},
    {u'-', "mid"},
    {u'.', "bot-l"},
    {u'/', "slash"},
    {u'0', "top left right bot"}, // as O: segment displays draw both alike
    {u'1', "right ne"},           // the right side with its flag
    {u'2', "top right-up mid left-down bot"},
    {u'3', "top right mid bot"},
    {u'4', "ne mid right"}, // closed by a diagonal, apart from H
    {u'5', "top left-up mid right-down bot"},
    {u'6', "top left mid right-down bot ne"}, // full bars, and a diagonal into the bowl, apart from G
    {u'7', "top right"},
    {u'8', "top left right mid bot"},
    {u'9', "top left-up right-up mid sw bot"}, // 6 turned round
    {u':', "stem-up stem-down"},               // two dots on the centre line
    {u';', "stem-up sw"},                      // the upper dot of the colon over a comma
    {u'<', "ne se"},
    {u'=', "mid bot"},
    {u'>', "nw sw"},
    {u'?', "top right-up mid-r stem-down"},
    {u'@', "top left bot right-up mid-r stem-up"},
    {u'A', "top left right mid"},
    {u'B', "top right bot stem mid-r"},
    {u'C', "top left bot"},
    {u'D', "top right bot stem"},
    {u'E', "top left mid bot"}, // the whole middle bar, apart from C
    {u'F', "top left mid-l"},
    {u'G', "top left bot right-down mid-r"},
    {u'H', "left right mid"},
    {u'I', "top stem bot"},
    {u'J', "top stem bot-l left-down"}, // on the centre stroke, apart from U
    {u'K', "left ne se"},
    {u'L', "left bot"},
    {u'M', "left right nw ne"},
    {u'N', "left right backslash"},
    {u'O', "top left right bot"},
    {u'P', "top left right-up mid"},      // A without its lower-right side
    {u'Q', "top left right bot-l se"},    // the tail cuts O's corner
    {u'R', "top left right-up mid-l se"}, // the leg leaves the bowl open, apart from P
    {u'S', "top left-up mid-l se bot"},   // the lower bowl a diagonal, apart from 5
    {u'T', "top stem"},
    {u'U', "left right bot"},
    {u'V', "left-up right-up nw ne stem-down"}, // both arms meet on the lower centre stroke
    {u'W', "left right sw se"},
    {u'X', "nw ne sw se"},
    {u'Y', "nw ne stem-down"}, // the arms meet on the lower centre stroke
    {u'Z', "top slash bot"},
    {u'[', "top-l left bot-l"},
    {u'\\', "backslash"},
    {u']', "top-r right bot-r"},
    {u'^', "sw se"},
    {u'_', "bot"},
    {u'`', "nw"},
    {u'a', "mid-l left-down bot-l stem-down bot-r"},
    {u'b', "left mid right-down bot"},
    {u'c', "mid left-down bot"},
    {u'd', "right mid left-down bot"},
    {u'e', "top-l left stem-up mid-l bot"}, // a closed bowl over an open tail, apart from c and z
    {u'f', "top-r stem mid"},
    {u'g', "top-l left-up mid-l stem bot-l"},
    {u'h', "left mid-l stem-down"},      // half width, apart from H and n
    {u'i', "mid-l stem-down"},           // the stroke with a serif, apart from a and j
    {u'j', "stem-down bot-l left-down"}, // the lower half of J
    {u'k', "stem ne se"},                // an arm and a leg from the centre strokes
    {u'l', "top-l stem bot-r"},          // apart from I
    {u'm', "left-down mid stem-down right-down"},
    {u'n', "left-down mid right-down"},
    {u'o', "mid left-down right-down bot"},
    {u'p', "top-l left mid-l stem-up"},
    {u'q', "top-r right mid-r stem-up"},
    {u'r', "left-down mid-l"},                      // half width, apart from n
    {u's', "top-r stem-up mid-r right-down bot-r"}, // a narrow 5, no mirrored z
    {u't', "stem mid bot-r"},
    {u'u', "left-down right-down bot"},
    {u'v', "nw ne"}, // where the upper diagonals meet: the only even v the figure has
    {u'w', "left-down right-down sw se"},
    {u'x', "nw ne sw se"},           // as X
    {u'y', "left-up right mid bot"}, // as on seven segments, apart from X
    {u'z', "mid sw bot"},
    {u'{', "top-r stem bot-r mid-l"},
    {u'|', "left"}, // the left side: the centre strokes are the colon
    {u'}', "top-l stem bot-l mid-r"},
    {u'~', "left-up nw ne"}, // up, down and up
}};

// The segments a design's words light, or -1 when a word is unknown or names a segment that an
// earlier word already lit, so that every segment is written once.
constexpr int bitsOf(std::string_view words) {
    int bits = 0;
    while (!words.empty()) {
        const std::size_t end = std::min(words.find(' '), words.size());
        const std::string_view word = words.substr(0, end);
        words.remove_prefix(std::min(end + 1, words.size()));
        if (word.empty())
            return -1;
        int wordBits = -1;
        for (const SegmentWord& known : segmentWords) {
            if (known.word == word)
                wordBits = known.bits;
        }
        if (wordBits < 0 || (bits & wordBits) != 0)
            return -1;
        bits |= wordBits;
    }
    return bits;
}

// The code of the first row out of place or with a word that does not read, or 0. The check
// below names it, as "RowCheck<75>" for the row of "K".
constexpr int firstFaultyCode() {
    for (int i = 0; i < codeCount; ++i) {
        if (designs[i].code != firstCode + i || bitsOf(designs[i].segments) < 0)
            return firstCode + i;
    }
    return 0;
}
template <int faultyCode> struct RowCheck {
    static_assert(faultyCode == 0, "a row of the design is out of place or misspelt");
};
template struct RowCheck<firstFaultyCode()>;

constexpr std::array<ReadyCharacter, codeCount> readyCharacters = [] {
    std::array<ReadyCharacter, codeCount> characters{};
    for (int i = 0; i < codeCount; ++i) {
        const int bits = bitsOf(designs[i].segments);
        characters[i] = {designs[i].code, {bits & 0xFF, bits >> 8}};
    }
    return characters;
}();

} // namespace

std::span<const ReadyCharacter> readySet() {
    return readyCharacters;
}

} // namespace glyphor
