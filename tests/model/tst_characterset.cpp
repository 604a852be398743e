// The character set behind the overview: which lines are glyphs, which are skipped, which names
// repeat, and what a replacement of some lines tells its viewer to repaint.

#include "model/CharacterSet.h"
#include "tests/main/TestMain.h"

#include <QTest>

#include <string>
#include <utility>
#include <vector>

using namespace glyphor;

Q_DECLARE_METATYPE(std::vector<std::u16string>)
Q_DECLARE_METATYPE(glyphor::OutputFormat)
Q_DECLARE_METATYPE(glyphor::CodeBytes)

namespace {

using Lines = std::vector<std::u16string>;

const std::u16string a = u"Case \"A\": i2cOut 119 : i2cOut 34";
const std::u16string b = u"B: 1,2";
const std::u16string aAgain = u"A: 7,8";
const std::u16string note = u"some note";

CharacterSet setOf(const Lines& lines) {
    CharacterSet set;
    set.replaceLines(0, 0, lines);
    return set;
}

QStringList glyphTexts(const CharacterSet& set) {
    QStringList texts;
    for (int i = 0; i < set.glyphCount(); ++i)
        texts << QString::fromStdU16String(set.glyphText(i));
    return texts;
}

// Replaces a few lines at a random place by a few lines of the pool: the same run every time.
class RandomEdits {
public:
    explicit RandomEdits(Lines pool) : pool_(std::move(pool)) {}

    void apply(CharacterSet& set) {
        const int first = next(set.lineCount() + 1);
        const int removed = next(3);
        Lines added(static_cast<size_t>(next(4)));
        for (std::u16string& line : added)
            line = pool_[static_cast<size_t>(next(static_cast<int>(pool_.size())))];
        set.replaceLines(first, removed, added);
    }

private:
    int next(int bound) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 8) % static_cast<unsigned>(bound));
    }

    Lines pool_;
    unsigned state_ = 12345;
};

QList<bool> repeats(const CharacterSet& set) {
    QList<bool> marks;
    for (int i = 0; i < set.glyphCount(); ++i)
        marks << set.isRepeat(i);
    return marks;
}

} // namespace

class TestCharacterSet : public QObject {
    Q_OBJECT

private slots:
    void replacementKeepsLinesInOrder_data();
    void replacementKeepsLinesInOrder();
    void readsGlyphsInTheChosenForm();
    void readingAgainKeepsWrittenLines();
    void baseShownByALine_data();
    void baseShownByALine();
    void readingFormIsTheBaseTheLinesShow_data();
    void readingFormIsTheBaseTheLinesShow();
    void readingFormFollowsTheLinesAsTheyChange();
    void firstNamedFollowsEveryChange();
    void skippedLinesInOrder();
    void skippedFollowsEveryChange();
    void repeatsFollowEveryChange();
    void textLinesSplitAsTheReaderDoes_data();
    void textLinesSplitAsTheReaderDoes();
    void rewrittenLinesReadAsIfReadAfresh_data();
    void rewrittenLinesReadAsIfReadAfresh();
};

