/*
 * Reads one line of text as a character definition, in either of two shapes: `case "name": i2cOut
 * n : i2cOut m` (with code) or a pair `name: a, b` in hex or decimal, each optionally followed by
 * a comment starting with an apostrophe. Both shapes are tried on every line, and readParts picks
 * the result, preferring a reading that takes the whole line over one cut short by a comment. The
 * remaining functions build on `read`: they split text into lines, find the first code line, and
 * work out from the digits which base a line or a whole text must be in.
 */
#include "tests/reliability/ReferenceReader.h"

#include <array>

namespace reliability {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c) {
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The value of a run of digits in a base, or nothing when a digit does not belong to the base or
// the value passes 255.
std::optional<int> byteIn(QStringView digits, int base) {
    if (digits.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        // 99 marks a character that is no digit in any base; because 99 is at least any base, it
        // always fails the check below.
        int digit = 99;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit >= base)
            return std::nullopt;
        value = value * base + digit;
        // Checking after every digit keeps `value` small, so a long run of digits cannot overflow;
        // for example, "300" fails at its last digit.
        if (value > 255)
            return std::nullopt;
    }
    return value;
}

// One way a line reads, whether a comment ends that reading, and where its code stands.
struct Reading {
    ReadCharacter character;
    bool commented = false;
    CodeSpan span;
};

// Moves `at` past blanks.
void passBlanks(const QString& line, qsizetype& at) {
    while (at < line.size() && isBlank(line[at]))
        ++at;
}

// Whether `word` (lower-case ASCII) stands at `at` in any letter case; moves past it if so.
bool passWord(const QString& line, qsizetype& at, QLatin1StringView word) {
    if (line.size() - at < word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        char16_t c = line[at + i].unicode();
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != char16_t(word[i].unicode()))
            return false;
    }
    at += word.size();
    return true;
}

// ": i2cOut n" from `at` on, blanks allowed around the colon and at least one after the word.
std::optional<int> outputFrom(const QString& line, qsizetype& at) {
    passBlanks(line, at);
    if (at >= line.size() || line[at] != u':')
        return std::nullopt;
    ++at;
    passBlanks(line, at);
    if (!passWord(line, at, QLatin1StringView("i2cout")))
        return std::nullopt;
    const qsizetype wordEnd = at;
    passBlanks(line, at);
    // The word must be followed by at least one blank, so "i2cout5" is rejected while "i2cOut 5"
    // is accepted.
    if (at == wordEnd)
        return std::nullopt;
    const qsizetype digits = at;
    while (at < line.size() && isAsciiDigit(line[at]))
        ++at;
    return byteIn(QStringView(line).mid(digits, at - digits), 10);
}

// What follows a closing quote: the two outputs, then the end or a comment.
std::optional<Reading> codeTail(const QString& line, qsizetype quote, const QString& name) {
    qsizetype at = quote + 1;
    const std::optional<int> first = outputFrom(line, at);
    if (!first)
        return std::nullopt;
    const std::optional<int> second = outputFrom(line, at);
    if (!second)
        return std::nullopt;
    const qsizetype codeEnd = at;
    passBlanks(line, at);
    // Anything after the two outputs must be a comment's apostrophe; that case is marked as
    // commented, and its code span stops before the blanks and the comment.
    const bool ends = at == line.size();
    if (!ends && line[at] != u'\'')
        return std::nullopt;
    return Reading{{name, Format::WithCode, *first, *second}, !ends, {0, codeEnd}};
}

// Case "name": ... : the whole-line reading if there is one, else the first with a comment.
std::optional<Reading> readWithCode(const QString& line) {
    qsizetype at = 0;
    passBlanks(line, at);
    const qsizetype codeStart = at;
    if (!passWord(line, at, QLatin1StringView("case")))
        return std::nullopt;
    passBlanks(line, at);
    if (at >= line.size() || line[at] != u'"')
        return std::nullopt;
    const qsizetype nameStart = at + 1;
    std::optional<Reading> firstCommented;
    // Every later quote is tried as the closing one, so a name may itself contain quotes; the
    // first closing quote that gives a whole-line reading wins.
    for (qsizetype quote = nameStart; quote < line.size(); ++quote) {
        if (line[quote] != u'"')
            continue;
        std::optional<Reading> reading =
            codeTail(line, quote, line.mid(nameStart, quote - nameStart));
        if (!reading)
            continue;
        // codeTail starts the span at 0, so it is moved to where "case" begins, skipping any
        // leading blanks.
        reading->span.start = codeStart;
        if (!reading->commented)
            return reading;
        if (!firstCommented)
            firstCommented = reading;
    }
    return firstCommented;
}

