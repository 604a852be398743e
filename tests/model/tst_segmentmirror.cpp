/*
 * Checks the figure's two mirror symmetries and set inversion: mirroredLeftRight and
 * mirroredTopBottom are tested per segment index and on whole lit sets held as CodeBytes, and
 * inverted is tested on CodeBytes. Helpers in the anonymous namespace convert between a list of
 * segment indices, an int mask with bit i for segment i, and a CodeBytes pair whose first holds
 * the low byte and whose second holds the high byte. Table-driven tests pin specific images. The
 * exhaustive tests walk every mask below 1 << segmentCount to check that mirroring and inversion
 * map sets one to one and undo themselves.
 */
#include "model/SegmentIndex.h"
#include "model/SegmentMirror.h"
#include "tests/main/TestMain.h"
#include "tests/model/CodeBytesText.h"

#include <QTest>

#include <array>
#include <bit>

using namespace glyphor;

namespace {

// Selects which mirror function imageOf calls, so one data-driven test covers both axes.
enum class Axis { LeftRight, TopBottom };

int imageOf(Axis axis, int segment) {
    return axis == Axis::LeftRight ? mirroredLeftRight(segment) : mirroredTopBottom(segment);
}

// Whole-set overload, mirroring every lit segment held in a CodeBytes at once.
CodeBytes imageOf(Axis axis, CodeBytes lit) {
    return axis == Axis::LeftRight ? mirroredLeftRight(lit) : mirroredTopBottom(lit);
}

// Splits a mask low byte first: bits 0x8001 (segments 0 and 15) become {0x01, 0x80}. The high byte
// stays within 0xFF only for masks below 0x10000.
CodeBytes bytesOf(int bits) {
    return {bits & 0xFF, bits >> 8};
}

CodeBytes bytesOf(const QList<int>& segments) {
    int bits = 0;
    // Duplicates collapse to one bit and list order does not matter, so letter rows may name
    // segments in any order.
    for (const int segment : segments)
        bits |= 1 << segment;
    return bytesOf(bits);
}

int bitsOf(CodeBytes bytes) {
    // << binds tighter than |, so this is first | (second << 8), which reverses bytesOf for
    // byte-sized halves.
    return bytes.first | bytes.second << 8;
}

// Shared data rows for the tests that run once per axis; it declares the axis column itself, so
// callers add nothing else.
void addAxisRows() {
    QTest::addColumn<Axis>("axis");
    QTest::newRow("left to right") << Axis::LeftRight;
    QTest::newRow("top to bottom") << Axis::TopBottom;
}

} // namespace

// Registers Axis with Qt's metatype system, which QTest::addColumn<Axis> and QFETCH<Axis> need.
Q_DECLARE_METATYPE(Axis)

// The figure's mirror images, segment by segment and for whole lit sets, and inverting.
class TestSegmentMirror : public QObject {
    Q_OBJECT

private slots:
    void segmentImages_data();
    void segmentImages();
    void imagesPairTheSegmentsOff_data();
    void imagesPairTheSegmentsOff();
    void letterImages_data();
    void letterImages();
    void everyLitSetsImage_data();
    void everyLitSetsImage();
    void inverted_data();
    void inverted();
    void everyLitSetInverted();
};

void TestSegmentMirror::segmentImages_data() {
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("image");
    QTest::newRow("top bar, left half to right half") << Axis::LeftRight << 3 << 15;
    QTest::newRow("upper-right diagonal to upper-left") << Axis::LeftRight << 9 << 1;
    QTest::newRow("lower-right diagonal to lower-left") << Axis::LeftRight << 14 << 6;
    QTest::newRow("upper-right side to upper-left") << Axis::LeftRight << 11 << 7;
    QTest::newRow("upper centre stroke is its own image") << Axis::LeftRight << 13 << 13;
    QTest::newRow("top bar to bottom bar") << Axis::TopBottom << 3 << 0;
    QTest::newRow("upper centre stroke to lower") << Axis::TopBottom << 13 << 2;
    QTest::newRow("upper-left diagonal to lower-left") << Axis::TopBottom << 1 << 6;
    QTest::newRow("lower-left side to upper-left") << Axis::TopBottom << 4 << 7;
    QTest::newRow("middle bar is its own image") << Axis::TopBottom << 10 << 10;
}

void TestSegmentMirror::segmentImages() {
    QFETCH(Axis, axis);
    QFETCH(int, segment);
    QFETCH(int, image);
    QCOMPARE(imageOf(axis, segment), image);
}

void TestSegmentMirror::imagesPairTheSegmentsOff_data() {
    addAxisRows();
}

// Each segment's image is a segment whose image is the first one again, and no two segments
// share an image.
void TestSegmentMirror::imagesPairTheSegmentsOff() {
    QFETCH(Axis, axis);
    std::array<bool, segmentCount> isImage{};
    for (int segment = 0; segment < segmentCount; ++segment) {
        const int image = imageOf(axis, segment);
        // The range is checked before isImage[image] is indexed, so a bad image fails the test
        // rather than reading outside the array.
        QVERIFY(image >= 0 && image < segmentCount);
        QCOMPARE(imageOf(axis, image), segment);
        QVERIFY2(!isImage[image], qPrintable(QStringLiteral("%1 is an image twice").arg(image)));
        isImage[image] = true;
    }
}