void TestCharacterSet::replacementKeepsLinesInOrder_data() {
    QTest::addColumn<Lines>("start");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("removed");
    QTest::addColumn<Lines>("added");
    QTest::addColumn<QStringList>("glyphs");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("blank");
    QTest::addColumn<int>("firstGlyph");

    const auto q = [](const std::u16string& s) {
        return QString::fromStdU16String(s);
    };
    // The collection's empty first line is blank: no glyph, and not skipped either.
    QTest::newRow("append to the collection's empty first line")
        << Lines{u""} << 1 << 0 << Lines{a} << QStringList{q(a)} << 0 << 1 << 0;
    QTest::newRow("append after glyphs reports only the new one")
        << Lines{u"", a, b} << 3 << 0 << Lines{aAgain} << QStringList{q(a), q(b), q(aAgain)} << 0
        << 1 << 2;
    // As a document reports an append: the line before it is read again, unchanged.
    QTest::newRow("append with the line before it reports only the new one")
        << Lines{u"", a, b} << 2 << 1 << Lines{b, aAgain} << QStringList{q(a), q(b), q(aAgain)} << 0
        << 1 << 2;
    QTest::newRow("a line typed over with itself and another")
        << Lines{a, b} << 0 << 1 << Lines{a, note} << QStringList{q(a), q(b)} << 1 << 0 << 1;
    QTest::newRow("a note typed between glyphs")
        << Lines{u"", a, b} << 2 << 0 << Lines{note} << QStringList{q(a), q(b)} << 1 << 1 << 1;
    QTest::newRow("a glyph edited into a note") << Lines{a, b, aAgain} << 1 << 1 << Lines{note}
                                                << QStringList{q(a), q(aAgain)} << 1 << 0 << 1;
    QTest::newRow("two lines joined into one")
        << Lines{a, b, aAgain} << 0 << 2 << Lines{b} << QStringList{q(b), q(aAgain)} << 0 << 0 << 0;
    QTest::newRow("everything replaced") << Lines{a, note, b} << 0 << 3 << Lines{note, aAgain}
                                         << QStringList{q(aAgain)} << 1 << 0 << 0;
    QTest::newRow("a removal past the end stops at the end")
        << Lines{a, b} << 1 << 5 << Lines{} << QStringList{q(a)} << 0 << 0 << 1;
    // Spaces and tabs alone make a blank line; a blank line that gets text is skipped, a note
    // emptied is skipped no more.
    QTest::newRow("spaces and tabs alone are blank")
        << Lines{a} << 1 << 0 << Lines{u" \t ", note, u"\t"} << QStringList{q(a)} << 1 << 2 << 1;
    QTest::newRow("a blank line gets text")
        << Lines{u"  ", a} << 0 << 1 << Lines{u"  x"} << QStringList{q(a)} << 1 << 0 << 0;
    QTest::newRow("a note emptied")
        << Lines{note, a, note} << 2 << 1 << Lines{u""} << QStringList{q(a)} << 1 << 1 << 1;
}

void TestCharacterSet::replacementKeepsLinesInOrder() {
    QFETCH(Lines, start);
    QFETCH(int, first);
    QFETCH(int, removed);
    QFETCH(Lines, added);
    QFETCH(QStringList, glyphs);
    QFETCH(int, skipped);
    QFETCH(int, blank);
    QFETCH(int, firstGlyph);

    CharacterSet set = setOf(start);
    const CharacterSet::Change change = set.replaceLines(first, removed, added);
    QCOMPARE(glyphTexts(set), glyphs);
    QCOMPARE(set.skipped(), skipped);
    QCOMPARE(set.lineCount(), set.glyphCount() + skipped + blank);
    QCOMPARE(change.firstGlyph, firstGlyph);
}

void TestCharacterSet::readsGlyphsInTheChosenForm() {
    CharacterSet set(OutputFormat::Hex);
    set.replaceLines(0, 0, {u"x: 10,20", a});
    QCOMPARE(set.glyph(0), (Character{u"x", OutputFormat::Hex, {0x10, 0x20}}));
    QCOMPARE(set.glyph(1), (Character{u"A", OutputFormat::WithCode, {119, 34}}));
}

