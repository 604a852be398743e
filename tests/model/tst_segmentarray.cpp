/*
 * Exercises SegmentArray, the segment figure model: each test builds its own array, changes it
 * through toggle, clear, highlight and resetHighlight, then reads segments back by index or checks
 * what a registered observer was told. Colour and draw mode behave as separate per-segment states:
 * toggle and clear change only the colour, while highlight and resetHighlight change only the draw
 * mode. The observer is called per segment only when a state really changes, and a ChangeBatch
 * held open on the array holds those calls back and merges them until it is destroyed. The four
 * fixed border lines are checked as constants alongside.
 */
#include "model/BorderLines.h"
#include "model/SegmentArray.h"

#include <QTest>

#include <utility>
#include <vector>

using namespace glyphor;

// The segment figure: geometry, colours, draw modes and what observers hear of changes.
class TestSegmentArray : public QObject {
    Q_OBJECT

private slots:
    void startsUnlitWithCopyPen();
    void geometry_data();
    void geometry();
    void borderLines();
    void otherColorsCountAsUnlit();
    void toggleTwiceRestoresColor();
    void clearUnlightsEverySegmentAndKeepsDrawModes();
    void highlightNeverChangesColor();
    void resetHighlightRestoresCopyPen();
    void highlightedSegmentIsTheOneNotInCopyPen();
    void observerHearsEachRealChangeOnce();
    void observerHearsWhatChanged();
    void batchReportsNetChangesOnly_data();
    void batchReportsNetChangesOnly();
};

// A fresh array needs no setup: the constructor alone must give every segment the unlit colour,
// copyPen, a border width of 10 and dashStyle.
void TestSegmentArray::startsUnlitWithCopyPen() {
    const SegmentArray segments;
    for (int i = 0; i < segmentCount; ++i) {
        QCOMPARE(segments[i].borderColor, unlitColor);
        QCOMPARE(segments[i].drawMode, copyPen);
        QCOMPARE(segments[i].borderWidth, 10);
        QCOMPARE(segments[i].borderStyle, dashStyle);
    }
}

void TestSegmentArray::geometry_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    // Row i holds the expected endpoints of segment i as x1, y1, x2, y2, in the same order as the
    // columns declared above.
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

void TestSegmentArray::geometry() {
    QFETCH(int, index);
    const SegmentArray segments;
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    // Each endpoint is compared on its own, so a failure names the exact coordinate that differs.
    QCOMPARE(segments[index].x1, x1);
    QCOMPARE(segments[index].y1, y1);
    QCOMPARE(segments[index].x2, x2);
    QCOMPARE(segments[index].y2, y2);
}

void TestSegmentArray::borderLines() {
    // grey top and left, white bottom and right: a sunken frame around the figure.
    QCOMPARE(topBorder, (LineRecord{240, 120, 2160, 120, 0x00808080, copyPen, 1, solidStyle}));
    QCOMPARE(leftBorder, (LineRecord{240, 120, 240, 2760, 0x00808080, copyPen, 1, solidStyle}));
    QCOMPARE(bottomBorder, (LineRecord{240, 2760, 2160, 2760, 0x00FFFFFF, copyPen, 1, solidStyle}));
    QCOMPARE(rightBorder, (LineRecord{2160, 120, 2160, 2760, 0x00FFFFFF, copyPen, 1, solidStyle}));
}

// isLit compares the segment's colour with the colour passed in, so a segment painted any third
// colour reads as unlit, and the next toggle paints blue over it rather than going to unlitColor.
void TestSegmentArray::otherColorsCountAsUnlit() {
    SegmentArray segments;
    const Color red = 0x000000FF;
    segments.toggle(3, red); // a colour that is neither the lit nor the unlit one
    QCOMPARE(segments[3].borderColor, red);
    QVERIFY(!segments.isLit(3, blue));
    segments.toggle(3, blue); // unlit by the comparison, so toggling lights it
    QCOMPARE(segments[3].borderColor, blue);
}

void TestSegmentArray::toggleTwiceRestoresColor() {
    SegmentArray segments;
    for (int i = 0; i < segmentCount; ++i) {
        segments.toggle(i, blue);
        QCOMPARE(segments[i].borderColor, blue);
        QVERIFY(segments.isLit(i, blue));
        // The second toggle goes to unlitColor, not to whatever colour came before the first, so
        // toggling is an exact round trip only from the unlit state.
        segments.toggle(i, blue);
        QCOMPARE(segments[i].borderColor, unlitColor);
        QVERIFY(!segments.isLit(i, blue));
    }
}

void TestSegmentArray::clearUnlightsEverySegmentAndKeepsDrawModes() {
    SegmentArray segments;
    for (int i : {0, 5, 9, 15})
        segments.toggle(i, blue);
    // Segment 5 is both lit and in mergePen, so the loop can check that clear resets its colour
    // but leaves that draw mode alone.
    segments.highlight(5, mergePen);
    segments.clear();
    for (int i = 0; i < segmentCount; ++i) {
        QCOMPARE(segments[i].borderColor, unlitColor);
        QCOMPARE(segments[i].drawMode, i == 5 ? mergePen : copyPen);
    }
}

