/*
 * Tests for proposing segment shapes from a font. `FaceGlyph` decides which code points are
 * proposable and draws their ink. `SegmentChooser` turns an outline measured in capital-height
 * units into lit segments. `ProposalStore` hands out proposals per character and counts what it
 * has made. Each slot with a `_data` twin runs once per row and reads it back with `QFETCH`. The
 * helpers turn `CodeBytes` into a 16-bit mask, count the bits that differ and print the lit
 * segments for failure messages. The last two tests measure proposals against the ready set's
 * design and check that a sample of non-ASCII characters gets distinct shapes.
 */
#include "model/ReadySet.h"
#include "model/SegmentIndex.h"
#include "proposal/FaceGlyph.h"
#include "proposal/ProposalStore.h"
#include "proposal/SegmentChooser.h"
#include "tests/main/TestMain.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

#include <bit>
#include <initializer_list>

using namespace glyphor;

namespace {

int bitsOf(CodeBytes bytes) {
    // The first byte gives the low eight bits and the second the high eight, so a first byte of
    // 0x09 and a second of 0x80 give 0x8009.
    return bytes.first | bytes.second << 8;
}

CodeBytes bytesOf(std::initializer_list<int> segments) {
    // Starts from a default-constructed value and lights each listed segment in turn; an empty
    // list returns that default.
    CodeBytes bytes;
    for (const int segment : segments)
        bytes = withLit(bytes, segment);
    return bytes;
}

int distance(CodeBytes a, CodeBytes b) {
    // Counts the bits where the two masks differ, e.g. 0x0009 against 0x0003 gives XOR 0x000A, so
    // 2; the cast is there because `std::popcount` takes only unsigned types.
    return std::popcount(static_cast<unsigned>(bitsOf(a) ^ bitsOf(b)));
}

QString shown(CodeBytes bytes) {
    QStringList lit;
    // Asks `isLitIn` for every index below `segmentCount` and joins the lit ones as "{3,15}";
    // nothing lit prints "{}".
    for (int segment = 0; segment < segmentCount; ++segment)
        if (isLitIn(bytes, segment))
            lit << QString::number(segment);
    return QLatin1Char('{') + lit.join(QLatin1Char(',')) + QLatin1Char('}');
}

// A glyph made of rectangles, in the units of a face whose capital height is 100: x from the
// pen, y upwards from the baseline (the fixture turns it the way fonts draw, y downwards).
GlyphInk boxes(std::initializer_list<QRectF> upwards) {
    GlyphInk glyph{.capHeight = 100};
    for (const QRectF& box : upwards)
        glyph.outline.addRect(QRectF(box.x(), -box.y() - box.height(), box.width(), box.height()));
    return glyph;
}

} // namespace

class ProposalTest : public QObject {
    Q_OBJECT

private slots:
    void faceIsChosenByName();
    void proposableCharacters_data();
    void proposableCharacters();
    void charactersNoFontDraws_data();
    void charactersNoFontDraws();
    void inkFallsOnSegments_data();
    void inkFallsOnSegments();
    void inkBeyondTheBodyIsFoldedIn_data();
    void inkBeyondTheBodyIsFoldedIn();
    void storeMakesEachProposalOnce();
    void digitsAndCapitalsNearTheReadyDesign();
    void charactersBeyondAsciiAreTold();
};

void ProposalTest::faceIsChosenByName() {
    const FaceGlyph face;
    // `QFontInfo` reports the family that was actually matched, so this fails when the font falls
    // back to a substitute family.
    QCOMPARE(QFontInfo(face.font()).family(), FaceGlyph::familyName());
}

void ProposalTest::proposableCharacters_data() {
    QTest::addColumn<uint>("character");
    QTest::addColumn<bool>("proposable");
    QTest::newRow("capital") << uint(U'A') << true;
    QTest::newRow("degree sign") << uint(U'°') << true;
    QTest::newRow("euro sign") << uint(U'€') << true;
    QTest::newRow("cyrillic") << uint(U'Ж') << true;
    // 0x1D400 checks a code point that needs a surrogate pair in UTF-16.
    QTest::newRow("outside the basic plane") << uint(0x1D400) << true;
    QTest::newRow("blank") << uint(U' ') << false;
    QTest::newRow("tab") << uint(U'\t') << false;
    QTest::newRow("no-break space") << uint(0x00A0) << false;
    QTest::newRow("ideographic space") << uint(0x3000) << false;
    QTest::newRow("line separator") << uint(0x2028) << false;
    QTest::newRow("control") << uint(0x0007) << false;
    QTest::newRow("C1 control") << uint(0x0085) << false;
    QTest::newRow("soft hyphen, a format character") << uint(0x00AD) << false;
    QTest::newRow("zero width joiner") << uint(0x200D) << false;
    QTest::newRow("combining acute") << uint(0x0301) << false;
    QTest::newRow("spacing combining mark") << uint(0x0903) << false;
    QTest::newRow("enclosing mark") << uint(0x20DD) << false;
    QTest::newRow("lone surrogate") << uint(0xD800) << false;
    QTest::newRow("unassigned") << uint(0x0378) << false;
    // 0x110000 is one past the highest Unicode code point, 0x10FFFF.
    QTest::newRow("beyond Unicode") << uint(0x110000) << false;
}