// Lines Glyphor wrote keep their form; in a set whose lines show both bases every other line
// reads in the form chosen last, also the lines a later change brings and the lines it leaves
// alone: never two bases at once.
void TestCharacterSet::readingAgainKeepsWrittenLines() {
    CharacterSet set(OutputFormat::Hex);
    set.replaceLines(0, 0,
                     std::vector<TextLine>{{u"", {}},
                                           {u"written: 10,20", OutputFormat::Hex},
                                           {a, OutputFormat::WithCode},
                                           {u"typed: 10,20", {}},
                                           {u"hex letter: A,1", {}},
                                           {u"typed too: 11,12", {}},
                                           {u"three digits: 100,1", {}}});
    QVERIFY(set.showsBothBases());
    CharacterSet::Change change = set.choose(OutputFormat::Decimal);
    // The first glyph read anew is the first typed pair; all after it may have changed.
    QCOMPARE(change.firstGlyph, 2);
    QVERIFY(!change.repeatsChanged);
    QCOMPARE(set.glyph(0), (Character{u"written", OutputFormat::Hex, {0x10, 0x20}}));
    QCOMPARE(set.glyph(1), (Character{u"A", OutputFormat::WithCode, {119, 34}}));
    QCOMPARE(set.glyph(2), (Character{u"typed", OutputFormat::Decimal, {10, 20}}));
    QCOMPARE(set.glyph(3), (Character{u"hex letter", OutputFormat::Hex, {10, 1}}));
    QCOMPARE(set.glyph(4), (Character{u"typed too", OutputFormat::Decimal, {11, 12}}));
    QCOMPARE(set.glyph(5), (Character{u"three digits", OutputFormat::Decimal, {100, 1}}));
    QCOMPARE(set.glyphCount(), 6);
    QCOMPARE(set.skipped(), 0);

    // A line appended after the switch reads as the others do.
    change = set.replaceLines(7, 0, {u"new: 10,20"});
    QCOMPARE(change.firstGlyph, 6);
    QCOMPARE(set.glyph(6).segments, (CodeBytes{10, 20}));
    QCOMPARE(set.glyph(2).segments, (CodeBytes{10, 20}));

    // The same form again changes nothing.
    change = set.choose(OutputFormat::Decimal);
    QCOMPARE(change.firstGlyph, set.glyphCount());
    // The line with code chosen: plain digits read decimal, so nothing moves either.
    change = set.choose(OutputFormat::WithCode);
    QCOMPARE(change.firstGlyph, set.glyphCount());
    change = set.choose(OutputFormat::Hex);
    QCOMPARE(change.firstGlyph, 2);
    QCOMPARE(set.glyph(2).segments, (CodeBytes{0x10, 0x20}));
    QCOMPARE(set.glyph(6).segments, (CodeBytes{0x10, 0x20}));
    QCOMPARE(set.glyph(0).segments, (CodeBytes{0x10, 0x20}));
    QCOMPARE(set.glyph(5).segments, (CodeBytes{100, 1}));

    // The same text with another mark is read again: a typed line that Glyphor writes over.
    set.replaceLines(3, 1, std::vector<TextLine>{{u"typed: 10,20", OutputFormat::Decimal}});
    set.choose(OutputFormat::Hex);
    QCOMPARE(set.glyph(2), (Character{u"typed", OutputFormat::Decimal, {10, 20}}));
}

Q_DECLARE_METATYPE(std::optional<OutputFormat>)

// What a line shows does not depend on the base tried first.
void TestCharacterSet::baseShownByALine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<std::optional<OutputFormat>>("shown");
    const std::optional<OutputFormat> none;
    QTest::newRow("plain digits") << "0: 99,99" << none;
    QTest::newRow("digits that fit hex") << "x: 19,25" << none;
    QTest::newRow("letter in the first byte") << "A: 7F,22" << std::optional(OutputFormat::Hex);
    QTest::newRow("letter in the second byte") << "µ: B0,C" << std::optional(OutputFormat::Hex);
    QTest::newRow("lower-case letter") << "a: 1,e" << std::optional(OutputFormat::Hex);
    QTest::newRow("padded letter") << "b: 0A,00" << std::optional(OutputFormat::Hex);
    QTest::newRow("three digits first") << "8: 185,157" << std::optional(OutputFormat::Decimal);
    QTest::newRow("three digits second") << "K: 16,100" << std::optional(OutputFormat::Decimal);
    QTest::newRow("leading zero makes no third digit") << "z: 099,10" << none;
    QTest::newRow("two digits below 100") << "y: 99,0" << none;
    QTest::newRow("unnamed with comment") << "  7F,1 ' note" << std::optional(OutputFormat::Hex);
    QTest::newRow("line with code") << "Case \"A\": i2cOut 119 : i2cOut 134" << none;
}

void TestCharacterSet::baseShownByALine() {
    QFETCH(QString, line);
    QFETCH(std::optional<OutputFormat>, shown);
    for (const OutputFormat tried : {OutputFormat::Decimal, OutputFormat::Hex}) {
        const std::optional<Character> read = readCodeLine(line.toStdU16String(), tried);
        QVERIFY(read);
        QCOMPARE(baseShownBy(*read), shown);
    }
}

