#include "model/ReadingForm.h"

#include "model/CodeLineReader.h"

namespace glyphor {

namespace {

// A byte read in hex was written with a letter when one of its two hex digits is above 9; a
// leading zero is never a letter.
bool hasHexLetter(int byte) {
    return (byte & 0xF) > 9 || (byte >> 4) > 9;
}

} // namespace

// A pair reads in the base tried first whenever both its numbers fit there. A pair read as hex
// had a letter if any of its digits is one, and then it reads as hex whatever is tried first; a
// pair read as decimal with a byte of three digits does not fit hex, and reads as decimal
// whatever is tried first.
std::optional<OutputFormat> baseShownBy(const Character& read) {
    const CodeBytes bytes = read.segments;
    switch (read.format) {
    case OutputFormat::WithCode:
        break;
    case OutputFormat::Hex:
        if (hasHexLetter(bytes.first) || hasHexLetter(bytes.second))
            return OutputFormat::Hex;
        break;
    case OutputFormat::Decimal:
        if (bytes.first >= 100 || bytes.second >= 100)
            return OutputFormat::Decimal;
        break;
    }
    return std::nullopt;
}

void ShownBases::count(const Character& read, int delta) {
    const std::optional<OutputFormat> base = baseShownBy(read);
    if (base == OutputFormat::Hex)
        hex_ += delta;
    else if (base == OutputFormat::Decimal)
        decimal_ += delta;
}

std::optional<OutputFormat> ShownBases::shown() const {
    if (hex_ > 0 && decimal_ == 0)
        return OutputFormat::Hex;
    if (decimal_ > 0 && hex_ == 0)
        return OutputFormat::Decimal;
    return std::nullopt;
}

OutputFormat readingFormOfText(std::u16string_view text, OutputFormat chosenBase) {
    ShownBases bases;
    for (const std::u16string& line : textLines(text)) {
        if (const std::optional<Character> read = readCodeLine(line, chosenBase))
            bases.count(*read, +1);
    }
    return bases.readingForm(chosenBase);
}

} // namespace glyphor