void ProposalTest::proposableCharacters() {
    QFETCH(uint, character);
    QFETCH(bool, proposable);
    QCOMPARE(FaceGlyph::isProposable(character), proposable);
    // Whatever is not proposable is not drawn either, even where a font has a glyph for it.
    if (!proposable)
        QVERIFY(!FaceGlyph().draw(character).has_value());
}

void ProposalTest::charactersNoFontDraws_data() {
    QTest::addColumn<uint>("character");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("in the face") << uint(U'ß') << true;
    QTest::newRow("by fallback only") << uint(0x1F600) << true;
    // These two rows expect no glyph at all, so `draw` must return an empty optional rather than
    // the missing-glyph box.
    QTest::newRow("private use") << uint(0xE000) << false;
    QTest::newRow("hieroglyph") << uint(0x13000) << false;
}

// The missing-glyph box is no glyph; a glyph found, in the face or by fallback, has ink.
void ProposalTest::charactersNoFontDraws() {
    QFETCH(uint, character);
    QFETCH(bool, drawn);
    const std::optional<GlyphInk> ink = FaceGlyph().draw(character);
    QCOMPARE(ink.has_value(), drawn);
    if (drawn)
        QVERIFY(!ink->outline.boundingRect().isEmpty());
}

void ProposalTest::inkFallsOnSegments_data() {
    QTest::addColumn<GlyphInk>("glyph");
    QTest::addColumn<CodeBytes>("segments");
    // Strokes 13 wide, in a box 80 wide and 100 high.
    QTest::newRow("bar at the capital height") << boxes({{0, 87, 80, 13}}) << bytesOf({3, 15});
    QTest::newRow("bar on the baseline") << boxes({{0, 0, 80, 13}}) << bytesOf({0, 12});
    // Adding a middle bar adds {5,10} to the capital-height bar's {3,15}.
    QTest::newRow("bar in the middle") << boxes({{0, 43, 80, 13}, {0, 87, 80, 13}})
                                       << bytesOf({5, 10, 3, 15});
    QTest::newRow("two sides") << boxes({{0, 0, 13, 100}, {67, 0, 13, 100}})
                               << bytesOf({4, 7, 8, 11});
    // A lone left stem gives {2,13}, not the {4,7} it contributes beside a right stem in the "two
    // sides" row.
    QTest::newRow("stem alone, kept narrow") << boxes({{0, 0, 13, 100}}) << bytesOf({2, 13});
    // The expected set is the union of the "two sides", baseline and capital-height rows:
    // {4,7,8,11}, {0,12} and {3,15}.
    QTest::newRow("frame") << boxes({{0, 0, 13, 100}, {67, 0, 13, 100}, {0, 0, 80, 13},
                                     {0, 87, 80, 13}})
                           << bytesOf({0, 3, 4, 7, 8, 11, 12, 15});
    QTest::newRow("upper left corner")
        << boxes({{0, 50, 13, 50}, {0, 87, 80, 13}}) << bytesOf({3, 7, 15});
}

void ProposalTest::inkFallsOnSegments() {
    QFETCH(GlyphInk, glyph);
    QFETCH(CodeBytes, segments);
    // `QVERIFY2` prints both sets in the {…} form when they differ.
    const CodeBytes chosen = SegmentChooser().choose(glyph);
    QVERIFY2(chosen == segments, qPrintable(shown(chosen) + QStringLiteral(" instead of ") + shown(segments)));
}

void ProposalTest::inkBeyondTheBodyIsFoldedIn_data() {
    QTest::addColumn<GlyphInk>("body");
    QTest::addColumn<QRectF>("beyond");
    // The dots span y 110 to 125, above the capital height of 100; the bar below the cup spans y
    // -30 to -17, below the baseline.
    QTest::newRow("two dots above a frame")
        << boxes({{0, 0, 13, 100}, {67, 0, 13, 100}, {0, 0, 80, 13}, {0, 87, 80, 13}})
        << QRectF(10, 110, 60, 15);
    QTest::newRow("a bar below a cup")
        << boxes({{0, 0, 13, 70}, {67, 0, 13, 70}, {0, 0, 80, 13}}) << QRectF(0, -30, 80, 13);
}

