/*
 * Checks that readCodeLine() and the functions around it read back every line codeLine() writes,
 * and what a person might type by hand. Round trips cover every byte pair under a few tricky
 * names, thirty thousand random names built from pieces of a line's frame, and one name of a
 * million units. Table rows fix how hand-written lines, lines that are no code line, very long
 * lines, texts of many lines and rewritten lines are read. readFault() and roundTripFault() return
 * an empty QByteArray on success and a message otherwise, so each slot only tests for emptiness
 * and fails with that message.
 */
#include "model/CodeLine.h"
#include "model/CodeLineReader.h"
#include "tests/main/TestMain.h"
#include "tests/model/FormatNames.h"

#include <QTest>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace glyphor;
using glyphor::test::formats;
using glyphor::test::nameOf;
using namespace std::string_literals;

Q_DECLARE_METATYPE(glyphor::OutputFormat)
Q_DECLARE_METATYPE(std::u16string)
Q_DECLARE_METATYPE(std::optional<glyphor::Character>)
Q_DECLARE_METATYPE(std::vector<glyphor::Character>)

namespace {

using enum OutputFormat;

// Builds the expected reading of a row; none, the empty optional, stands for a line that reads as
// no code line.
std::optional<Character> code(std::u16string name, OutputFormat format, int first, int second) {
    return Character{std::move(name), format, {first, second}};
}

const std::optional<Character> none;

std::u16string repeated(std::u16string_view piece, int count) {
    std::u16string text;
    // Reserving the full size up front keeps building the million-unit texts to a single
    // allocation.
    text.reserve(piece.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        text.append(piece);
    return text;
}

// Text for a failure message: printable ASCII as it is, anything else as \uXXXX, and of a long
// text only its start.
QByteArray printable(std::u16string_view text) {
    // Only the first 80 units are shown; a longer text gets its length appended instead of the
    // rest.
    constexpr std::size_t shown = 80;
    QByteArray out = "\"";
    for (const char16_t c : text.substr(0, shown)) {
        if (c >= 0x20 && c < 0x7F)
            out += static_cast<char>(c);
        else
            out += "\\u" + QByteArray::number(c, 16).rightJustified(4, '0');
    }
    out += '"';
    if (text.size() > shown)
        out += "... (" + QByteArray::number(qsizetype(text.size())) + " characters)";
    return out;
}

QByteArray describe(const std::optional<Character>& read) {
    if (!read)
        return "no code line";
    return printable(read->name) + ' ' + nameOf(read->format) + ' ' +
           QByteArray::number(read->segments.first) + ',' + QByteArray::number(read->segments.second);
}

// Empty when the line reads as expected, otherwise what went wrong. Built only on failure, so
// that loops over many lines stay fast.
QByteArray readFault(std::u16string_view line, OutputFormat chosen,
                     const std::optional<Character>& expected) {
    const std::optional<Character> read = readCodeLine(line, chosen);
    // Two empty optionals compare equal, so a line expected to be no code line passes when nothing
    // is read.
    if (read == expected)
        return {};
    return printable(line) + " with " + nameOf(chosen) + " chosen reads as " + describe(read) +
           ", not as " + describe(expected);
}

// The line codeLine() writes reads back to what it was written from, with the format it was
// written in chosen and, for a line with code, with any format chosen.
QByteArray roundTripFault(std::u16string_view name, CodeBytes bytes, OutputFormat format) {
    const std::u16string line = codeLine(name, bytes, format);
    const std::optional<Character> expected = Character{std::u16string(name), format, bytes};
    for (const OutputFormat chosen : formats) {
        // A pair written in decimal or hex reads back as written only with that same form chosen:
        // "A: 10,20" written in decimal would read as hex bytes with hex chosen. A line with code
        // carries its form in its text and must read alike under all three choices.
        if (chosen != format && format != WithCode)
            continue;
        QByteArray fault = readFault(line, chosen, expected);
        if (!fault.isEmpty())
            return fault;
    }
    return {};
}

// Pieces that each look like a piece of a code line's frame, so that names built of them try
// every way a reader could mistake some of the name for the frame.
const std::vector<std::u16string>& hostilePieces() {
    // Built once on first use and shared by every generated name.
    static const std::vector<std::u16string> pieces{
        u"\"",
        u":",
        u",",
        u" ",
        u"\t",
        u"'",
        u": i2cOut ",
        u" : i2cOut ",
        u"Case \"",
        u"0",
        u"7",
        u"255",
        u"A",
        u"f",
        u": ",
        u"x",
        u"Q",
        u"\u00C4",
        u"\u20AC",
        u"\U0001F600",                       // a surrogate pair
        std::u16string(1, char16_t(0xD800)), // a lone high surrogate
        std::u16string(1, char16_t(0xDC00)), // a lone low surrogate
    };
    return pieces;
}

std::u16string hostileName(std::mt19937& random, std::size_t minimumLength) {
    const std::vector<std::u16string>& pieces = hostilePieces();
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::u16string name;
    // The name grows a whole piece at a time until it reaches minimumLength, so it may run past it
    // by part of one piece; a minimum of 0 gives the empty name.
    while (name.size() < minimumLength)
        name += pieces[pick(random)];
    return name;
}

} // namespace

// Reading code lines back: every line Glyphor writes, hand-written lines, what is no code line,
// and texts of many lines.
class TestCodeLineReader : public QObject {
    Q_OBJECT

private slots:
    void readsBackEveryBytePair_data();
    void readsBackEveryBytePair();
    void readsBackGeneratedNames();
    void readsBackMillionCharacterName();
    void handWritten_data();
    void handWritten();
    void notCodeLines_data();
    void notCodeLines();
    void longLinesReadInLinearTime_data();
    void longLinesReadInLinearTime();
    void firstCodeLine_data();
    void firstCodeLine();
    void codeLinesOfText_data();
    void codeLinesOfText();
    void rewrittenKeepsWhatIsNotCode_data();
    void rewrittenKeepsWhatIsNotCode();
};

void TestCodeLineReader::readsBackEveryBytePair_data() {
    QTest::addColumn<std::u16string>("name");
    QTest::newRow("no name") << u""s;
    QTest::newRow("letter") << u"A"s;
    QTest::newRow("one blank") << u" "s;
    QTest::newRow("blanks around") << u"\t a b  "s;
    // These names hold colons, commas, quotes and apostrophes that a reader could take for the
    // start of the bytes or of a comment; reading every pair back proves the written frame wins.
    QTest::newRow("looks like a pair with a comment") << u"it's: 1,2 '"s;
    QTest::newRow("looks like a line with code and a comment")
        << u"Case \"x\": i2cOut 1 : i2cOut 2 '"s;
    QTest::newRow("looks like a pair") << u"A: 12,34"s;
}

void TestCodeLineReader::readsBackEveryBytePair() {
    QFETCH(std::u16string, name);
    // 65,536 byte pairs, each in all three formats, for every row.
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            for (const OutputFormat format : formats) {
                const QByteArray fault = roundTripFault(name, {first, second}, format);
                if (!fault.isEmpty())
                    QFAIL(fault.constData());
            }
        }
    }
}

