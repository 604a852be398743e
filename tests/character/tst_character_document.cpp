// The character document without a window: the lit segments and the highlight as state, what
// its listeners hear of each change, and what each step of the history restores.

#include "character/CharacterDocument.h"
#include "model/SegmentMirror.h"
#include "set/LineForms.h"
#include "set/SetModel.h"
#include "tests/main/TestMain.h"

#include <QTextDocument>

#include <QSignalSpy>
#include <QTest>

#include <iterator>
#include <utility>
#include <vector>

using namespace glyphor;

Q_DECLARE_METATYPE(OutputFormat)

namespace {

QList<int> litSegments(const CharacterDocument& document) {
    QList<int> lit;
    for (int i = 0; i < segmentCount; ++i) {
        if (document.isLit(i))
            lit << i;
    }
    return lit;
}

void pressEach(CharacterDocument& document, std::initializer_list<int> segments) {
    for (const int segment : segments)
        document.pressSegment(segment);
}

// Every change a view hears, in order: ("lit", segment) or ("highlight", left, entered).
struct Heard {
    explicit Heard(CharacterDocument& document) {
        QObject::connect(&document, &CharacterDocument::litChanged, [this](int segment) {
            events.push_back({segment, -1, -1});
        });
        QObject::connect(&document, &CharacterDocument::highlightMoved,
                         [this](int left, int entered) {
                             events.push_back({-1, left, entered});
                         });
    }
    // Just the segments concerned, as a view repaints them.
    std::vector<int> segments() const {
        std::vector<int> all;
        for (const Event& e : events) {
            for (const int s : {e.lit, e.left, e.entered}) {
                if (s >= 0 && s != noSegment)
                    all.push_back(s);
            }
        }
        return all;
    }
    struct Event {
        int lit, left, entered;
    };
    std::vector<Event> events;
};

} // namespace

class TestCharacterDocument : public QObject {
    Q_OBJECT

private slots:
    void startsUnlitWithoutHighlight();
    void pressTwiceRestores();
    void pressInAGapOnlyWritesTheCodeLine();
    void clearUnlightsEverySegmentAndKeepsTheHighlight();
    void highlightNeverLights();
    void atMostOneSegmentIsHighlighted();
    void listenersHearEachRealChangeOnce();
    void listenersHearWhatChanged();
    void moveReportsNetChangesOnly_data();
    void moveReportsNetChangesOnly();
    void changeSegmentsReachesEveryLitSet();
    void changeSegmentsReportsOnlyWhatDiffers_data();
    void changeSegmentsReportsOnlyWhatDiffers();
    void codeLineFollowsNameFormAndSegments();
    void everyEditWritesTheCodeLine();
    void segmentStepKeepsANameTypedSince();
    void characterStepBringsBackNameAndForm();
    void nameAndFormAreNoSteps();
    void editThatChangesNothingIsNoStep();
    void segmentEditsAreSteps();
    void linkGoesWithItsSteps();
};

void TestCharacterDocument::startsUnlitWithoutHighlight() {
    SetModel set;
    const CharacterDocument document(set);
    QCOMPARE(litSegments(document), QList<int>{});
    QCOMPARE(document.segments(), CodeBytes{});
    QCOMPARE(document.highlightedSegment(), noSegment);
    QCOMPARE(document.name(), std::u16string());
    QCOMPARE(document.format(), OutputFormat::WithCode);
}

void TestCharacterDocument::pressTwiceRestores() {
    SetModel set;
    CharacterDocument document(set);
    for (int i = 0; i < segmentCount; ++i) {
        document.pressSegment(i);
        QVERIFY(document.isLit(i));
        QCOMPARE(litSegments(document), QList<int>{i});
        document.press(); // on the same segment, still highlighted
        QVERIFY(!document.isLit(i));
    }
}

void TestCharacterDocument::pressInAGapOnlyWritesTheCodeLine() {
    SetModel set;
    CharacterDocument document(set);
    pressEach(document, {3});
    document.highlight(noSegment);
    QSignalSpy written(&document, &CharacterDocument::codeLineWritten);
    QSignalSpy lit(&document, &CharacterDocument::litChanged);
    document.press();
    QCOMPARE(written.count(), 1);
    QCOMPARE(lit.count(), 0);
    QCOMPARE(litSegments(document), QList<int>{3});
    QCOMPARE(document.history().count(), 1); // the press on 3, nothing for the gap
}

