// The ready character set: every printable ASCII character designed once, each readable by its
// code line, the digits, capitals and lower-case letters told apart; and the names a set still
// lacks, for completing it and for proposing the next character to gather.

#include "model/CodeLine.h"
#include "model/CodeLineReader.h"
#include "model/MissingNames.h"
#include "model/ReadySet.h"
#include "model/SegmentMirror.h"
#include "tests/main/TestMain.h"
#include "tests/model/CodeBytesText.h"
#include "tests/model/FormatNames.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <string>

using namespace glyphor;
using glyphor::test::formats;
using glyphor::test::nameOf;

Q_DECLARE_METATYPE(glyphor::OutputFormat)

namespace {

using enum OutputFormat;

constexpr char16_t blank = u' ';
constexpr char16_t tilde = u'~';

// A character as a failure message or a row name shows it.
QByteArray shown(char16_t code) {
    if (code == blank)
        return "blank";
    return QByteArray("\"") + static_cast<char>(code) + '"';
}

// The ready character of a code, or null when the set has none.
const ReadyCharacter* readyFor(char16_t code) {
    const auto set = readySet();
    const auto found =
        std::ranges::find_if(set, [code](const ReadyCharacter& c) { return c.code == code; });
    return found == set.end() ? nullptr : &*found;
}

CodeBytes bytesOf(const QList<int>& segments) {
    int bits = 0;
    for (const int segment : segments)
        bits |= 1 << segment;
    return {bits & 0xFF, bits >> 8};
}

// How many segments one lights and the other does not.
int segmentsApart(CodeBytes a, CodeBytes b) {
    return std::popcount(unsigned(a.first ^ b.first)) +
           std::popcount(unsigned(a.second ^ b.second));
}

bool isDigitOrLetter(char16_t code) {
    return (code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'Z') ||
           (code >= u'a' && code <= u'z');
}

// How often a pair of characters is on the list of those drawn alike, in either order.
qsizetype timesListedAlike(char16_t a, char16_t b) {
    return std::ranges::count_if(alikeDigitsAndLetters, [a, b](const AlikePair& pair) {
        return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
    });
}

QString pairShown(char16_t a, char16_t b) {
    return QString::fromLatin1(shown(a) + " and " + shown(b));
}

// Every printable ASCII character in order, as a name list's text.
QString printableAscii() {
    QString text;
    for (char16_t code = blank; code <= tilde; ++code)
        text += QChar(code);
    return text;
}

const QString gatheringOrder =
    QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

QStringList namesOf(const QString& characters) {
    QStringList names;
    for (const QChar c : characters)
        names << QString(c);
    return names;
}

// A set that has lines of exactly these names, and remembers every name it was asked for.
class NameSet {
public:
    explicit NameSet(QStringList names) : names_(std::move(names)) {}

    HasLineNamed asker() {
        return [this](std::u16string_view name) {
            const QString asked = QString::fromStdU16String(std::u16string(name));
            asked_ << asked;
            return names_.contains(asked);
        };
    }
    const QStringList& asked() const { return asked_; }

private:
    QStringList names_;
    QStringList asked_;
};

} // namespace

class TestReadySet : public QObject {
    Q_OBJECT

private slots:
    void coversPrintableAsciiInOrder();
    void designedShapes_data();
    void designedShapes();
    void mirrorImages_data();
    void mirrorImages();
    void readsBackInEveryForm_data();
    void readsBackInEveryForm();
    void digitsAndLettersTellApart();
    void noTwoCharactersAlike();
    void alikeListIsShortAndOfDigitsAndLetters();
    void missingCharacters_data();
    void missingCharacters();
    void proposedNextName_data();
    void proposedNextName();
};