// The lines that Glyphor did not write decide together; the choice decides where they show
// neither base or both.
void TestCharacterSet::readingFormIsTheBaseTheLinesShow_data() {
    QTest::addColumn<std::vector<std::u16string>>("lines");
    QTest::addColumn<OutputFormat>("chosen");
    QTest::addColumn<OutputFormat>("readingForm");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<CodeBytes>("firstBytes");
    const Lines hexTable{u"0: 99,99", u"1: 18,0", u"B: B8,8D"};
    const Lines decimalTable{u"0: 19,25", u"8: 185,157"};
    const Lines neither{u"0: 19,25", a};
    const Lines both{u"0: 19,25", u"8: 185,157", u"A: 77,2F"};
    QTest::newRow("hex table, dezimal chosen")
        << hexTable << OutputFormat::Decimal << OutputFormat::Hex << true << false
        << CodeBytes{0x99, 0x99};
    QTest::newRow("hex table, hex chosen")
        << hexTable << OutputFormat::Hex << OutputFormat::Hex << true << false
        << CodeBytes{0x99, 0x99};
    QTest::newRow("decimal table, hex chosen")
        << decimalTable << OutputFormat::Hex << OutputFormat::Decimal << true << false
        << CodeBytes{19, 25};
    QTest::newRow("neither, hex chosen")
        << neither << OutputFormat::Hex << OutputFormat::Hex << false << false
        << CodeBytes{0x19, 0x25};
    QTest::newRow("neither, dezimal chosen")
        << neither << OutputFormat::Decimal << OutputFormat::Decimal << false << false
        << CodeBytes{19, 25};
    QTest::newRow("both, hex chosen")
        << both << OutputFormat::Hex << OutputFormat::Hex << false << true
        << CodeBytes{0x19, 0x25};
    QTest::newRow("both, dezimal chosen")
        << both << OutputFormat::Decimal << OutputFormat::Decimal << false << true
        << CodeBytes{19, 25};
}

void TestCharacterSet::readingFormIsTheBaseTheLinesShow() {
    QFETCH(Lines, lines);
    QFETCH(OutputFormat, chosen);
    QFETCH(OutputFormat, readingForm);
    QFETCH(bool, shown);
    QFETCH(bool, mixed);
    QFETCH(CodeBytes, firstBytes);
    // Chosen before the lines come, and after: alike.
    CharacterSet before(chosen);
    before.replaceLines(0, 0, lines);
    CharacterSet after(chosen == OutputFormat::Hex ? OutputFormat::Decimal : OutputFormat::Hex);
    after.replaceLines(0, 0, lines);
    after.choose(chosen);
    for (const CharacterSet* set : {&before, &after}) {
        QCOMPARE(set->readingForm(), readingForm);
        QCOMPARE(set->chosenBase(), chosen);
        QCOMPARE(set->showsReadingForm(), shown);
        QCOMPARE(set->showsBothBases(), mixed);
        QCOMPARE(set->glyph(0).segments, firstBytes);
    }
}

// A line that brings the first letter reads the plain pairs again, above it and below; a line
// Glyphor wrote shows nothing, and taking the letter away brings the choice back.
void TestCharacterSet::readingFormFollowsTheLinesAsTheyChange() {
    CharacterSet set(OutputFormat::Decimal);
    set.replaceLines(0, 0, Lines{u"", u"0: 99,99", u"1: 10,20"});
    QCOMPARE(set.glyph(0).segments, (CodeBytes{99, 99}));
    CharacterSet::Change change =
        set.replaceLines(3, 0, std::vector<TextLine>{{u"x: 7F,1", OutputFormat::Hex}});
    QCOMPARE(set.readingForm(), OutputFormat::Decimal);
    QCOMPARE(change.firstGlyph, 2);
    change = set.replaceLines(4, 0, Lines{u"y: 7F,1"});
    QCOMPARE(set.readingForm(), OutputFormat::Hex);
    QVERIFY(set.showsReadingForm());
    QCOMPARE(change.firstGlyph, 0);
    QCOMPARE(set.glyph(0).segments, (CodeBytes{0x99, 0x99}));
    QCOMPARE(set.glyph(1).segments, (CodeBytes{0x10, 0x20}));
    // The choice waits while the lines show their base.
    change = set.choose(OutputFormat::Decimal);
    QCOMPARE(change.firstGlyph, set.glyphCount());
    QCOMPARE(set.glyph(0).segments, (CodeBytes{0x99, 0x99}));
    set.replaceLines(4, 1, Lines{});
    QCOMPARE(set.readingForm(), OutputFormat::Decimal);
    QVERIFY(!set.showsReadingForm());
    QCOMPARE(set.glyph(0).segments, (CodeBytes{99, 99}));
    QCOMPARE(set.glyph(2).segments, (CodeBytes{0x7F, 1}));
}