void TestCharacterDocument::clearUnlightsEverySegmentAndKeepsTheHighlight() {
    SetModel set;
    CharacterDocument document(set);
    pressEach(document, {0, 9, 15, 5});
    document.changeSegments({});
    QCOMPARE(litSegments(document), QList<int>{});
    QCOMPARE(document.highlightedSegment(), 5);
}

void TestCharacterDocument::highlightNeverLights() {
    SetModel set;
    CharacterDocument document(set);
    pressEach(document, {7});
    const CodeBytes before = document.segments();
    for (int i = 0; i < segmentCount; ++i) {
        document.highlight(i);
        QCOMPARE(document.highlightedSegment(), i);
        QCOMPARE(document.segments(), before);
    }
    // Highlighting is not lighting: the code line says only what is lit.
    document.highlight(4);
    QCOMPARE(document.codeLine(), std::u16string(u"Case \"\": i2cOut 128 : i2cOut 0"));
}

void TestCharacterDocument::atMostOneSegmentIsHighlighted() {
    SetModel set;
    CharacterDocument document(set);
    document.highlight(7);
    QCOMPARE(document.highlightedSegment(), 7);
    pressEach(document, {7}); // lighting it keeps its highlight
    document.changeSegments(withLit(document.segments(), 3));
    QCOMPARE(document.highlightedSegment(), 7);
    document.highlight(12);
    QCOMPARE(document.highlightedSegment(), 12);
    document.highlight(noSegment);
    QCOMPARE(document.highlightedSegment(), noSegment);
}

void TestCharacterDocument::listenersHearEachRealChangeOnce() {
    SetModel set;
    CharacterDocument document(set);
    const Heard heard(document);
    pressEach(document, {4});      // highlight 4, then light it
    document.highlight(9);         // 4 left, 9 entered
    document.highlight(9);         // no change, nothing to repaint
    document.changeSegments({});   // only segment 4 was lit
    document.highlight(noSegment); // only segment 9 was highlighted
    QCOMPARE(heard.segments(), (std::vector<int>{4, 4, 4, 9, 4, 9}));
}

// A view announces a switch and a highlight differently, so it has to know which it was.
void TestCharacterDocument::listenersHearWhatChanged() {
    SetModel set;
    CharacterDocument document(set);
    const Heard heard(document);
    document.changeSegments(withLit({}, 4));
    document.highlight(4);
    document.highlight(noSegment);
    QCOMPARE(heard.events.size(), 3u);
    QCOMPARE(heard.events[0].lit, 4);
    QCOMPARE((std::pair{heard.events[1].left, heard.events[1].entered}), (std::pair{noSegment, 4}));
    QCOMPARE(heard.events[2].lit, -1);
    QCOMPARE((std::pair{heard.events[2].left, heard.events[2].entered}), (std::pair{4, noSegment}));
}

void TestCharacterDocument::moveReportsNetChangesOnly_data() {
    QTest::addColumn<int>("highlightedBefore");
    QTest::addColumn<int>("highlightedAfter");
    QTest::addColumn<std::vector<int>>("expected");
    QTest::newRow("stays on one segment") << 5 << 5 << std::vector<int>{};
    QTest::newRow("to a neighbour") << 5 << 10 << std::vector<int>{5, 10};
    QTest::newRow("onto a gap") << 5 << noSegment << std::vector<int>{5};
    QTest::newRow("from a gap") << noSegment << 12 << std::vector<int>{12};
    QTest::newRow("gap to gap") << noSegment << noSegment << std::vector<int>{};
}

void TestCharacterDocument::moveReportsNetChangesOnly() {
    QFETCH(int, highlightedBefore);
    QFETCH(int, highlightedAfter);
    QFETCH(std::vector<int>, expected);

    SetModel set;
    CharacterDocument document(set);
    document.highlight(highlightedBefore);
    const Heard heard(document);
    document.highlight(highlightedAfter);
    QCOMPARE(heard.segments(), expected);
}

void TestCharacterDocument::changeSegmentsReachesEveryLitSet() {
    // Visited in a scrambled order, so that each set is lit from a different one before it.
    SetModel set;
    CharacterDocument document(set);
    pressEach(document, {2, 9});
    for (int i = 0; i < 1 << segmentCount; ++i) {
        const int bits = static_cast<int>(static_cast<unsigned>(i) * 40503u & 0xFFFFu);
        const CodeBytes bytes{bits & 0xFF, bits >> 8};
        document.changeSegments(bytes);
        for (int s = 0; s < segmentCount; ++s) {
            if (document.isLit(s) != ((bits >> s & 1) != 0))
                QFAIL(qPrintable(QStringLiteral("segments %1").arg(bits, 16, 2, QLatin1Char('0'))));
        }
    }
}

