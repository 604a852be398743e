// How the figure's lines are painted: where each segment runs, its pen, and the sunken border.
// Colours and draw modes are chosen here, from a segment's state, and nowhere else.

#include "figure/SegmentLines.h"
#include "model/BorderLines.h"
#include "model/SegmentIndex.h"
#include "tests/main/TestMain.h"

#include <QTest>

using namespace glyphor;

Q_DECLARE_METATYPE(glyphor::Highlight)

class TestSegmentLines : public QObject {
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void pen_data();
    void pen();
    void borderLines();
};

void TestSegmentLines::geometry_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    const int table[16][4] = {
        {1080, 2520, 600, 2520},  {720, 600, 960, 1200},    {1200, 1680, 1200, 2280},
        {600, 360, 1080, 360},    {480, 1560, 480, 2280},   {720, 1440, 1080, 1440},
        {720, 2280, 960, 1680},   {480, 600, 480, 1320},    {1920, 1560, 1920, 2280},
        {1680, 600, 1440, 1200},  {1320, 1440, 1680, 1440}, {1920, 600, 1920, 1320},
        {1800, 2520, 1320, 2520}, {1200, 600, 1200, 1200},  {1440, 1680, 1680, 2280},
        {1320, 360, 1800, 360},
    };
    for (int i = 0; i < 16; ++i) {
        QTest::addRow("segment %d", i)
            << i << table[i][0] << table[i][1] << table[i][2] << table[i][3];
    }
}

void TestSegmentLines::geometry() {
    QFETCH(int, index);
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    // Lit or highlighted, a segment stays where it is.
    for (const bool lit : {false, true}) {
        for (const Highlight highlight :
             {Highlight::none, Highlight::pointer, Highlight::keyboard}) {
            const LineRecord line = segmentLine(index, lit, highlight);
            QCOMPARE(line.x1, x1);
            QCOMPARE(line.y1, y1);
            QCOMPARE(line.x2, x2);
            QCOMPARE(line.y2, y2);
        }
    }
}

void TestSegmentLines::pen_data() {
    QTest::addColumn<bool>("lit");
    QTest::addColumn<Highlight>("highlight");
    QTest::addColumn<Color>("color");
    QTest::addColumn<int>("drawMode");
    // Colours as 0x00BBGGRR. The pointer's highlight merges its colour with the pixels beneath
    // (draw mode 15); everything else copies (13). The keyboard's has colours of its own.
    QTest::newRow("unlit") << false << Highlight::none << Color{0x00E0E0E0} << 13;
    QTest::newRow("lit") << true << Highlight::none << Color{0x00FF0000} << 13;
    QTest::newRow("unlit under the pointer")
        << false << Highlight::pointer << Color{0x00E0E0E0} << 15;
    QTest::newRow("lit under the pointer") << true << Highlight::pointer << Color{0x00FF0000} << 15;
    QTest::newRow("unlit under the keyboard")
        << false << Highlight::keyboard << Color{0x00A0A0A0} << 13;
    QTest::newRow("lit under the keyboard")
        << true << Highlight::keyboard << Color{0x00800000} << 13;
}

// A dashed pen ten pixels wide, the colour and draw mode of the segment's state.
void TestSegmentLines::pen() {
    QFETCH(bool, lit);
    QFETCH(Highlight, highlight);
    QFETCH(Color, color);
    QFETCH(int, drawMode);
    for (int i = 0; i < segmentCount; ++i) {
        const LineRecord line = segmentLine(i, lit, highlight);
        QCOMPARE(line.borderWidth, 10);
        QCOMPARE(line.borderStyle, dashStyle);
        QCOMPARE(line.borderColor, color);
        QCOMPARE(line.drawMode, drawMode);
    }
}

void TestSegmentLines::borderLines() {
    // grey top and left, white bottom and right: a sunken frame around the figure.
    QCOMPARE(topBorder, (LineRecord{240, 120, 2160, 120, 0x00808080, copyPen, 1, solidStyle}));
    QCOMPARE(leftBorder, (LineRecord{240, 120, 240, 2760, 0x00808080, copyPen, 1, solidStyle}));
    QCOMPARE(bottomBorder, (LineRecord{240, 2760, 2160, 2760, 0x00FFFFFF, copyPen, 1, solidStyle}));
    QCOMPARE(rightBorder, (LineRecord{2160, 120, 2160, 2760, 0x00FFFFFF, copyPen, 1, solidStyle}));
}

GLYPHOR_TEST_APPLESS_MAIN(TestSegmentLines)
#include "tst_segment_lines.moc"
