#include "model/CodeLineReader.h"

#include "model/LineCursors.h"

#include <algorithm>

namespace glyphor {

namespace {

// One way to read a line: what it says, and whether a comment ends it. The name still points
// into the line, so that readings tried and dropped copy nothing.
struct Reading {
    std::u16string_view name;
    OutputFormat format;
    CodeBytes bytes;
    bool commented;
    // Where the code lies: indentation before it, blanks and a comment after it are no part.
    std::size_t codeStart = 0;
    std::size_t codeEnd = 0;
};

// The byte a run of digits stands for in a base, or nothing when a digit does not belong to the
// base or the value exceeds 255. The value stops growing past 255, so no run is too long for it.
std::optional<int> byteValue(std::u16string_view digits, int base) {
    if (digits.empty())
        return {};
    int value = 0;
    for (const char16_t c : digits) {
        const int digit = digitValue(c);
        if (digit >= base)
            return {};
        value = std::min(value * base + digit, 256);
    }
    if (value > 255)
        return {};
    return value;
}

// What follows the closing quote of a line with code: ": i2cOut first : i2cOut second", then
// the end of the line or a comment. The name is filled in by the caller.
std::optional<Reading> withCodeTail(std::u16string_view line, std::size_t quote) {
    ForwardCursor cursor(line, quote + 1);
    // A number glued to "i2cOut" would make one word of the two in BASIC, so a blank must come
    // between them.
    const auto byteAfterColon = [&cursor]() -> std::optional<int> {
        cursor.skipBlanks();
        if (!cursor.take(u':'))
            return {};
        cursor.skipBlanks();
        if (!cursor.takeWord(u"i2cout") || !cursor.skipBlanks())
            return {};
        return byteValue(cursor.takeDecimalDigits(), 10);
    };
    const std::optional<int> first = byteAfterColon();
    if (!first)
        return {};
    const std::optional<int> second = byteAfterColon();
    if (!second)
        return {};
    const std::size_t codeEnd = cursor.position();
    cursor.skipBlanks();
    if (cursor.atEnd())
        return Reading{{}, OutputFormat::WithCode, {*first, *second}, false, 0, codeEnd};
    if (cursor.take(u'\''))
        return Reading{{}, OutputFormat::WithCode, {*first, *second}, true, 0, codeEnd};
    return {};
}

// "Case "name": i2cOut first : i2cOut second". The name runs from the opening quote to one of
// the quotes after it, and may hold quotes itself. What follows the closing quote holds no quote,
// so each try reads no further than the next quote and all tries together read the line once.
// Only the last quote can be followed by that tail and nothing else; of the tails that end in a
// comment, the first counts.
std::optional<Reading> readWithCode(std::u16string_view line) {
    ForwardCursor cursor(line, 0);
    cursor.skipBlanks();
    const std::size_t codeStart = cursor.position();
    if (!cursor.takeWord(u"case"))
        return {};
    cursor.skipBlanks();
    if (!cursor.take(u'"'))
        return {};
    const std::size_t nameStart = cursor.position();
    std::optional<Reading> commented;
    for (std::size_t quote = line.find(u'"', nameStart); quote != line.npos;
         quote = line.find(u'"', quote + 1)) {
        std::optional<Reading> reading = withCodeTail(line, quote);
        if (!reading)
            continue;
        reading->name = line.substr(nameStart, quote - nameStart);
        reading->codeStart = codeStart;
        if (!reading->commented)
            return reading;
        if (!commented)
            commented = reading;
    }
    return commented;
}

struct PairBytes {
    OutputFormat format;
    CodeBytes bytes;
};

// A pair of plain digits could be either base: the chosen one if both bytes fit in it, otherwise
// the other one. Decimal counts as chosen while the line with code is.
std::optional<PairBytes> pairBytes(std::u16string_view first, std::u16string_view second,
                                   OutputFormat chosen) {
    const bool hexChosen = chosen == OutputFormat::Hex;
    for (const OutputFormat format : {hexChosen ? OutputFormat::Hex : OutputFormat::Decimal,
                                      hexChosen ? OutputFormat::Decimal : OutputFormat::Hex}) {
        const int base = format == OutputFormat::Hex ? 16 : 10;
        const std::optional<int> a = byteValue(first, base);
        const std::optional<int> b = byteValue(second, base);
        if (a && b)
            return PairBytes{format, {*a, *b}};
    }
    return {};
}

// "name: first,second", or "first,second" without a name, ending at `end`: the end of the line
// or the apostrophe that starts a comment. Read backwards, so that the name is everything before
// the colon, whatever it holds; blanks at either end of it are kept, since a name may begin or
// end with blanks and must read back whole. Only blanks before a pair make no name.
std::optional<Reading> pairEndingAt(std::u16string_view line, std::size_t end,
                                    OutputFormat chosen) {
    BackwardCursor cursor(line, end);
    cursor.skipBlanks();
    const std::size_t codeEnd = cursor.position();
    const std::u16string_view second = cursor.takeHexDigits();
    cursor.skipBlanks();
    if (second.empty() || !cursor.take(u','))
        return {};
    cursor.skipBlanks();
    const std::u16string_view first = cursor.takeHexDigits();
    // Without a name, the blanks before the pair are its indentation.
    const std::size_t firstStart = cursor.position();
    cursor.skipBlanks();
    if (first.empty())
        return {};
    // A colon begins the code, even after an empty name: what stands before it is the name.
    const bool named = !cursor.atStart();
    std::u16string_view name;
    if (named) {
        if (!cursor.take(u':'))
            return {};
        name = line.substr(0, cursor.position());
    }
    const std::optional<PairBytes> bytes = pairBytes(first, second, chosen);
    if (!bytes)
        return {};
    return Reading{name,
                   bytes->format,
                   bytes->bytes,
                   end < line.size(),
                   named ? 0 : firstStart,
                   codeEnd};
}

// The pair before a comment holds no apostrophe, so each try at one reads back no further than
// the apostrophe before it and all tries together read the line once. The first comment counts.
std::optional<Reading> readPair(std::u16string_view line, OutputFormat chosen) {
    if (std::optional<Reading> whole = pairEndingAt(line, line.size(), chosen))
        return whole;
    for (std::size_t apostrophe = line.find(u'\''); apostrophe != line.npos;
         apostrophe = line.find(u'\'', apostrophe + 1)) {
        if (std::optional<Reading> reading = pairEndingAt(line, apostrophe, chosen))
            return reading;
    }
    return {};
}

// Calls `visit` with each line of the text, without its line break, until it returns false.
template <typename Visit> void forEachLine(std::u16string_view text, Visit visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
        if (!visit(text.substr(start, end - start)) || end == text.size())
            return;
        const bool crLf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
        start = end + (crLf ? 2 : 1);
    }
}

} // namespace