void TestCharacterDocument::changeSegmentsReportsOnlyWhatDiffers_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("byte1");
    QTest::addColumn<int>("byte2");
    QTest::addColumn<std::vector<int>>("changed");
    QTest::newRow("the same set") << QList<int>{0, 9} << 1 << 2 << std::vector<int>{};
    QTest::newRow("nothing to all")
        << QList<int>{} << 255 << 255
        << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    QTest::newRow("some off, some on")
        << QList<int>{0, 7, 8} << 0x81 << 0x80 << std::vector<int>{8, 15};
}

void TestCharacterDocument::changeSegmentsReportsOnlyWhatDiffers() {
    QFETCH(QList<int>, before);
    QFETCH(int, byte1);
    QFETCH(int, byte2);
    QFETCH(std::vector<int>, changed);
    SetModel set;
    CharacterDocument document(set);
    CodeBytes start;
    for (const int i : before)
        start = withLit(start, i);
    document.changeSegments(start);
    std::vector<int> heard;
    connect(&document, &CharacterDocument::litChanged, [&](int i) { heard.push_back(i); });
    const CodeBytes bytes{byte1, byte2};
    document.changeSegments(bytes);
    QCOMPARE(heard, changed);
    QCOMPARE(document.segments(), bytes);
}

void TestCharacterDocument::codeLineFollowsNameFormAndSegments() {
    SetModel set;
    CharacterDocument document(set);
    document.changeSegments({119, 34});
    document.setName(u"A");
    QCOMPARE(document.codeLine(), std::u16string(u"Case \"A\": i2cOut 119 : i2cOut 34"));
    document.setFormat(OutputFormat::Hex);
    QCOMPARE(document.codeLine(), std::u16string(u"A: 77,22"));
    document.setFormat(OutputFormat::Decimal);
    QCOMPARE(document.codeLine(), std::u16string(u"A: 119,34"));
}

// The code box is written on each of these even where the line reads as before, and once.
void TestCharacterDocument::everyEditWritesTheCodeLine() {
    SetModel set;
    CharacterDocument document(set);
    QSignalSpy written(&document, &CharacterDocument::codeLineWritten);
    const auto once = [&](const char* what, auto edit) {
        written.clear();
        edit();
        if (written.count() != 1)
            QFAIL(
                qPrintable(QStringLiteral("%1: written %2 times").arg(what).arg(written.count())));
    };
    once("press", [&] { document.pressSegment(3); });
    once("press in a gap", [&] { document.pressSegment(noSegment); });
    once("same form", [&] { document.setFormat(OutputFormat::WithCode); });
    once("name", [&] { document.setName(u"x"); });
    once("clear", [&] { document.changeSegments({}); });
    once("clear again", [&] { document.changeSegments({}); });
    once("paste", [&] { document.changeCharacter({u"B", OutputFormat::Hex, {1, 2}}); });
    once("undo", [&] { document.history().undo(); });
    once("redo", [&] { document.history().redo(); });
    QSignalSpy moved(&document, &CharacterDocument::highlightMoved);
    written.clear();
    document.highlight(6);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(written.count(), 0); // a move is no edit
}

void TestCharacterDocument::segmentStepKeepsANameTypedSince() {
    SetModel set;
    CharacterDocument document(set);
    document.changeCharacter({u"A", OutputFormat::Decimal, {119, 34}});
    document.pressSegment(3);
    document.setName(u"typed since");
    document.setFormat(OutputFormat::Hex);
    QSignalSpy label(&document, &CharacterDocument::nameAndFormChanged);
    document.history().undo(); // the press
    QCOMPARE(document.segments(), (CodeBytes{119, 34}));
    QCOMPARE(document.name(), std::u16string(u"typed since"));
    QCOMPARE(document.format(), OutputFormat::Hex);
    QCOMPARE(label.count(), 0);
}

void TestCharacterDocument::characterStepBringsBackNameAndForm() {
    SetModel set;
    CharacterDocument document(set);
    document.setName(u"before");
    document.setFormat(OutputFormat::Decimal);
    pressEach(document, {1});
    const Character pasted{u"A", OutputFormat::Hex, {119, 34}};
    QSignalSpy label(&document, &CharacterDocument::nameAndFormChanged);
    document.changeCharacter(pasted);
    QCOMPARE(document.character(), pasted);
    QCOMPARE(label.count(), 1);
    document.setName(u"typed since");
    document.history().undo();
    QCOMPARE(document.character(), (Character{u"before", OutputFormat::Decimal, withLit({}, 1)}));
    QCOMPARE(label.count(), 2);
    document.history().redo();
    QCOMPARE(document.character(), pasted);
}