void TestCodeLineReader::readsBackGeneratedNames() {
    // A fixed seed makes each run try the same names, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    // Lengths go up to 40 units; the last piece may push a name a few units past that.
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (int i = 0; i < 30'000; ++i) {
        const std::u16string name = hostileName(random, length(random));
        for (const OutputFormat format : formats) {
            const QByteArray fault = roundTripFault(name, {byte(random), byte(random)}, format);
            if (!fault.isEmpty())
                QFAIL(fault.constData());
        }
    }
}

void TestCodeLineReader::readsBackMillionCharacterName() {
    std::mt19937 random(7);
    std::u16string name = hostileName(random, 1'000'000);
    // Cutting to exactly a million units may split the last piece, for example leaving half of the
    // surrogate pair at the end of the name.
    name.resize(1'000'000);
    for (const OutputFormat format : formats) {
        const QByteArray fault = roundTripFault(name, {171, 205}, format);
        QVERIFY2(fault.isEmpty(), fault.constData());
    }
}

void TestCodeLineReader::handWritten_data() {
    QTest::addColumn<std::u16string>("line");
    QTest::addColumn<OutputFormat>("chosen");
    QTest::addColumn<std::optional<Character>>("expected");

    // The keyword and the command match in any letter case and need no blanks. The bytes of a line
    // with code are decimal whatever is chosen, so the reading's format is WithCode.
    QTest::newRow("code, any letter case, no blanks")
        << u"cASE\"A\":I2COUT 119:i2cout 34"s << Hex << code(u"A", WithCode, 119, 34);
    QTest::newRow("code, blanks and tabs everywhere")
        << u" \t Case \t \"A\" \t: \t i2cOut \t 119\t : i2cOut\t34 \t"s << Decimal
        << code(u"A", WithCode, 119, 34);
    QTest::newRow("code, comment") << u"Case \"A\": i2cOut 119 : i2cOut 34 ' the letter A"s
                                   << WithCode << code(u"A", WithCode, 119, 34);
    QTest::newRow("code, comment right after the number")
        << u"Case \"A\": i2cOut 1 : i2cOut 2'x"s << WithCode << code(u"A", WithCode, 1, 2);
    // Leading zeros are allowed, and "0000255" is 255 even with hex chosen.
    QTest::newRow("code, leading zeros")
        << u"Case \"A\": i2cOut 0000255 : i2cOut 007"s << Hex << code(u"A", WithCode, 255, 7);
    QTest::newRow("code, empty name")
        << u"Case \"\": i2cOut 0 : i2cOut 0"s << WithCode << code(u"", WithCode, 0, 0);

    QTest::newRow("digits, decimal chosen")
        << u"A: 77,22"s << Decimal << code(u"A", Decimal, 77, 22);
    // With hex chosen, the same digits read as 0x77 = 119 and 0x22 = 34.
    QTest::newRow("digits, hex chosen") << u"A: 77,22"s << Hex << code(u"A", Hex, 119, 34);
    QTest::newRow("digits, code chosen means decimal")
        << u"A: 77,22"s << WithCode << code(u"A", Decimal, 77, 22);
    QTest::newRow("hex letters whatever is chosen")
        << u"A: ff,0A"s << Decimal << code(u"A", Hex, 255, 10);
    // "b" can only be hex, so "10" is read in hex too: 0x10 = 16 and 0xB = 11.
    QTest::newRow("hex letter in one byte makes both hex")
        << u"10,b"s << WithCode << code(u"", Hex, 16, 11);
    // Read as hex, "255" would be 0x255 = 597, too big for a byte, so the pair falls back to
    // decimal although hex is chosen.
    QTest::newRow("too big for hex, so decimal") << u"255,1"s << Hex << code(u"", Decimal, 255, 1);
    // The zeros are dropped and the digits read in hex: 0x12 = 18 and 0x34 = 52.
    QTest::newRow("leading zeros in a pair") << u"000012,0034"s << Hex << code(u"", Hex, 18, 52);
    // Blanks before the colon belong to the name; blanks after it, around the comma and at the end
    // do not.
    QTest::newRow("blanks and tabs around the separators")
        << u"A \t:\t 1 \t, \t2 \t"s << Decimal << code(u"A \t", Decimal, 1, 2);
    // With no colon, leading blanks are indentation and the name is empty.
    QTest::newRow("indented pair without a name")
        << u" \t 12 , 34"s << Decimal << code(u"", Decimal, 12, 34);
    QTest::newRow("an indented name keeps its blanks")
        << u"  A : 1,2"s << Decimal << code(u"  A ", Decimal, 1, 2);
    QTest::newRow("a colon alone is an empty name")
        << u": 1,2"s << Decimal << code(u"", Decimal, 1, 2);
    QTest::newRow("the last colon ends the name")
        << u"a: b: 1,2"s << Decimal << code(u"a: b", Decimal, 1, 2);
    QTest::newRow("pair, comment")
        << u"A: 1,2 ' one and two"s << Decimal << code(u"A", Decimal, 1, 2);
    // With "A" as the name, the rest would be a comment. Ending the name at the last colon leaves
    // nothing after 3,4, and that reading without a comment is taken.
    QTest::newRow("pair, a comment that ends like a pair belongs to the name")
        << u"A: 1,2 ' B: 3,4"s << Decimal << code(u"A: 1,2 ' B", Decimal, 3, 4);
    // The trailing apostrophe gives both readings a comment, so the tie goes to the reading whose
    // comment starts earliest.
    QTest::newRow("pair, the first apostrophe starts the comment")
        << u"A: 1,2 ' B: 3,4 '"s << Decimal << code(u"A", Decimal, 1, 2);
    QTest::newRow("pair, apostrophe in the name and a comment")
        << u"it's: 1,2 'x"s << Decimal << code(u"it's", Decimal, 1, 2);

    // A reading without a comment wins over one with, whichever form each is.
    QTest::newRow("pair named like a line with code and a comment")
        << u"Case \"x\": i2cOut 1 : i2cOut 2 ': 5,6"s << Decimal
        << code(u"Case \"x\": i2cOut 1 : i2cOut 2 '", Decimal, 5, 6);
    // Only the reading as a line with code has no comment here, so it is taken over the decimal
    // pair even with decimal chosen.
    QTest::newRow("code named like a pair with a comment")
        << u"Case \"a: 1,2 '\": i2cOut 3 : i2cOut 4"s << Decimal
        << code(u"a: 1,2 '", WithCode, 3, 4);
    // Closing the name at the last quote leaves nothing after the 4, so the name takes in the
    // whole first frame.
    QTest::newRow("the last quote ends the name when nothing follows the second byte")
        << u"Case \"a\": i2cOut 1 : i2cOut 2 ' \"b\": i2cOut 3 : i2cOut 4"s << WithCode
        << code(u"a\": i2cOut 1 : i2cOut 2 ' \"b", WithCode, 3, 4);
    // With the trailing apostrophe every cut ends in a comment, so the earliest quote that can
    // close the name is taken, giving "a" with bytes 1 and 2.
    QTest::newRow("otherwise the first quote whose tail ends in a comment")
        << u"Case \"a\": i2cOut 1 : i2cOut 2 ' \"b\": i2cOut 3 : i2cOut 4 '"s << WithCode
        << code(u"a", WithCode, 1, 2);
    // Here both forms need a comment, and the line with code is preferred even with decimal
    // chosen.
    QTest::newRow("both forms with a comment: the line with code")
        << u"Case \"a: 1,2 ' x\": i2cOut 3 : i2cOut 4 ' y"s << Decimal
        << code(u"a: 1,2 ' x", WithCode, 3, 4);
}