// 95 characters from the blank to the tilde, each once and in order; only the blank is empty,
// and every code byte is a byte.
void TestReadySet::coversPrintableAsciiInOrder() {
    const auto set = readySet();
    QCOMPARE(set.size(), std::size_t(95));
    QStringList faults;
    for (std::size_t i = 0; i < set.size(); ++i) {
        const ReadyCharacter& ready = set[i];
        const char16_t expected = static_cast<char16_t>(blank + i);
        if (ready.code != expected)
            faults << QStringLiteral("entry %1 is U+%2, not %3")
                          .arg(i)
                          .arg(int(ready.code), 4, 16, QLatin1Char('0'))
                          .arg(QString::fromLatin1(shown(expected)));
        const bool empty = ready.segments == CodeBytes{};
        if (empty != (ready.code == blank))
            faults << QString::fromLatin1(shown(ready.code)) +
                          (empty ? QStringLiteral(" lights nothing")
                                 : QStringLiteral(" lights something"));
        const auto isByte = [](int value) {
            return value >= 0 && value <= 0xFF;
        };
        if (!isByte(ready.segments.first) || !isByte(ready.segments.second))
            faults << QString::fromLatin1(shown(ready.code)) + QStringLiteral(" is no byte pair");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Shapes written out segment by segment from the figure's numbering, so that a word of the
// design bound to the wrong segment shows. Together the rows use every word the design has.
void TestReadySet::designedShapes_data() {
    QTest::addColumn<char16_t>("code");
    QTest::addColumn<QList<int>>("segments");
    QTest::newRow("A: top, outer sides, middle") << u'A' << QList<int>{3, 15, 4, 7, 8, 11, 5, 10};
    QTest::newRow("H: outer sides, middle") << u'H' << QList<int>{4, 5, 7, 8, 10, 11};
    QTest::newRow("I: top, centre strokes, bottom") << u'I' << QList<int>{0, 2, 3, 12, 13, 15};
    QTest::newRow("K: left sides, upper-right and lower-right diagonals")
        << u'K' << QList<int>{7, 4, 9, 14};
    QTest::newRow("N: outer sides, upper-left and lower-right diagonals")
        << u'N' << QList<int>{7, 4, 11, 8, 1, 14};
    QTest::newRow("0: the outer frame alone") << u'0' << QList<int>{3, 15, 7, 4, 11, 8, 0, 12};
    QTest::newRow("6: top, left sides, upper-right diagonal, middle, lower right, bottom")
        << u'6' << QList<int>{3, 15, 7, 4, 9, 5, 10, 8, 0, 12};
    QTest::newRow("Y: upper diagonals, lower centre") << u'Y' << QList<int>{1, 9, 2};
    QTest::newRow("9: top, upper sides, middle, lower-left diagonal, bottom")
        << u'9' << QList<int>{3, 15, 7, 11, 5, 10, 6, 0, 12};
    QTest::newRow("e: left half of the top bar, left sides, upper centre, left middle, bottom")
        << u'e' << QList<int>{3, 7, 4, 13, 5, 0, 12};
    QTest::newRow("s: right halves of the bars, upper centre, lower right")
        << u's' << QList<int>{15, 13, 10, 8, 12};
    QTest::newRow("v: the upper diagonals") << u'v' << QList<int>{1, 9};
    QTest::newRow("V: upper sides, upper diagonals, lower centre")
        << u'V' << QList<int>{7, 11, 1, 9, 2};
    QTest::newRow("k: centre strokes, upper-right and lower-right diagonals")
        << u'k' << QList<int>{13, 2, 9, 14};
    QTest::newRow("~: upper left, upper diagonals") << u'~' << QList<int>{7, 1, 9};
    QTest::newRow("[: left halves of the bars, left sides") << u'[' << QList<int>{3, 7, 4, 0};
    QTest::newRow("]: right halves of the bars, right sides") << u']' << QList<int>{15, 11, 8, 12};
    QTest::newRow("?: top, upper right, right half of the middle, lower centre")
        << u'?' << QList<int>{3, 15, 11, 10, 2};
    QTest::newRow(":: the centre strokes") << u':' << QList<int>{13, 2};
    QTest::newRow("|: the left sides") << u'|' << QList<int>{7, 4};
    QTest::newRow("r: lower left, left half of the middle") << u'r' << QList<int>{4, 5};
    QTest::newRow("': upper centre stroke") << u'\'' << QList<int>{13};
    QTest::newRow(">: upper-left and lower-left diagonals") << u'>' << QList<int>{1, 6};
}

void TestReadySet::designedShapes() {
    QFETCH(char16_t, code);
    QFETCH(QList<int>, segments);
    const ReadyCharacter* ready = readyFor(code);
    QVERIFY(ready);
    QCOMPARE(ready->segments, bytesOf(segments));
}

// Characters drawn as each other's mirror images: a design that puts a stroke on the wrong side
// breaks the pair.
void TestReadySet::mirrorImages_data() {
    QTest::addColumn<bool>("leftRight");
    QTest::addColumn<char16_t>("first");
    QTest::addColumn<char16_t>("second");
    for (const auto& [first, second] :
         {std::pair{u'(', u')'}, std::pair{u'[', u']'}, std::pair{u'{', u'}'},
          std::pair{u'<', u'>'}, std::pair{u'/', u'\\'}, std::pair{u'b', u'd'},
          std::pair{u'p', u'q'}})
        QTest::addRow("%c and %c, left to right", char(first), char(second))
            << true << first << second;
    QTest::newRow("M and W, top to bottom") << false << u'M' << u'W';
    QTest::newRow("K is its own image, top to bottom") << false << u'K' << u'K';
}

void TestReadySet::mirrorImages() {
    QFETCH(bool, leftRight);
    QFETCH(char16_t, first);
    QFETCH(char16_t, second);
    const ReadyCharacter* a = readyFor(first);
    const ReadyCharacter* b = readyFor(second);
    QVERIFY(a && b);
    QCOMPARE(leftRight ? mirroredLeftRight(a->segments) : mirroredTopBottom(a->segments),
             b->segments);
}

void TestReadySet::readsBackInEveryForm_data() {
    QTest::addColumn<char16_t>("code");
    QTest::addColumn<OutputFormat>("form");
    for (const ReadyCharacter& ready : readySet()) {
        for (const OutputFormat form : formats)
            QTest::addRow("%s, %s", shown(ready.code).constData(), nameOf(form))
                << ready.code << form;
    }
}

// Each ready character's code line, in each form, reads back in that form to its own name, the
// form and exactly its segments: the blank, the quote, the colon and the comma among them.
void TestReadySet::readsBackInEveryForm() {
    QFETCH(char16_t, code);
    QFETCH(OutputFormat, form);
    const ReadyCharacter* ready = readyFor(code);
    QVERIFY(ready);
    const std::u16string name(1, code);
    const std::u16string line = codeLine(name, ready->segments, form);
    const std::optional<Character> read = readCodeLine(line, form);
    QVERIFY2(read, qPrintable(QString::fromStdU16String(line)));
    QCOMPARE(QString::fromStdU16String(read->name), QString::fromStdU16String(name));
    QCOMPARE(read->format, form);
    QCOMPARE(read->segments, ready->segments);
}

// Any two of the 62 digits and letters differ in at least two segments, but for the pairs listed
// as drawn alike; a listed pair that has come to differ in two or more fails too, so that the
// list says only what is so.
void TestReadySet::digitsAndLettersTellApart() {
    QStringList faults;
    const auto set = readySet();
    int digitsAndLetters = 0;
    for (auto a = set.begin(); a != set.end(); ++a) {
        if (!isDigitOrLetter(a->code))
            continue;
        ++digitsAndLetters;
        for (auto b = std::next(a); b != set.end(); ++b) {
            if (!isDigitOrLetter(b->code))
                continue;
            const int apart = segmentsApart(a->segments, b->segments);
            const bool listed = timesListedAlike(a->code, b->code) > 0;
            if (listed != (apart < 2))
                faults << QStringLiteral("%1 are %2 segment(s) apart%3")
                              .arg(pairShown(a->code, b->code))
                              .arg(apart)
                              .arg(listed ? QStringLiteral(", but listed as alike") : QString());
        }
    }
    QCOMPARE(digitsAndLetters, 62);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// No two of the 95 characters light the same segments, but for listed pairs.
void TestReadySet::noTwoCharactersAlike() {
    QStringList faults;
    const auto set = readySet();
    for (auto a = set.begin(); a != set.end(); ++a) {
        for (auto b = std::next(a); b != set.end(); ++b) {
            if (a->segments == b->segments && timesListedAlike(a->code, b->code) == 0)
                faults << pairShown(a->code, b->code);
        }
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("drawn alike: ") + faults.join(QStringLiteral("; "))));
}

// The list of pairs drawn alike holds at most ten, each of two different digits or letters and
// listed once.
void TestReadySet::alikeListIsShortAndOfDigitsAndLetters() {
    QVERIFY(alikeDigitsAndLetters.size() <= 10);
    QStringList faults;
    for (const AlikePair& pair : alikeDigitsAndLetters) {
        if (!isDigitOrLetter(pair.first) || !isDigitOrLetter(pair.second) ||
            pair.first == pair.second)
            faults << pairShown(pair.first, pair.second) +
                          QStringLiteral(" are not two digits or letters");
        if (timesListedAlike(pair.first, pair.second) != 1)
            faults << pairShown(pair.first, pair.second) + QStringLiteral(" are listed twice");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestReadySet::missingCharacters_data() {
    QTest::addColumn<QStringList>("gathered");
    // The ready characters the set has lines for: all others are missing.
    QTest::addColumn<QString>("present");
    QTest::addColumn<OutputFormat>("form");
    QTest::newRow("an empty set lacks all, with code") << QStringList{} << QString() << WithCode;
    QTest::newRow("an empty set lacks all, hex") << QStringList{} << QString() << Hex;
    QTest::newRow("a full set lacks none")
        << namesOf(printableAscii()) << printableAscii() << Decimal;
    QTest::newRow("the digits gathered")
        << namesOf(QStringLiteral("0123456789")) << QStringLiteral("0123456789") << Decimal;
    QTest::newRow("the first and the last gathered")
        << QStringList{QStringLiteral(" "), QStringLiteral("~")} << QStringLiteral(" ~") << Hex;
    QTest::newRow("letter case tells names apart")
        << QStringList{QStringLiteral("a")} << QStringLiteral("a") << WithCode;
    QTest::newRow("the quote under its own name")
        << QStringList{QStringLiteral("\"")} << QStringLiteral("\"") << WithCode;
    QTest::newRow("a quote written as in a line with code is another name")
        << QStringList{QStringLiteral("\\\""), QStringLiteral("\"\"")} << QString() << WithCode;
    QTest::newRow("two blanks, a tab and a blank after a letter are other names")
        << QStringList{QStringLiteral("  "), QStringLiteral("\t"), QStringLiteral("A ")}
        << QString() << Decimal;
    QTest::newRow("names beyond ASCII count for nothing")
        << QStringList{QStringLiteral("ä"), QStringLiteral("€"), QStringLiteral("AB")} << QString()
        << Hex;
}

// The missing ready characters come in the order of their codes, each under its one-character
// name, in the form asked for and with its ready segments; the set is asked once for each name.
void TestReadySet::missingCharacters() {
    QFETCH(QStringList, gathered);
    QFETCH(QString, present);
    QFETCH(OutputFormat, form);
    NameSet set(gathered);
    const std::vector<Character> missing = readyCharactersMissing(set.asker(), form);

    QString expected = printableAscii();
    for (const QChar c : present)
        expected.remove(c);
    QString names;
    for (const Character& character : missing) {
        names += QString::fromStdU16String(character.name);
        QCOMPARE(character.name.size(), std::size_t(1));
        QCOMPARE(character.format, form);
        const ReadyCharacter* ready = readyFor(character.name.front());
        QVERIFY(ready);
        QCOMPARE(character.segments, ready->segments);
    }
    QCOMPARE(names, expected);
    QCOMPARE(set.asked(), namesOf(printableAscii()));
}

void TestReadySet::proposedNextName_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("gathered");
    QTest::addColumn<QString>("proposed");
    const QStringList all = namesOf(gatheringOrder);
    const auto allBut = [&all](const QString& free) {
        QStringList names = all;
        for (const QChar c : free)
            names.removeAll(QString(c));
        return names;
    };
    QTest::newRow("after 0 comes 1") << QStringLiteral("0") << QStringList{} << QStringLiteral("1");
    QTest::newRow("after 9 comes A") << QStringLiteral("9") << QStringList{} << QStringLiteral("A");
    QTest::newRow("after Z comes a") << QStringLiteral("Z") << QStringList{} << QStringLiteral("a");
    QTest::newRow("after z comes 0") << QStringLiteral("z") << QStringList{} << QStringLiteral("0");
    QTest::newRow("gathered names are passed over")
        << QStringLiteral("A") << QStringList{QStringLiteral("B"), QStringLiteral("C")}
        << QStringLiteral("D");
    QTest::newRow("going round past gathered names")
        << QStringLiteral("y") << namesOf(QStringLiteral("yz01")) << QStringLiteral("2");
    QTest::newRow("the one free name just before the current one")
        << QStringLiteral("5") << allBut(QStringLiteral("45")) << QStringLiteral("4");
    QTest::newRow("the current name is not proposed, though not gathered")
        << QStringLiteral("k") << allBut(QStringLiteral("k")) << QString();
    QTest::newRow("a set with all 62") << QStringLiteral("A") << all << QString();
    QTest::newRow("no current name starts at 0")
        << QString() << QStringList{} << QStringLiteral("0");
    QTest::newRow("no current name, the first free from 0")
        << QString() << namesOf(QStringLiteral("012")) << QStringLiteral("3");
    QTest::newRow("no current name, only z free")
        << QString() << allBut(QStringLiteral("z")) << QStringLiteral("z");
    QTest::newRow("no current name, a set with all 62") << QString() << all << QString();
    QTest::newRow("two characters") << QStringLiteral("AB") << QStringList{} << QString();
    QTest::newRow("a digit and a blank") << QStringLiteral("1 ") << QStringList{} << QString();
    QTest::newRow("the blank") << QStringLiteral(" ") << QStringList{} << QString();
    QTest::newRow("punctuation") << QStringLiteral("!") << QStringList{} << QString();
    QTest::newRow("the character after z") << QStringLiteral("{") << QStringList{} << QString();
    QTest::newRow("a letter beyond ASCII") << QStringLiteral("ä") << QStringList{} << QString();
}

// The proposal, and that the set is asked only for names of the order, one character each.
void TestReadySet::proposedNextName() {
    QFETCH(QString, current);
    QFETCH(QStringList, gathered);
    QFETCH(QString, proposed);
    NameSet set(gathered);
    const std::u16string next = glyphor::proposedNextName(current.toStdU16String(), set.asker());
    QCOMPARE(QString::fromStdU16String(next), proposed);
    for (const QString& asked : set.asked())
        QVERIFY2(asked.size() == 1 && gatheringOrder.contains(asked), qPrintable(asked));
}

GLYPHOR_TEST_APPLESS_MAIN(TestReadySet)
#include "tst_readyset.moc"