void TestSegmentArray::highlightNeverChangesColor() {
    SegmentArray segments;
    segments.toggle(7, blue);
    // Snapshot of every segment's colour, taken once before the loop and again after each
    // highlight to show that highlighting never repaints, even for the lit segment 7.
    const auto colors = [&] {
        std::vector<Color> c;
        for (int i = 0; i < segmentCount; ++i)
            c.push_back(segments[i].borderColor);
        return c;
    };
    const std::vector<Color> before = colors();
    for (int i = 0; i < segmentCount; ++i) {
        // Resetting first keeps at most one segment in mergePen on each pass.
        segments.resetHighlight();
        segments.highlight(i, mergePen);
        QCOMPARE(segments[i].drawMode, mergePen);
        QCOMPARE(colors(), before);
    }
}

void TestSegmentArray::resetHighlightRestoresCopyPen() {
    SegmentArray segments;
    segments.highlight(2, mergePen);
    // Two segments are in mergePen at once here, and resetHighlight has to undo both.
    segments.highlight(11, mergePen);
    segments.resetHighlight();
    for (int i = 0; i < segmentCount; ++i)
        QCOMPARE(segments[i].drawMode, copyPen);
}

void TestSegmentArray::highlightedSegmentIsTheOneNotInCopyPen() {
    SegmentArray segments;
    // noSegment is the answer when every segment is in copyPen, as on a fresh array.
    QCOMPARE(segments.highlightedSegment(), noSegment);
    segments.highlight(7, mergePen);
    QCOMPARE(segments.highlightedSegment(), 7);
    segments.toggle(7, blue); // lighting it keeps its highlight
    segments.toggle(3, blue);
    QCOMPARE(segments.highlightedSegment(), 7);
    // Resetting before highlighting 12 leaves a single segment outside copyPen, so there is only
    // one right answer.
    segments.resetHighlight();
    segments.highlight(12, mergePen);
    QCOMPARE(segments.highlightedSegment(), 12);
    segments.resetHighlight();
    QCOMPARE(segments.highlightedSegment(), noSegment);
}

void TestSegmentArray::observerHearsEachRealChangeOnce() {
    SegmentArray segments;
    std::vector<int> heard;
    // The lambda captures heard by reference; with no application object or event loop running,
    // each call has to arrive during the mutating call itself.
    segments.setObserver([&](int i, SegmentArray::Change) { heard.push_back(i); });

    segments.toggle(4, blue);
    segments.highlight(9, mergePen);
    segments.highlight(9, mergePen); // no change, nothing to repaint
    segments.clear();                // only segment 4 was lit
    segments.resetHighlight();       // only segment 9 was highlighted
    QCOMPARE(heard, (std::vector<int>{4, 9, 4, 9}));
}

// A view announces a switch and a highlight differently, so it has to know which it was.
void TestSegmentArray::observerHearsWhatChanged() {
    SegmentArray segments;
    std::vector<std::pair<bool, bool>> heard; // colour, draw mode
    segments.setObserver([&](int, SegmentArray::Change change) {
        heard.emplace_back(change.color, change.drawMode);
    });

    segments.toggle(4, blue);
    segments.highlight(4, mergePen);
    {
        // Inside the batch, segment 4 both leaves mergePen and goes unlit; when the batch closes,
        // these arrive merged into one call with both flags set, which gives the third entry
        // {true, true}.
        SegmentArray::ChangeBatch batch(segments);
        segments.resetHighlight();
        segments.toggle(4, blue);
    }
    QCOMPARE(heard,
             (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {true, true}}));
}

void TestSegmentArray::batchReportsNetChangesOnly_data() {
    QTest::addColumn<int>("highlightedBefore");
    QTest::addColumn<int>("highlightedAfter");
    QTest::addColumn<std::vector<int>>("expected");
    // Segment 5 loses mergePen and gets it back inside the batch, so its net state is unchanged
    // and nothing is reported.
    QTest::newRow("stays on one segment") << 5 << 5 << std::vector<int>{};
    QTest::newRow("to a neighbour") << 5 << 10 << std::vector<int>{5, 10};
    // -1 stands for no highlight on that side of the batch; the if statements in
    // batchReportsNetChangesOnly skip the highlight call for it.
    QTest::newRow("onto a gap") << 5 << -1 << std::vector<int>{5};
    QTest::newRow("from a gap") << -1 << 12 << std::vector<int>{12};
    QTest::newRow("gap to gap") << -1 << -1 << std::vector<int>{};
}

void TestSegmentArray::batchReportsNetChangesOnly() {
    QFETCH(int, highlightedBefore);
    QFETCH(int, highlightedAfter);
    QFETCH(std::vector<int>, expected);

    SegmentArray segments;
    // This highlight happens before the observer is registered, so it is never heard.
    if (highlightedBefore >= 0)
        segments.highlight(highlightedBefore, mergePen);
    std::vector<int> heard;
    segments.setObserver([&](int i, SegmentArray::Change) { heard.push_back(i); });
    {
        // The batch's destructor at the closing brace delivers the net changes, so heard is
        // compared only after the scope ends.
        SegmentArray::ChangeBatch batch(segments);
        segments.resetHighlight();
        if (highlightedAfter >= 0)
            segments.highlight(highlightedAfter, mergePen);
        QVERIFY(heard.empty()); // nothing is heard while the batch is open
    }
    QCOMPARE(heard, expected);
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication; these tests touch only the
// model.
QTEST_APPLESS_MAIN(TestSegmentArray)
#include "tst_segmentarray.moc"