std::optional<CodeLineParts> readCodeLineParts(std::u16string_view line, OutputFormat chosen) {
    // Without comments the two forms exclude each other: a line with code ends in "i2cOut",
    // blanks and a number, a pair line in a comma and a number. A line that reads whole in one
    // form is that form, however the other reads it with a comment, for a name may hold what
    // looks like a comment and codeLine() writes none. Of two readings with comments, the one
    // with code counts: the line begins like one.
    const std::optional<Reading> withCode = readWithCode(line);
    const std::optional<Reading> pair = readPair(line, chosen);
    for (const bool commented : {false, true}) {
        for (const std::optional<Reading>* reading : {&withCode, &pair}) {
            if (*reading && (*reading)->commented == commented)
                return CodeLineParts{{std::u16string((*reading)->name), (*reading)->format,
                                      (*reading)->bytes},
                                     (*reading)->codeStart,
                                     (*reading)->codeEnd};
        }
    }
    return {};
}

std::optional<Character> readCodeLine(std::u16string_view line, OutputFormat chosen) {
    std::optional<CodeLineParts> parts = readCodeLineParts(line, chosen);
    if (!parts)
        return {};
    return std::move(parts->character);
}

std::u16string rewrittenCodeLine(std::u16string_view line, const CodeLineParts& parts,
                                 OutputFormat form) {
    // A pair's name is all that comes before its colon: indentation before a named pair would
    // become part of its name, so a named pair begins the line.
    const bool namedPair = form != OutputFormat::WithCode && !parts.character.name.empty();
    std::u16string rewritten(line.substr(0, namedPair ? 0 : parts.codeStart));
    rewritten += codeLine(parts.character.name, parts.character.segments, form);
    rewritten += line.substr(parts.codeEnd);
    return rewritten;
}

std::optional<Character> firstCodeLine(std::u16string_view text, OutputFormat chosen) {
    std::optional<Character> found;
    forEachLine(text, [&](std::u16string_view line) {
        found = readCodeLine(line, chosen);
        return !found;
    });
    return found;
}

ReadText readCodeLines(std::u16string_view text, OutputFormat chosen) {
    ReadText read;
    forEachLine(text, [&](std::u16string_view line) {
        if (std::optional<Character> code = readCodeLine(line, chosen))
            read.lines.push_back(std::move(*code));
        else
            ++read.skipped;
        return true;
    });
    return read;
}

std::vector<std::u16string> textLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    forEachLine(text, [&](std::u16string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

} // namespace glyphor
