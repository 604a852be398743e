/*
 * Checks the hit test that maps a pointer position in twips to one of 16 segments. columnBand and
 * rowBand each map one coordinate to a band numbered from 1, or to 0 outside every band, and
 * segmentAt turns a point into a segment index or noSegment. Band bounds are included, so rows sit
 * exactly on each bound and just past it.
 */
#include "model/HitZones.h"
#include "model/SegmentIndex.h"
#include "tests/facts/TestFacts.h"
#include "tests/main/TestMain.h"

#include <QTest>

#include <limits>

using namespace glyphor;

// Pointer positions in twips to segments: closed bands tested in order, exact comparisons.
class TestHitZones : public QObject {
    Q_OBJECT

private slots:
    void columns_data();
    void columns();
    void rows_data();
    void rows();
    void segments_data();
    void segments();
    void everyZoneCentreFindsItsSegment();
    void gapsGiveNoSegmentWhateverTheOtherCoordinate();
};

void TestHitZones::columns_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("column");
    // The column bands these rows pin down are 420 to 570, 580 to 1100, 1150 to 1250, 1300 to
    // 1800, and above 1800 up to 2000.
    QTest::newRow("left of everything") << 419.999 << 0;
    QTest::newRow("420") << 420.0 << 1;
    QTest::newRow("570") << 570.0 << 1;
    QTest::newRow("570.0001") << 570.0001 << 0;
    QTest::newRow("575") << 575.0 << 0;
    QTest::newRow("579.99") << 579.99 << 0;
    QTest::newRow("580") << 580.0 << 2;
    QTest::newRow("1100") << 1100.0 << 2;
    QTest::newRow("1100.5 past the left half") << 1100.5 << 0;
    QTest::newRow("1120 gap") << 1120.0 << 0;
    QTest::newRow("1149.5 before the centre strokes") << 1149.5 << 0;
    QTest::newRow("1150") << 1150.0 << 3;
    QTest::newRow("1250") << 1250.0 << 3;
    QTest::newRow("1250.5 past the centre strokes") << 1250.5 << 0;
    QTest::newRow("1275 gap") << 1275.0 << 0;
    QTest::newRow("1299.5 before the right half") << 1299.5 << 0;
    QTest::newRow("1300") << 1300.0 << 4;
    // 1800 closes band 4 and would open band 5; band 4 takes it, so band 5 starts just above 1800.
    QTest::newRow("1800 shared bound goes to the first") << 1800.0 << 4;
    QTest::newRow("1800.5") << 1800.5 << 5;
    QTest::newRow("2000") << 2000.0 << 5;
    QTest::newRow("2000.001") << 2000.001 << 0;
    QTest::newRow("negative") << -15.0 << 0;
    // NaN fails every comparison and so lands in no band.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestHitZones::columns() {
    QFETCH(double, x);
    QFETCH(int, column);
    QCOMPARE(columnBand(x), column);
}

void TestHitZones::rows_data() {
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("row");
    // The row bands are 270 to 430, 600 to 1250, 1350 to 1550, 1650 to 2300 and 2450 to 2650, each
    // bound included.
    QTest::newRow("269.9") << 269.9 << 0;
    QTest::newRow("270") << 270.0 << 1;
    QTest::newRow("430") << 430.0 << 1;
    QTest::newRow("430.5 past the top bar") << 430.5 << 0;
    QTest::newRow("500 gap") << 500.0 << 0;
    QTest::newRow("599.5 before the upper half") << 599.5 << 0;
    QTest::newRow("600") << 600.0 << 2;
    QTest::newRow("1250") << 1250.0 << 2;
    QTest::newRow("1250.5 past the upper half") << 1250.5 << 0;
    QTest::newRow("1300 end of segment 7") << 1300.0 << 0;
    QTest::newRow("1349.5 before the middle bar") << 1349.5 << 0;
    QTest::newRow("1350") << 1350.0 << 3;
    QTest::newRow("1550") << 1550.0 << 3;
    QTest::newRow("1550.5 past the middle bar") << 1550.5 << 0;
    QTest::newRow("1600 top of segment 4") << 1600.0 << 0;
    QTest::newRow("1649.5 before the lower half") << 1649.5 << 0;
    QTest::newRow("1650") << 1650.0 << 4;
    QTest::newRow("2300") << 2300.0 << 4;
    QTest::newRow("2300.5 past the lower half") << 2300.5 << 0;
    QTest::newRow("2400 gap") << 2400.0 << 0;
    QTest::newRow("2449.5 before the bottom bar") << 2449.5 << 0;
    QTest::newRow("2450") << 2450.0 << 5;
    QTest::newRow("2650") << 2650.0 << 5;
    QTest::newRow("2650.01") << 2650.01 << 0;
}

