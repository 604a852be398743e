/*
 * Writes a character's name and two code bytes as one text line in one of three forms: a BASIC
 * "Case" line with two i2cOut statements, or a colon-and-comma pair in decimal or hex. digits()
 * makes the numbers, pairLine() builds both pair forms, and codeLine() picks the form.
 */
#include "model/CodeLine.h"

namespace glyphor {

namespace {

// Takes digits from the lowest up, inserting each at the front. The do-while makes 0 give "0".
// Example: 171 in base 16 gives "B", then "AB".
std::u16string digits(int value, int base) {
    static constexpr char16_t symbols[] = u"0123456789ABCDEF";
    std::u16string text;
    do {
        text.insert(text.begin(), symbols[value % base]);
        value /= base;
    } while (value > 0);
    return text;
}

// "name: a,b", or just "a,b" for an empty name.
std::u16string pairLine(std::u16string_view name, const std::u16string& first,
                        const std::u16string& second) {
    std::u16string line;
    line.reserve(name.size() + first.size() + second.size() + 3);
    if (!name.empty()) {
        line.append(name);
        line.append(u": ");
    }
    line.append(first);
    line.push_back(u',');
    line.append(second);
    return line;
}

} // namespace

std::u16string decimalText(int value) {
    return digits(value, 10);
}

std::u16string hexText(int value) {
    return digits(value, 16);
}

std::u16string codeLine(std::u16string_view name, CodeBytes bytes, OutputFormat format) {
    switch (format) {
    case OutputFormat::WithCode: {
        const std::u16string first = decimalText(bytes.first);
        const std::u16string second = decimalText(bytes.second);
        std::u16string line;
        // The fixed text around the name and numbers is 26 characters, so 30 covers it.
        line.reserve(name.size() + first.size() + second.size() + 30);
        line.append(u"Case \"");
        line.append(name);
        line.append(u"\": i2cOut ");
        line.append(first);
        line.append(u" : i2cOut ");
        line.append(second);
        return line;
    }
    case OutputFormat::Decimal:
        return pairLine(name, decimalText(bytes.first), decimalText(bytes.second));
    case OutputFormat::Hex:
        return pairLine(name, hexText(bytes.first), hexText(bytes.second));
    }
    // Reached only for a value outside the three enumerators, which gives an empty line.
    return {};
}

} // namespace glyphor