void TestCodeLineReader::handWritten() {
    QFETCH(std::u16string, line);
    QFETCH(OutputFormat, chosen);
    QFETCH(std::optional<Character>, expected);
    const QByteArray fault = readFault(line, chosen, expected);
    QVERIFY2(fault.isEmpty(), fault.constData());
}

void TestCodeLineReader::notCodeLines_data() {
    QTest::addColumn<std::u16string>("line");
    QTest::newRow("empty") << u""s;
    QTest::newRow("blanks") << u" \t "s;
    QTest::newRow("text") << u"hello"s;
    QTest::newRow("comment only") << u"' 1,2"s;
    // Code bytes must be decimal numbers from 0 to 255, each set off from i2cOut by a blank.
    // Nothing but a comment may follow the second byte.
    QTest::newRow("code, byte above 255") << u"Case \"A\": i2cOut 256 : i2cOut 0"s;
    QTest::newRow("code, hex byte") << u"Case \"A\": i2cOut 1A : i2cOut 2"s;
    QTest::newRow("code, negative byte") << u"Case \"A\": i2cOut -1 : i2cOut 2"s;
    QTest::newRow("code, number glued to i2cOut") << u"Case \"A\": i2cOut1 : i2cOut 2"s;
    QTest::newRow("code, second byte missing") << u"Case \"A\": i2cOut 1 : i2cOut"s;
    QTest::newRow("code, second command missing") << u"Case \"A\": i2cOut 1"s;
    QTest::newRow("code, colon missing") << u"Case \"A\" i2cOut 1 : i2cOut 2"s;
    QTest::newRow("code, opening quote missing") << u"Case A\": i2cOut 1 : i2cOut 2"s;
    QTest::newRow("code, closing quote missing") << u"Case \"A: i2cOut 1 : i2cOut 2"s;
    QTest::newRow("code, other keyword") << u"Cases \"A\": i2cOut 1 : i2cOut 2"s;
    QTest::newRow("code, text after the bytes") << u"Case \"A\": i2cOut 1 : i2cOut 2 x"s;
    QTest::newRow("code, third command") << u"Case \"A\": i2cOut 1 : i2cOut 2 : i2cOut 3"s;
    // A pair needs exactly two bytes, each at most 255 in decimal or FF in hex; "1FF" would be
    // 511.
    QTest::newRow("pair, decimal byte above 255") << u"A: 256,1"s;
    QTest::newRow("pair, hex byte above FF") << u"A: 1,1FF"s;
    QTest::newRow("pair, one byte") << u"A: 1"s;
    QTest::newRow("pair, first byte missing") << u"A: ,2"s;
    QTest::newRow("pair, second byte missing") << u"A: 1,"s;
    QTest::newRow("pair, three bytes") << u"A: 1,2,3"s;
    QTest::newRow("pair, text after the bytes") << u"A: 1,2 x"s;
    QTest::newRow("pair, colon missing") << u"A 1,2"s;
    QTest::newRow("pair, name glued to the byte") << u"x1,2"s;
    QTest::newRow("pair, not a hex digit") << u"A: G,1"s;
    QTest::newRow("pair, decimal point") << u"A: 1.5,2"s;
    QTest::newRow("pair, semicolon") << u"A: 1;2"s;
    // Only space and tab count as blanks, and only ASCII digits and hex letters count as digits.
    QTest::newRow("pair, no-break space is no blank") << u"A:\u00A01,2"s;
    QTest::newRow("pair, full-width digits") << u"A: \uFF11,\uFF12"s;
    QTest::newRow("pair, hex prefix") << u"A: 0x1,2"s;
}

