#include "CodeLine.h"

#include "SegmentArray.h"

namespace glyphor {

CodeBytes codeBytes(const SegmentArray& segments, Colour farbeAn) {
    CodeBytes bytes;
    for (int i = 0; i < 8; ++i) {
        if (segments.isLit(i, farbeAn))
            bytes.Byte_1 += 1 << i;
    }
    for (int i = 8; i < SegmentCount; ++i) {
        if (segments.isLit(i, farbeAn))
            bytes.Byte_2 += 1 << (i - 8);
    }
    return bytes;
}

namespace {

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
std::u16string pairLine(std::u16string_view zeichen, const std::u16string& first,
                        const std::u16string& second) {
    std::u16string line;
    line.reserve(zeichen.size() + first.size() + second.size() + 3);
    if (!zeichen.empty()) {
        line.append(zeichen);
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

std::u16string codeLine(std::u16string_view zeichen, CodeBytes bytes, Ausgabeformat format) {
    switch (format) {
    case Ausgabeformat::MitCode: {
        const std::u16string first = decimalText(bytes.Byte_1);
        const std::u16string second = decimalText(bytes.Byte_2);
        std::u16string line;
        line.reserve(zeichen.size() + first.size() + second.size() + 30);
        line.append(u"Case \"");
        line.append(zeichen);
        line.append(u"\": i2cOut ");
        line.append(first);
        line.append(u" : i2cOut ");
        line.append(second);
        return line;
    }
    case Ausgabeformat::Dezimal:
        return pairLine(zeichen, decimalText(bytes.Byte_1), decimalText(bytes.Byte_2));
    case Ausgabeformat::Hex:
        return pairLine(zeichen, hexText(bytes.Byte_1), hexText(bytes.Byte_2));
    }
    return {};
}

} // namespace glyphor