// Only the first line of each name counts, found again as lines come and go above it, are
// edited or removed. Checked against a search of the whole set after every step of a long
// run of edits, each at a random place.
void TestCharacterSet::firstNamedFollowsEveryChange() {
    const std::vector<std::u16string> pool{
        u"A: 1,1",  u"A: 2,2", u"a: 3,3",          u"B: 4,4", u"Case \"A\": i2cOut 5 : i2cOut 5",
        u"AB: 6,6", u"note",   u"\U0001F600: 7,7", u""};
    const std::u16string names[] = {u"A", u"a", u"B", u"AB", u"\U0001F600", u"C"};
    const auto searched = [](const CharacterSet& set, std::u16string_view name) {
        for (int i = 0; i < set.glyphCount(); ++i) {
            if (set.glyph(i).name == name)
                return &set.glyph(i);
        }
        return static_cast<const Character*>(nullptr);
    };
    RandomEdits edits(pool);
    CharacterSet set;
    for (int step = 0; step < 2000; ++step) {
        edits.apply(set);
        for (const std::u16string& name : names) {
            // Only names of one character are kept.
            const Character* expected = name != u"AB" ? searched(set, name) : nullptr;
            if (set.firstNamed(name) != expected)
                QFAIL(qPrintable(QStringLiteral("step %1, name %2")
                                     .arg(step)
                                     .arg(QString::fromStdU16String(name))));
        }
    }
    QVERIFY(set.lineCount() > 10);
}

// Blank lines are left out.
void TestCharacterSet::skippedLinesInOrder() {
    CharacterSet set = setOf({u"", a, note, b, u" \t", note, u"\tx"});
    QCOMPARE(set.firstSkippedLines(20), (std::vector<int>{2, 5, 6}));
    QCOMPARE(set.firstSkippedLines(2), (std::vector<int>{2, 5}));
    QCOMPARE(set.lineText(2), note);
}

// The count of skipped lines is kept as lines come and go, without a walk over the lines:
// checked against such a walk after every step of a long run of edits, each at a random place.
void TestCharacterSet::skippedFollowsEveryChange() {
    RandomEdits edits({a, note, u"", u" ", u"\t \t", u"  x", b});
    CharacterSet set;
    for (int step = 0; step < 2000; ++step) {
        edits.apply(set);
        std::vector<int> walked;
        for (int line = 0; line < set.lineCount(); ++line) {
            if (set.glyphOfLine(line) < 0 &&
                set.lineText(line).find_first_not_of(u" \t") != std::u16string::npos)
                walked.push_back(line);
        }
        if (set.skipped() != static_cast<int>(walked.size()) ||
            set.firstSkippedLines(set.lineCount()) != walked)
            QFAIL(qPrintable(QStringLiteral("step %1: %2 skipped instead of %3")
                                 .arg(step)
                                 .arg(set.skipped())
                                 .arg(walked.size())));
    }
    QVERIFY(set.lineCount() > 10);
}

void TestCharacterSet::repeatsFollowEveryChange() {
    CharacterSet set = setOf({a, b});
    QCOMPARE(repeats(set), (QList<bool>{false, false}));

    // A second "A" marks both; a third changes no mark.
    CharacterSet::Change change = set.replaceLines(2, 0, {aAgain});
    QVERIFY(change.repeatsChanged);
    QCOMPARE(repeats(set), (QList<bool>{true, false, true}));
    change = set.replaceLines(3, 0, {a});
    QVERIFY(!change.repeatsChanged);
    QCOMPARE(repeats(set), (QList<bool>{true, false, true, true}));

    // Edited into a note, a repeat no longer counts; the last other "A" loses its mark.
    set.replaceLines(3, 1, {note});
    change = set.replaceLines(0, 1, {note});
    QVERIFY(change.repeatsChanged);
    QCOMPARE(repeats(set), (QList<bool>{false, false}));
    QCOMPARE(glyphTexts(set),
             (QStringList{QString::fromStdU16String(b), QString::fromStdU16String(aAgain)}));

    // An edit that leaves the name as it was changes no mark.
    change = set.replaceLines(2, 1, {u"A: 1,1"});
    QVERIFY(!change.repeatsChanged);
}