void TestCharacterDocument::nameAndFormAreNoSteps() {
    SetModel set;
    CharacterDocument document(set);
    document.setName(u"x");
    document.setFormat(OutputFormat::Hex);
    document.highlight(4);
    QCOMPARE(document.history().count(), 0);
}

// An undo always visibly undoes something, and what could be redone stays.
void TestCharacterDocument::editThatChangesNothingIsNoStep() {
    SetModel set;
    CharacterDocument document(set);
    pressEach(document, {2, 5});
    document.history().undo();
    QVERIFY(document.history().canRedo());
    document.changeSegments(document.segments());
    document.changeCharacter(document.character());
    document.pressSegment(noSegment);
    QVERIFY(document.history().canRedo());
    QCOMPARE(document.history().index(), 1);
}

// Each edit is a step of its own, made on what the one before left: it lights exactly the
// edited segments, its undo brings back those it started from and its redo the edited ones
// again. Undoing them all walks back through each result to the start.
void TestCharacterDocument::segmentEditsAreSteps() {
    struct Edit {
        CharacterDocument::SegmentEdit edit;
        QList<int> lit;
    };
    // From the upper-left diagonal (1) and the lower-left side (4): the inverse lights the other
    // fourteen; its left-right image is the inverse of the upper-right diagonal (9) and the
    // lower-right side (8); that one's top-bottom image the inverse of the lower-right diagonal
    // (14) and the upper-right side (11).
    const Edit edits[] = {
        {inverted, {0, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {mirroredLeftRight, {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15}},
        {mirroredTopBottom, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15}},
    };
    SetModel set;
    CharacterDocument document(set);
    pressEach(document, {1, 4});
    const QList<int> start{1, 4};
    QCOMPARE(litSegments(document), start);
    int steps = document.history().count();

    for (const Edit& edit : edits) {
        const CodeBytes before = document.segments();
        document.editSegments(edit.edit);
        QCOMPARE(litSegments(document), edit.lit);
        QCOMPARE(document.segments(), edit.edit(before));
        QCOMPARE(document.history().count(), ++steps);
        document.history().undo();
        QCOMPARE(document.segments(), before);
        document.history().redo();
        QCOMPARE(litSegments(document), edit.lit);
        QCOMPARE(document.segments(), edit.edit(before));
        QCOMPARE(document.history().index(), steps);
    }

    for (auto i = std::ssize(edits) - 1; i >= 0; --i) {
        QCOMPARE(litSegments(document), edits[i].lit);
        document.history().undo();
    }
    QCOMPARE(litSegments(document), start);
}

// The link to a line of the set is part of each step that brings a whole character: presses
// keep it, undo and redo bring back the link of their step, and a paste ends it until undone.
void TestCharacterDocument::linkGoesWithItsSteps() {
    SetModel set;
    set.openText();
    set.appendLines({QStringLiteral("K: 1,2"), QStringLiteral("7: 8,9")}, OutputFormat::Decimal);
    CharacterDocument document(set);
    const Character seven{u"7", OutputFormat::Decimal, {8, 9}};
    document.openFromLine(seven, 2);
    QCOMPARE(set.editorLine(), 2);
    document.pressSegment(0);
    QCOMPARE(set.editorLine(), 2);
    document.changeCharacter({u"P", OutputFormat::Decimal, {1, 2}});
    QCOMPARE(set.editorLine(), -1);
    document.history().undo(); // the paste
    QCOMPARE(set.editorLine(), 2);
    document.history().undo(); // the press
    QCOMPARE(set.editorLine(), 2);
    document.history().undo(); // the opening
    QCOMPARE(set.editorLine(), -1);
    QCOMPARE(document.character(), Character{});
    document.history().redo();
    QCOMPARE(set.editorLine(), 2);
    QCOMPARE(document.character(), seven);
    // The same character opened again from its line is a step all the same.
    const int steps = document.history().index();
    document.openFromLine(seven, 2);
    QCOMPARE(document.history().index(), steps + 1);
}

GLYPHOR_TEST_MAIN(TestCharacterDocument)
#include "tst_character_document.moc"