// The pair that ends at `end` (the line's end or a comment's apostrophe), read from the back.
std::optional<Reading> pairBefore(const QString& line, qsizetype end, Format form) {
    // The line is read right to left: the second number, a comma, the first number, then an
    // optional colon with the name before it. For "A: 41, 1F" the numbers are "41" and "1F", and
    // the name is "A".
    qsizetype at = end;
    const auto backOverBlanks = [&] {
        while (at > 0 && isBlank(line[at - 1]))
            --at;
    };
    const auto backOverHex = [&] {
        const qsizetype stop = at;
        while (at > 0 && isHexDigit(line[at - 1]))
            --at;
        return QStringView(line).mid(at, stop - at);
    };
    backOverBlanks();
    const qsizetype codeEnd = at;
    const QStringView second = backOverHex();
    backOverBlanks();
    if (second.isEmpty() || at == 0 || line[at - 1] != u',')
        return std::nullopt;
    --at;
    backOverBlanks();
    const QStringView first = backOverHex();
    qsizetype codeStart = at;
    backOverBlanks();
    if (first.isEmpty())
        return std::nullopt;
    QString name;
    if (at > 0) {
        // With a name present, the code span starts at the line's start. The name is everything
        // before the colon, trailing blanks included.
        codeStart = 0; // all before the colon is the name
        if (line[at - 1] != u':')
            return std::nullopt;
        name = line.left(at - 1);
    }
    const int preferred = form == Format::Hex ? 16 : 10;
    // The other base is 26 minus the preferred one, which swaps 16 and 10. Hex is preferred: "41,
    // 1F" gives 65 and 31. Decimal is preferred: "1F" fails, so hex is used. "10, 20" is read in
    // whichever base is preferred.
    for (const int base : {preferred, 26 - preferred}) {
        const std::optional<int> a = byteIn(first, base);
        const std::optional<int> b = byteIn(second, base);
        if (a && b)
            return Reading{{name, base == 16 ? Format::Hex : Format::Decimal, *a, *b},
                           end < line.size(),
                           {codeStart, codeEnd}};
    }
    return std::nullopt;
}

std::optional<Reading> readPair(const QString& line, Format form) {
    if (std::optional<Reading> whole = pairBefore(line, line.size(), form))
        return whole;
    // If no pair ends at the line's end, each apostrophe from the left is tried as the start of a
    // comment, so the pair ends at the first apostrophe that gives a reading.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != u'\'')
            continue;
        if (std::optional<Reading> reading = pairBefore(line, i, form))
            return reading;
    }
    return std::nullopt;
}

} // namespace

std::optional<ReadCharacter> ReferenceReader::read(const QString& line, Format form) {
    if (const std::optional<std::pair<ReadCharacter, CodeSpan>> parts = readParts(line, form))
        return parts->first;
    return std::nullopt;
}

std::optional<std::pair<ReadCharacter, CodeSpan>> ReferenceReader::readParts(const QString& line,
                                                                            Format form) {
    // The code reading comes before the pair in each pass, and uncommented readings are tried
    // before commented ones. So a commented code line loses to a pair that takes the whole line.
    const std::array<std::optional<Reading>, 2> readings{readWithCode(line), readPair(line, form)};
    for (const bool commented : {false, true}) {
        for (const std::optional<Reading>& reading : readings) {
            if (reading && reading->commented == commented)
                return std::pair(reading->character, reading->span);
        }
    }
    return std::nullopt;
}

QStringList ReferenceReader::lines(const QString& text) {
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        result << text.mid(start, i - start);
        // A CR followed by LF counts as one break, while a lone CR or a lone LF is a break by
        // itself. Text ending in a break gives no empty last line.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        result << text.mid(start);
    return result;
}

std::optional<ReadCharacter> ReferenceReader::firstCodeLine(const QString& text, Format form) {
    for (const QString& line : lines(text)) {
        if (std::optional<ReadCharacter> read = ReferenceReader::read(line, form))
            return read;
    }
    return std::nullopt;
}

std::optional<Format> ReferenceReader::baseShown(const QString& line) {
    const std::optional<ReadCharacter> decimalFirst = read(line, Format::Decimal);
    // If the line reads as hex even with decimal preferred, its digits only work in hex, as with
    // "1F". If it reads as decimal with hex preferred, a value is too large in hex, as with "150".
    // Any other line shows neither base.
    if (decimalFirst && decimalFirst->format == Format::Hex)
        return Format::Hex;
    const std::optional<ReadCharacter> hexFirst = read(line, Format::Hex);
    if (hexFirst && hexFirst->format == Format::Decimal)
        return Format::Decimal;
    return std::nullopt;
}

Format ReferenceReader::readingForm(const QStringList& lines, Format chosenBase) {
    bool hex = false;
    bool decimal = false;
    for (const QString& line : lines) {
        const std::optional<Format> shown = baseShown(line);
        hex = hex || shown == Format::Hex;
        decimal = decimal || shown == Format::Decimal;
    }
    // Lines that show only one base decide the form. If no line shows a base, or lines show both,
    // the chosen base is used.
    if (hex != decimal)
        return hex ? Format::Hex : Format::Decimal;
    return chosenBase;
}

} // namespace reliability