void TestCharacterSet::textLinesSplitAsTheReaderDoes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Lines>("lines");

    QTest::newRow("empty text") << "" << Lines{};
    QTest::newRow("CR LF, LF and CR") << "a\r\nb\nc\rd" << Lines{u"a", u"b", u"c", u"d"};
    QTest::newRow("last break ends the last line") << "a\r\n" << Lines{u"a"};
    QTest::newRow("empty lines count") << "\r\n\r\nx" << Lines{u"", u"", u"x"};
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << Lines{u"a", u"", u"b"};
}

void TestCharacterSet::textLinesSplitAsTheReaderDoes() {
    QFETCH(QString, text);
    QFETCH(Lines, lines);
    QCOMPARE(textLines(text.toStdU16String()), lines);
    // The lines read to as many skipped lines and glyphs as the reader counts.
    const ReadText read = readCodeLines(text.toStdU16String(), OutputFormat::WithCode);
    QCOMPARE(read.lines.size() + static_cast<size_t>(read.skipped), lines.size());
}

void TestCharacterSet::rewrittenLinesReadAsIfReadAfresh_data() {
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QList<int>>("rewritten"); // line numbers
    QTest::addColumn<Lines>("texts"); // what each says in the form
    QTest::addColumn<OutputFormat>("form");
    QTest::addColumn<int>("firstGlyph");

    QTest::newRow("a line with code and a pair into hex")
        << Lines{u"", a, u"note", u"B: 10,20"} << QList<int>{1, 3}
        << Lines{u"A: 77,22", u"B: A,14"} << OutputFormat::Hex << 0;
    QTest::newRow("the last glyph only, its twin named alike")
        << Lines{aAgain, a} << QList<int>{1} << Lines{u"A: 119,34"} << OutputFormat::Decimal << 1;
    // The only line that showed hex now carries its form: the other pair reads in the chosen
    // base, decimal, from the first glyph on.
    QTest::newRow("the reading form follows")
        << Lines{u"x: 7F,1", u"y: 10,20"} << QList<int>{0} << Lines{u"x: 127,1"}
        << OutputFormat::Decimal << 0;
}

// What the writer knows is taken as it stands: the set is then the one a fresh reading of the
// lines, the rewritten ones carrying their form, would give.
void TestCharacterSet::rewrittenLinesReadAsIfReadAfresh() {
    QFETCH(Lines, lines);
    QFETCH(QList<int>, rewritten);
    QFETCH(Lines, texts);
    QFETCH(OutputFormat, form);
    QFETCH(int, firstGlyph);

    CharacterSet set(OutputFormat::Decimal);
    set.replaceLines(0, 0, lines);
    std::vector<CharacterSet::Rewritten> rewrites;
    std::vector<TextLine> afterwards;
    for (const std::u16string& line : lines)
        afterwards.push_back({line, std::nullopt});
    for (qsizetype i = 0; i < rewritten.size(); ++i) {
        rewrites.push_back({rewritten[i], texts[size_t(i)]});
        afterwards[size_t(rewritten[i])] = {texts[size_t(i)], form};
    }
    const CharacterSet::Change change = set.rewriteLines(rewrites, form);
    CharacterSet fresh(OutputFormat::Decimal);
    fresh.replaceLines(0, 0, afterwards);

    QCOMPARE(change.firstGlyph, firstGlyph);
    QVERIFY(!change.repeatsChanged);
    QCOMPARE(set.glyphCount(), fresh.glyphCount());
    for (int i = 0; i < set.glyphCount(); ++i) {
        QVERIFY2(set.glyph(i) == fresh.glyph(i), qPrintable(glyphTexts(set).at(i)));
        QCOMPARE(glyphTexts(set).at(i), glyphTexts(fresh).at(i));
        QCOMPARE(set.isRepeat(i), fresh.isRepeat(i));
    }
    for (const OutputFormat counted :
         {OutputFormat::WithCode, OutputFormat::Decimal, OutputFormat::Hex})
        QCOMPARE(set.glyphsIn(counted), fresh.glyphsIn(counted));
    QCOMPARE(set.readingForm(), fresh.readingForm());
    QCOMPARE(set.showsReadingForm(), fresh.showsReadingForm());
    QCOMPARE(set.firstNamed(u"A") != nullptr, fresh.firstNamed(u"A") != nullptr);
}

GLYPHOR_TEST_APPLESS_MAIN(TestCharacterSet)
#include "tst_characterset.moc"