void TestSegmentMirror::letterImages_data() {
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<QList<int>>("image");
    QTest::newRow("L, left to right")
        << Axis::LeftRight << QList<int>{7, 4, 0, 12} << QList<int>{11, 8, 12, 0};
    QTest::newRow("L, top to bottom")
        << Axis::TopBottom << QList<int>{7, 4, 0, 12} << QList<int>{4, 7, 3, 15};
    QTest::newRow("F, left to right")
        << Axis::LeftRight << QList<int>{3, 15, 7, 4, 5} << QList<int>{15, 3, 11, 8, 10};
    QTest::newRow("F, top to bottom")
        << Axis::TopBottom << QList<int>{3, 15, 7, 4, 5} << QList<int>{0, 12, 4, 7, 5};
    QTest::newRow("K, left to right")
        << Axis::LeftRight << QList<int>{7, 4, 9, 14} << QList<int>{11, 8, 1, 6};
    QTest::newRow("K is its own image top to bottom")
        << Axis::TopBottom << QList<int>{7, 4, 9, 14} << QList<int>{7, 4, 9, 14};
    QTest::newRow("N, left to right")
        << Axis::LeftRight << QList<int>{7, 4, 1, 14, 11, 8} << QList<int>{11, 8, 9, 6, 7, 4};
    // Edge rows: the empty set and the full set each map to themselves.
    QTest::newRow("nothing lit") << Axis::LeftRight << QList<int>{} << QList<int>{};
    QTest::newRow("everything lit")
        << Axis::TopBottom << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
}

void TestSegmentMirror::letterImages() {
    QFETCH(Axis, axis);
    QFETCH(QList<int>, lit);
    QFETCH(QList<int>, image);
    // Both sides go through bytesOf, so the comparison is between sets, not between list orders.
    QCOMPARE(imageOf(axis, bytesOf(lit)), bytesOf(image));
}

void TestSegmentMirror::everyLitSetsImage_data() {
    addAxisRows();
}

// Mirroring a set is mirroring its segments: a single lit segment goes to its image, the image
// of two sets together is their images together, no segment is gained or lost, and the image's
// image is the set again.
void TestSegmentMirror::everyLitSetsImage() {
    QFETCH(Axis, axis);
    // Single-segment sets come first, tying the set mirror to the per-segment mirror before the
    // general checks.
    for (int segment = 0; segment < segmentCount; ++segment)
        QCOMPARE(imageOf(axis, bytesOf(QList<int>{segment})),
                 bytesOf(QList<int>{imageOf(axis, segment)}));
    // All three checks are folded into one condition, so only a failing set builds a message;
    // QFAIL returns at the first failure and prints the mask as 16 binary digits.
    for (int bits = 0; bits < 1 << segmentCount; ++bits) {
        const CodeBytes image = imageOf(axis, bytesOf(bits));
        // Mirroring the low and high byte separately and ORing the results checks that mirroring
        // distributes over union: 0x8001 has to image to the image of 0x0001 ORed with that of
        // 0x8000.
        const int lowHalf = bits & 0x00FF;
        const int highHalf = bits & 0xFF00;
        const int imagesTogether =
            bitsOf(imageOf(axis, bytesOf(lowHalf))) | bitsOf(imageOf(axis, bytesOf(highHalf)));
        if (bitsOf(image) != imagesTogether ||
            std::popcount(unsigned(bitsOf(image))) != std::popcount(unsigned(bits)) ||
            imageOf(axis, image) != bytesOf(bits))
            QFAIL(qPrintable(QStringLiteral("segments %1").arg(bits, 16, 2, QLatin1Char('0'))));
    }
}

void TestSegmentMirror::inverted_data() {
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<QList<int>>("unlit");
    QTest::newRow("nothing lit") << QList<int>{} << QList<int>{0, 1, 2,  3,  4,  5,  6,  7,
                                                               8, 9, 10, 11, 12, 13, 14, 15};
    QTest::newRow("L") << QList<int>{7, 4, 0, 12}
                       << QList<int>{1, 2, 3, 5, 6, 8, 9, 10, 11, 13, 14, 15};
    QTest::newRow("A") << QList<int>{0, 1, 2, 4, 5, 6, 9, 13}
                       << QList<int>{3, 7, 8, 10, 11, 12, 14, 15};
    QTest::newRow("first and last")
        << QList<int>{0, 15} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
}

void TestSegmentMirror::inverted() {
    QFETCH(QList<int>, lit);
    QFETCH(QList<int>, unlit);
    // The check runs both ways because each row's two lists are complements of each other.
    QCOMPARE(glyphor::inverted(bytesOf(lit)), bytesOf(unlit));
    QCOMPARE(glyphor::inverted(bytesOf(unlit)), bytesOf(lit));
}

// For every set: each segment is lit in exactly one of the set and its inverse, each byte of
// the inverse stays a byte, and inverting twice gives the set again.
void TestSegmentMirror::everyLitSetInverted() {
    for (int bits = 0; bits < 1 << segmentCount; ++bits) {
        const CodeBytes lit = bytesOf(bits);
        const CodeBytes image = glyphor::inverted(lit);
        bool exactlyOne = true;
        for (int segment = 0; segment < segmentCount; ++segment)
            exactlyOne = exactlyOne && isLitIn(lit, segment) != isLitIn(image, segment);
        // A range check on each byte catches an inversion that sets bits above bit 7 in either
        // half.
        const bool bytes =
            image.first >= 0 && image.first <= 0xFF && image.second >= 0 && image.second <= 0xFF;
        if (!exactlyOne || !bytes || glyphor::inverted(image) != lit)
            QFAIL(qPrintable(QStringLiteral("segments %1").arg(bits, 16, 2, QLatin1Char('0'))));
    }
}

GLYPHOR_TEST_APPLESS_MAIN(TestSegmentMirror)
#include "tst_segmentmirror.moc"
