#pragma once

#include <string>
#include <string_view>

namespace glyphor {

// The three output formats the user chooses between.
enum class OutputFormat { WithCode, Decimal, Hex };

// The two bytes that light the chosen segments: segments 0 to 7 are bits 0 to 7 of the first,
// segments 8 to 15 bits 0 to 7 of the second.
struct CodeBytes {
    int first = 0;  // segments 0 to 7
    int second = 0; // segments 8 to 15

    friend constexpr bool operator==(const CodeBytes&, const CodeBytes&) = default;
};

// Whether the two bytes light the segment, and the bytes that also light it.
constexpr bool isLitIn(CodeBytes bytes, int segment) {
    const int byte = segment < 8 ? bytes.first : bytes.second;
    return (byte >> (segment % 8) & 1) != 0;
}

constexpr CodeBytes withLit(CodeBytes bytes, int segment) {
    int& byte = segment < 8 ? bytes.first : bytes.second;
    byte |= 1 << (segment % 8);
    return bytes;
}

// The bytes with the segment's bit flipped: its state after a press on it.
constexpr CodeBytes withToggled(CodeBytes bytes, int segment) {
    int& byte = segment < 8 ? bytes.first : bytes.second;
    byte ^= 1 << (segment % 8);
    return bytes;
}

// Digits without sign, prefix, grouping or leading zeros; 0 gives "0". Hex digits are upper case.
std::u16string decimalText(int value);
std::u16string hexText(int value);

// The code line for a character name in one format. The name is inserted exactly as given:
// not trimmed, not escaped, of any length. Text is UTF-16 so that whatever a text box holds,
// even a lone surrogate, passes through unchanged.
std::u16string codeLine(std::u16string_view name, CodeBytes bytes, OutputFormat format);

} // namespace glyphor