// Ink above the capital height or below the baseline leaves a mark, and does not move the body.
void ProposalTest::inkBeyondTheBodyIsFoldedIn() {
    QFETCH(GlyphInk, body);
    QFETCH(QRectF, beyond);
    GlyphInk more = body;
    // The extra ink is appended to a copy, so `body` is chosen unchanged for comparison.
    more.outline.addPath(boxes({beyond}).outline);
    const SegmentChooser chooser;
    const CodeBytes plain = chooser.choose(body);
    const CodeBytes marked = chooser.choose(more);
    QVERIFY2(marked != plain, qPrintable(shown(plain)));
    // The AND equals `plain` only if every segment of the plain body is still lit, i.e. the extra
    // ink only adds segments.
    QVERIFY2((bitsOf(marked) & bitsOf(plain)) == bitsOf(plain),
             qPrintable(shown(marked) + QStringLiteral(" lost some of ") + shown(plain)));
}

void ProposalTest::storeMakesEachProposalOnce() {
    ProposalStore store;
    // A fresh store has made nothing.
    QCOMPARE(store.made(), std::size_t{0});
    const std::optional<CodeBytes> first = store.proposal(U'Ä');
    QVERIFY(first.has_value());
    // Asking again gives the identical proposal and, by the check below, no second one is made.
    QCOMPARE(store.proposal(U'Ä'), first);
    QVERIFY(store.canPropose(U'Ä'));
    QCOMPARE(store.made(), std::size_t{1});
    QVERIFY(!store.proposal(0xE000).has_value());
    QVERIFY(!store.canPropose(0xE000));
    QVERIFY(!store.canPropose(U' '));
    // The expected 3 is one entry for each distinct character asked (Ä, 0xE000, blank), whether or
    // not it had a proposal.
    QCOMPARE(store.made(), std::size_t{3});
    // The same character from a store of its own: the proposal depends on nothing else.
    QCOMPARE(ProposalStore().proposal(U'Ä'), first);
}

// The yardstick: the ready set's design is a stylised one, which the proposals do not read; most
// of the digits and capitals a font draws should still come within two segments of it.
void ProposalTest::digitsAndCapitalsNearTheReadyDesign() {
    ProposalStore store;
    int near = 0;
    int measured = 0;
    for (const ReadyCharacter& ready : readySet()) {
        const QChar code(ready.code);
        // Only digits and capitals of the ready set are measured; everything else in the set is
        // skipped.
        if (!code.isDigit() && !code.isUpper())
            continue;
        ++measured;
        const std::optional<CodeBytes> proposal = store.proposal(ready.code);
        QVERIFY(proposal.has_value());
        // `apart` counts segments lit in one shape but not the other.
        const int apart = distance(*proposal, ready.segments);
        if (apart <= 2)
            ++near;
        else
            qInfo("%s: %d segments apart, proposal %s, design %s", qPrintable(QString(code)), apart,
                  qPrintable(shown(*proposal)), qPrintable(shown(ready.segments)));
    }
    // Pins the number of measured characters, so the threshold below keeps its meaning.
    QCOMPARE(measured, 36);
    qInfo("%d of 36 within two segments of the design", near);
    // At least 20 of the 36 must lie within two segments of the design.
    QVERIFY2(near >= 20, qPrintable(QString::number(near)));
}

void ProposalTest::charactersBeyondAsciiAreTold() {
    ProposalStore store;
    const std::u32string eight = U"°ÄÖÜß€µΩ";
    std::vector<CodeBytes> proposals;
    for (const char32_t character : eight) {
        const std::optional<CodeBytes> proposal = store.proposal(character);
        QVERIFY(proposal.has_value());
        const QString name = QString::fromUcs4(&character, 1);
        qInfo("%s: %s", qPrintable(name), qPrintable(shown(*proposal)));
        // Each proposal must light at least two segments.
        QVERIFY2(std::popcount(static_cast<unsigned>(bitsOf(*proposal))) >= 2, qPrintable(name));
        // Each new proposal is compared with all earlier ones, so the eight must be pairwise
        // distinct; the message names the earlier character it matched.
        for (size_t other = 0; other < proposals.size(); ++other)
            QVERIFY2(proposals[other] != *proposal,
                     qPrintable(name + QStringLiteral(" as ") + QString::fromUcs4(&eight[other], 1)));
        proposals.push_back(*proposal);
    }
    // Each capital with an umlaut must differ from its plain letter, which relies on ink above the
    // body being folded in.
    for (const auto& [marked, plain] : {std::pair{U'Ä', U'A'}, {U'Ö', U'O'}, {U'Ü', U'U'}})
        QVERIFY2(store.proposal(marked) != store.proposal(plain),
                 qPrintable(shown(*store.proposal(plain))));
}

GLYPHOR_TEST_MAIN(ProposalTest)
#include "tst_proposal.moc"
