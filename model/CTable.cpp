#include "model/CTable.h"

#include "model/CharacterSet.h"

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace glyphor {

namespace {

constexpr int firstTableCode = 32;
constexpr int lastTableCode = 255;
// The longest string literal, quotes included, that every C99 compiler must take.
constexpr std::size_t longestLiteral = 4095;
// How many characters of a left-out name the head comment shows.
constexpr std::size_t shownNameLength = 16;

constexpr std::string_view hexDigits = "0123456789ABCDEF";

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// The name's code points in order; a lone surrogate is passed on as it stands.
template <typename Visit> void forEachCodePoint(std::u16string_view name, Visit&& visit) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i];
        if (isHighSurrogate(unit) && i + 1 < name.size() && isLowSurrogate(name[i + 1])) {
            visit(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(name[i + 1]) - 0xDC00));
            ++i;
        } else {
            visit(char32_t(unit));
        }
    }
}

// The code of a name of exactly one character from 32 to 255, or -1.
int tableCode(std::u16string_view name) {
    return name.size() == 1 && name[0] >= firstTableCode && name[0] <= lastTableCode
               ? static_cast<int>(name[0])
               : -1;
}

void appendHexByte(std::string& out, int byte) {
    out += "0x";
    out += hexDigits[static_cast<std::size_t>(byte >> 4 & 0xF)];
    out += hexDigits[static_cast<std::size_t>(byte & 0xF)];
}

void appendBytes(std::string& out, CodeBytes bytes) {
    out += '{';
    appendHexByte(out, bytes.first);
    out += ", ";
    appendHexByte(out, bytes.second);
    out += '}';
}

void appendCodePoint(std::string& out, char32_t code) {
    out += "U+";
    int digits = 4;
    while (digits < 8 && code >> (4 * digits) != 0)
        ++digits;
    for (int digit = digits - 1; digit >= 0; --digit)
        out += hexDigits[code >> (4 * digit) & 0xF];
}

// Characters a comment shows as they are: none of them can end a comment, open one, start a
// trigraph or splice a line, and none is taken for the quotes or brackets around a name.
bool isShownInComment(char32_t code) {
    return code >= 0x20 && code < 0x7F && std::u32string_view(U"*/\\?\"'<>").find(code) ==
                                              std::u32string_view::npos;
}

// A table entry's character for its comment: as itself in quotes, or by its code point.
void appendCharacterNote(std::string& out, int code) {
    if (isShownInComment(static_cast<char32_t>(code))) {
        out += '\'';
        out += static_cast<char>(code);
        out += '\'';
    } else {
        appendCodePoint(out, static_cast<char32_t>(code));
    }
}

// A name for a comment, its first `length` characters: the awkward ones by their code points
// in angle brackets.
void appendNameNote(std::string& out, std::u16string_view name, std::size_t length) {
    std::size_t shown = 0;
    forEachCodePoint(name, [&](char32_t code) {
        if (++shown > length)
            return;
        if (isShownInComment(code)) {
            out += static_cast<char>(code);
        } else {
            out += '<';
            appendCodePoint(out, code);
            out += '>';
        }
    });
    if (shown > length)
        out += "...";
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// One byte of a string literal: printable ASCII as it is, but for the three that need a
// backslash; every other byte as three octal digits, which end where they end whatever follows.
void appendLiteralByte(std::string& out, unsigned char byte) {
    if (byte == '"' || byte == '\\' || byte == '?') {
        out += '\\';
        out += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7F) {
        out += static_cast<char>(byte);
    } else {
        out += '\\';
        out += static_cast<char>('0' + (byte >> 6));
        out += static_cast<char>('0' + (byte >> 3 & 7));
        out += static_cast<char>('0' + (byte & 7));
    }
}

// The code point that keeps a name out of C: U+0000 ends a C string, a lone surrogate has no
// UTF-8.
std::optional<char32_t> unwritableCodePoint(std::u16string_view name) {
    std::optional<char32_t> found;
    forEachCodePoint(name, [&found](char32_t code) {
        if (!found && (code == 0 || (code >= 0xD800 && code < 0xE000)))
            found = code;
    });
    return found;
}

void appendLiteral(std::string& out, std::u16string_view name) {
    std::string utf8;
    out += '"';
    forEachCodePoint(name, [&](char32_t code) {
        utf8.clear();
        appendUtf8(utf8, code);
        for (const char byte : utf8)
            appendLiteralByte(out, static_cast<unsigned char>(byte));
    });
    out += '"';
}

// A named entry's comment, for a name that is not plain printable ASCII.
void appendNamedNote(std::string& out, std::u16string_view name) {
    bool plain = !name.empty();
    for (const char16_t unit : name)
        plain = plain && unit >= 0x20 && unit < 0x7F;
    if (plain)
        return;
    out += " /* ";
    if (name.empty()) {
        out += "leerer Name";
    } else if (name.size() == 1 || (name.size() == 2 && isHighSurrogate(name[0]))) {
        forEachCodePoint(name, [&out](char32_t code) { appendCodePoint(out, code); });
    } else {
        appendNameNote(out, name, shownNameLength);
    }
    out += " */";
}

// A line of the head comment for a code line that is not in the text.
std::string leftOutNote(int line, std::u16string_view name, std::string_view reason) {
    std::string note = "   Zeile " + std::to_string(line) + ", \"";
    appendNameNote(note, name, shownNameLength);
    note += "\": ";
    note += reason;
    note += ".\n";
    return note;
}

std::string repeatReason(int firstLine) {
    return "der Name steht schon in Zeile " + std::to_string(firstLine);
}

// The named entry written at the end of `named`, or why the name cannot be one.
std::optional<std::string> appendNamedEntry(std::string& named, const Character& glyph) {
    if (const auto code = unwritableCodePoint(glyph.name)) {
        std::string reason;
        appendCodePoint(reason, *code);
        reason += *code == 0 ? " beendet in C jeden String" : " steht allein und ist kein Zeichen";
        return reason;
    }
    const std::size_t start = named.size();
    named += "    {";
    appendLiteral(named, glyph.name);
    const std::size_t literalLength = named.size() - start - 5;
    if (literalLength > longestLiteral) {
        named.resize(start);
        return "als C-String " + std::to_string(literalLength) + " Zeichen lang, C99 sichert nur " +
               std::to_string(longestLiteral) + " zu";
    }
    named += ", ";
    appendBytes(named, glyph.segments);
    named += "},";
    appendNamedNote(named, glyph.name);
    named += '\n';
    return std::nullopt;
}

} // namespace