void TestCodeLineReader::notCodeLines() {
    QFETCH(std::u16string, line);
    // Each of these lines must be rejected under all three choices.
    for (const OutputFormat chosen : formats) {
        const QByteArray fault = readFault(line, chosen, none);
        QVERIFY2(fault.isEmpty(), fault.constData());
    }
}

// Each line is a million characters long and built to make a reader that tries every way to cut
// it go over the line again and again: read in linear time, each takes milliseconds; a reader in
// quadratic time would take hours, far past the test's timeout.
void TestCodeLineReader::longLinesReadInLinearTime_data() {
    QTest::addColumn<std::u16string>("line");
    QTest::addColumn<std::optional<Character>>("expected");
    constexpr int million = 1'000'000;
    const std::u16string tailWithComment = u"\": i2cOut 1 : i2cOut 2 '"s;
    // The tail is 24 units long, so 41,666 copies fill just under a million units.
    const int tails = million / static_cast<int>(tailWithComment.size());

    // Any quote could close the name, but none has the rest of the frame after it, so the line is
    // no code line.
    QTest::newRow("quotes") << u"Case \""s + repeated(u"\"", million) << none;
    // The opening quote is the one after Case and the last quote closes the name, so the name
    // holds one quote fewer than were repeated.
    QTest::newRow("quotes, then the end of a line with code")
        << u"Case \""s + repeated(u"\"", million) + u": i2cOut 1 : i2cOut 2"
        << code(repeated(u"\"", million - 1), WithCode, 1, 2);
    // Each quote is followed by 999 blanks, so a reader that skipped the blanks afresh after every
    // quote would walk them about a thousand times.
    QTest::newRow("quotes, each before a run of blanks")
        << u"Case \""s + repeated(u"\"" + repeated(u" ", 999), 1000) << none;
    // The quote that closes the name at once already has a tail ending in a comment, so the name
    // is empty and the bytes come from the first tail.
    QTest::newRow("tails with comments")
        << u"Case \""s + repeated(tailWithComment, tails) << code(u"", WithCode, 1, 2);
    // The final tail has no comment, so its quote closes the name and every earlier tail becomes
    // part of the name.
    QTest::newRow("tails with comments, then one without")
        << u"Case \""s + repeated(tailWithComment, tails) + u"\": i2cOut 3 : i2cOut 4"
        << code(repeated(tailWithComment, tails), WithCode, 3, 4);
    QTest::newRow("apostrophes, each after a run of blanks")
        << repeated(repeated(u" ", 999) + u"'", 1000) << none;
    // The line has no colon and every pair is followed by an apostrophe and more text, so no cut
    // leaves a valid line.
    QTest::newRow("pairs before apostrophes, none after a colon")
        << u"x"s + repeated(u" 1,2 '", million / 6) << none;
    // A million nines is far above 255 in either base, and without a colon there is no other place
    // to cut.
    QTest::newRow("a long digit run") << repeated(u"9", million) + u",1" << none;
    // However many leading zeros there are, the first byte is still 7; with decimal chosen and no
    // hex letter, the pair is decimal.
    QTest::newRow("a long run of zeros")
        << repeated(u"0", million) + u"7,1" << code(u"", Decimal, 7, 1);
    QTest::newRow("long runs of blanks")
        << u"A:"s + repeated(u" ", million / 2) + u"1," + repeated(u"\t", million / 2) + u"2"
        << code(u"A", Decimal, 1, 2);
    // The last colon ends the name, so the name is the first 999,999 colons.
    QTest::newRow("colons") << repeated(u":", million) + u" 1,2"
                            << code(repeated(u":", million - 1), Decimal, 1, 2);
    QTest::newRow("commas") << repeated(u",", million) << none;
}