void TestHitZones::rows() {
    QFETCH(double, y);
    QFETCH(int, row);
    QCOMPARE(rowBand(y), row);
}

void TestHitZones::segments_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("segment");
    QTest::newRow("middle bar left") << 900.0 << 1400.0 << 5;
    QTest::newRow("upper right side") << 1920.0 << 900.0 << 11;
    QTest::newRow("top bar right") << 1500.0 << 360.0 << 15;
    // This point is in column band 3 and row band 3, yet segmentAt gives no segment there.
    QTest::newRow("centre") << 1200.0 << 1440.0 << noSegment;
    QTest::newRow("between the left sides") << 480.0 << 1440.0 << noSegment;
    QTest::newRow("column 1 row 1 is empty") << 480.0 << 360.0 << noSegment;
    QTest::newRow("column 5 row 5 is empty") << 1920.0 << 2520.0 << noSegment;
    // Both points are in row band 2: x 1800 falls in column band 4 and x 2000 in column band 5,
    // which give different segments.
    QTest::newRow("x 1800 is the right half") << 1800.0 << 900.0 << 9;
    QTest::newRow("x 2000 is the right side") << 2000.0 << 900.0 << 11;
    // y 1300 lies between row bands 2 and 3, so no segment is picked at this point.
    QTest::newRow("lower end of 7 cannot be picked") << 480.0 << 1300.0 << noSegment;
    QTest::newRow("upper end of 8 cannot be picked") << 1920.0 << 1600.0 << noSegment;
    // x 1100 and y 2650 are each the closing bound of their band, and both bounds count as inside.
    QTest::newRow("fraction inside") << 1100.0 << 2650.0 << 0;
    QTest::newRow("outside the figure") << 3000.0 << 1000.0 << noSegment;
}

void TestHitZones::segments() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, segment);
    QCOMPARE(segmentAt(x, y), segment);
}

void TestHitZones::everyZoneCentreFindsItsSegment() {
    // The middle of each segment line lies in that segment's own zone: the widget tests and the
    // benchmarks pick segments through these points.
    for (int i = 0; i < 16; ++i) {
        // test::segmentMiddles holds one point per segment, indexed by segment number.
        const TwipsPoint mid = test::segmentMiddles[static_cast<size_t>(i)];
        QCOMPARE(segmentAt(mid.x, mid.y), i);
    }
}

void TestHitZones::gapsGiveNoSegmentWhateverTheOtherCoordinate() {
    // y 500 lies between row bands 1 and 2, and x 1120 and 575 lie between column bands, so each
    // gives no segment while the other coordinate steps by 7.5 from 0 to 2800.
    for (double other = 0; other <= 2800; other += 7.5) {
        QCOMPARE(segmentAt(other, 500.0), noSegment);
        QCOMPARE(segmentAt(1120.0, other), noSegment);
        QCOMPARE(segmentAt(575.0, other), noSegment);
    }
}

GLYPHOR_TEST_APPLESS_MAIN(TestHitZones)
#include "tst_hitzones.moc"