std::string cTable(const CharacterSet& set) {
    // The first line of each table code, from 1 as the collection counts, and its bytes.
    struct TableEntry {
        int line = 0;
        CodeBytes bytes;
    };
    std::array<TableEntry, lastTableCode + 1> table{};
    std::string named;
    int namedCount = 0;
    std::string leftOut;
    // The first line of each name of the list that the set holds more than once; the views
    // look into the set's glyphs, which outlive this call.
    std::unordered_map<std::u16string_view, int> repeatedNames;

    for (int index = 0; index < set.glyphCount(); ++index) {
        const Character& glyph = set.glyph(index);
        const int line = set.lineOfGlyph(index) + 1;
        const int code = tableCode(glyph.name);
        if (code >= 0) {
            TableEntry& entry = table[static_cast<std::size_t>(code)];
            if (entry.line == 0)
                entry = {line, glyph.segments};
            else
                leftOut += leftOutNote(line, glyph.name, repeatReason(entry.line));
            continue;
        }
        if (set.isRepeat(index)) {
            const auto [first, isNew] = repeatedNames.try_emplace(glyph.name, line);
            if (!isNew) {
                leftOut += leftOutNote(line, glyph.name, repeatReason(first->second));
                continue;
            }
        }
        if (const auto reason = appendNamedEntry(named, glyph))
            leftOut += leftOutNote(line, glyph.name, *reason);
        else
            ++namedCount;
    }

    int first = firstTableCode;
    while (first <= lastTableCode && table[static_cast<std::size_t>(first)].line == 0)
        ++first;
    int last = lastTableCode;
    while (last >= first && table[static_cast<std::size_t>(last)].line == 0)
        --last;
    const int count = last - first + 1;

    std::string text = "/* 16-Segment-Zeichensatz aus Glyphor: zwei Bytes je Zeichen, "
                       "Segmente 0-7 und 8-15.";
    if (leftOut.empty()) {
        text += " */\n";
    } else {
        text += "\n   Nicht aufgenommen:\n";
        text += leftOut;
        text += "*/\n";
    }
    text += "#include <stdint.h>\n\n";
    text += "#define GLYPHOR_FIRST " + std::to_string(count > 0 ? first : 0) + '\n';
    text += "#define GLYPHOR_COUNT " + std::to_string(count) + '\n';
    if (count > 0) {
        text += "const uint8_t glyphor_font[GLYPHOR_COUNT][2] = {\n";
        for (int code = first; code <= last; ++code) {
            const TableEntry& entry = table[static_cast<std::size_t>(code)];
            text += "    ";
            appendBytes(text, entry.bytes);
            text += ", /* ";
            appendCharacterNote(text, code);
            if (entry.line == 0)
                text += " fehlt";
            text += " */\n";
        }
        text += "};\n";
    }
    text += "\n#define GLYPHOR_NAMED_COUNT " + std::to_string(namedCount) + '\n';
    if (namedCount > 0) {
        text += "const struct glyphor_named { const char *name; uint8_t bytes[2]; } "
                "glyphor_named[GLYPHOR_NAMED_COUNT] = {\n";
        text += named;
        text += "};\n";
    }
    return text;
}

} // namespace glyphor