void TestCodeLineReader::longLinesReadInLinearTime() {
    QFETCH(std::u16string, line);
    QFETCH(std::optional<Character>, expected);
    // Decimal is the only choice tried here, because these rows check the reading time as well as
    // the result.
    const QByteArray fault = readFault(line, Decimal, expected);
    QVERIFY2(fault.isEmpty(), fault.constData());
}

void TestCodeLineReader::firstCodeLine_data() {
    QTest::addColumn<std::u16string>("text");
    QTest::addColumn<std::optional<Character>>("expected");
    QTest::newRow("empty") << u""s << none;
    QTest::newRow("one line") << u"A: 1,2"s << code(u"A", Decimal, 1, 2);
    // Lines are split at CR LF, CR and LF, and the first line that reads is returned; earlier
    // lines that do not read are passed over.
    QTest::newRow("after other lines, CR LF")
        << u"Glyphor\r\n\r\nA: 1,2\r\nB: 3,4"s << code(u"A", Decimal, 1, 2);
    QTest::newRow("after other lines, CR") << u"x\r\rA: 1,2\rB: 3,4"s << code(u"A", Decimal, 1, 2);
    QTest::newRow("after other lines, LF")
        << u"x\nCase \"K\": i2cOut 144 : i2cOut 66\n"s << code(u"K", WithCode, 144, 66);
    // The line break cuts the pair in two, and neither half reads on its own.
    QTest::newRow("a line break splits a line") << u"A: 1\n,2"s << none;
    QTest::newRow("no code line") << u"x\ny\r\nz"s << none;
}

void TestCodeLineReader::firstCodeLine() {
    QFETCH(std::u16string, text);
    QFETCH(std::optional<Character>, expected);
    const std::optional<Character> read = glyphor::firstCodeLine(text, Decimal);
    QVERIFY2(read == expected, describe(read).constData());
}

void TestCodeLineReader::codeLinesOfText_data() {
    QTest::addColumn<std::u16string>("text");
    QTest::addColumn<OutputFormat>("chosen");
    QTest::addColumn<std::vector<Character>>("lines");
    QTest::addColumn<int>("skipped");
    // skipped counts every line that is no code line, empty lines too. A final line break ends the
    // last line without starting an empty one, while LF followed by CR ends two lines.
    QTest::newRow("empty") << u""s << Decimal << std::vector<Character>{} << 0;
    QTest::newRow("one empty line") << u"\n"s << Decimal << std::vector<Character>{} << 1;
    QTest::newRow("CR, CR LF and LF end empty lines")
        << u"\r\r\n\n"s << Decimal << std::vector<Character>{} << 3;
    QTest::newRow("LF CR ends two lines") << u"\n\r"s << Decimal << std::vector<Character>{} << 2;
    QTest::newRow("no line break at the end")
        << u"A: 1,2"s << Decimal << std::vector<Character>{*code(u"A", Decimal, 1, 2)} << 0;
    // "foo" and the empty line are skipped. With hex chosen the digit-only pairs read as hex,
    // where 1,2 and 3,4 keep their values, and the line with code reads as WithCode.
    QTest::newRow("mixed line ends and lines")
        << u"A: 1,2\r\nfoo\rB: 3,4\n\nCase \"C\": i2cOut 5 : i2cOut 6\r\n"s << Hex
        << std::vector<Character>{*code(u"A", Hex, 1, 2), *code(u"B", Hex, 3, 4),
                                 *code(u"C", WithCode, 5, 6)}
        << 2;
    QTest::newRow("a million line breaks")
        << repeated(u"\r\n", 1'000'000) << Decimal << std::vector<Character>{} << 1'000'000;
    QTest::newRow("a quarter million code lines")
        << repeated(u"FF,0\n", 250'000) << Hex
        << std::vector<Character>(250'000, *code(u"", Hex, 255, 0)) << 0;
}

void TestCodeLineReader::codeLinesOfText() {
    QFETCH(std::u16string, text);
    QFETCH(OutputFormat, chosen);
    QFETCH(std::vector<Character>, lines);
    QFETCH(int, skipped);
    const ReadText read = readCodeLines(text, chosen);
    // Comparing the sizes first keeps std::mismatch's three-iterator form from reading past the
    // end of lines.
    QCOMPARE(read.lines.size(), lines.size());
    const auto [got, wanted] = std::mismatch(read.lines.begin(), read.lines.end(), lines.begin());
    if (got != read.lines.end())
        QFAIL((describe(*got) + " instead of " + describe(*wanted)).constData());
    QCOMPARE(read.skipped, skipped);
}

void TestCodeLineReader::rewrittenKeepsWhatIsNotCode_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("withCode");

    // 119 and 34 become 77 and 22 in hex.
    QTest::newRow("pair") << "A: 119,34" << "A: 77,22" << "Case \"A\": i2cOut 119 : i2cOut 34";
    // A tab before a line with code is indentation and is kept when the line is written with code
    // again. In the pair it is dropped, since blanks before a pair's name belong to the name and
    // would change it.
    QTest::newRow("indented line with code")
        << "\tcase \"x\" : I2COUT 1 : i2cout 2" << "x: 1,2" << "\tCase \"x\": i2cOut 1 : i2cOut 2";
    // 16 becomes 10 in hex, and the blanks and the comment after the bytes stay as they were.
    QTest::newRow("trailing comment") << "Case \"'\": i2cOut 16 : i2cOut 0  ' Strich"
                                      << "': 10,0  ' Strich" << "Case \"'\": i2cOut 16 : i2cOut 0  ' Strich";
    // The name " b " keeps its blanks, 99 and 200 become 63 and C8, and the comment stays right
    // after the bytes.
    QTest::newRow("name with blanks") << " b : 99,200'x" << " b : 63,C8'x"
                                      << "Case \" b \": i2cOut 99 : i2cOut 200'x";
    // The indentation stays, but the blanks around the comma are part of the code and are written
    // anew; 10 and 20 become A and 14.
    QTest::newRow("indented pair without a name") << "  10 , 20" << "  A,14"
                                                 << "  Case \"\": i2cOut 10 : i2cOut 20";
    // A pair with an empty name is written without the colon, and the comment stays.
    QTest::newRow("an empty name before its colon")
        << ": 10,20 ' x" << "A,14 ' x" << "Case \"\": i2cOut 10 : i2cOut 20 ' x";
}

// Only the code of a line is written anew: its indentation, the blanks after it and a comment
// stay as they were, and what it says stays the same.
void TestCodeLineReader::rewrittenKeepsWhatIsNotCode() {
    QFETCH(QString, line);
    QFETCH(QString, hex);
    QFETCH(QString, withCode);
    const std::u16string text = line.toStdU16String();
    const std::optional<CodeLineParts> parts = readCodeLineParts(text, OutputFormat::Decimal);
    QVERIFY(parts);
    // The parts carry the same reading that readCodeLine() gives for the whole line.
    QCOMPARE(readCodeLine(text, OutputFormat::Decimal), std::optional(parts->character));
    for (const auto& [form, expected] : {std::pair{OutputFormat::Hex, hex},
                                         std::pair{OutputFormat::WithCode, withCode}}) {
        const std::u16string rewritten = rewrittenCodeLine(text, *parts, form);
        QCOMPARE(QString::fromStdU16String(rewritten), expected);
        // Read back with its new form chosen, the rewritten line must give the same name and bytes
        // as before.
        const std::optional<Character> again = readCodeLine(rewritten, form);
        QVERIFY(again);
        QCOMPARE(again->segments, parts->character.segments);
        QCOMPARE(again->name, parts->character.name);
    }
}

GLYPHOR_TEST_APPLESS_MAIN(TestCodeLineReader)
#include "tst_codelinereader.moc"
