#include "model/SegmentIndex.h"
#include "model/SegmentNavigation.h"

#include <QTest>

#include <array>
#include <vector>

using namespace glyphor;

Q_DECLARE_METATYPE(glyphor::Direction)

namespace {

constexpr std::array<Direction, 4> directions{Direction::Left, Direction::Right, Direction::Up,
                                              Direction::Down};

const char* nameOf(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return "left";
    case Direction::Right:
        return "right";
    case Direction::Up:
        return "up";
    case Direction::Down:
        return "down";
    }
    return "?";
}

Direction opposite(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        return Direction::Left;
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        return Direction::Up;
    }
    return direction;
}

} // namespace

// Arrow keys over the figure: where each arrow leads, that it never leads backwards, that the
// opposite arrow leads back, and that a user can get from any segment to any other.
class TestSegmentNavigation : public QObject {
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void firstSegment_data();
    void firstSegment();
    void everyMoveGoesTheArrowsWay();
    void oppositeArrowLeadsBack();
    void everySegmentReachesEveryOther();
};

void TestSegmentNavigation::moves_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("to");

    QTest::newRow("top bar, left half to right half") << 3 << Direction::Right << 15;
    QTest::newRow("top bar, right half to left half") << 15 << Direction::Left << 3;
    QTest::newRow("upper diagonal to upper centre stroke") << 1 << Direction::Right << 13;
    QTest::newRow("upper centre stroke to upper-right diagonal") << 13 << Direction::Right << 9;
    QTest::newRow("upper-right diagonal to upper-right side") << 9 << Direction::Right << 11;
    QTest::newRow("upper-left side down to lower-left side") << 7 << Direction::Down << 4;
    QTest::newRow("lower-right side up to upper-right side") << 8 << Direction::Up << 11;
    QTest::newRow("upper diagonal down to middle bar") << 1 << Direction::Down << 5;
    QTest::newRow("middle bar down to lower diagonal") << 5 << Direction::Down << 6;
    QTest::newRow("lower diagonal down to bottom bar") << 6 << Direction::Down << 0;
    QTest::newRow("middle bar, left half to right half") << 5 << Direction::Right << 10;
    // Straight on wins over a middle bar that is nearer but off to the side.
    QTest::newRow("upper centre stroke down to lower one") << 13 << Direction::Down << 2;
    QTest::newRow("lower centre stroke up to upper one") << 2 << Direction::Up << 13;
    // The bar halves lead to the diagonals straight above or below them, and back only there:
    // the centre strokes and the sides find nothing left that way.
    QTest::newRow("bottom bar up to lower diagonal") << 0 << Direction::Up << 6;
    QTest::newRow("top bar down to upper diagonal") << 15 << Direction::Down << 9;
    QTest::newRow("lower centre stroke down stays") << 2 << Direction::Down << 2;
    QTest::newRow("upper centre stroke up stays") << 13 << Direction::Up << 13;
    QTest::newRow("upper-left side up stays") << 7 << Direction::Up << 7;
    QTest::newRow("lower-right side down stays") << 8 << Direction::Down << 8;
    // Nothing lies that way within 45 degrees: the highlight stays.
    QTest::newRow("top bar up stays") << 3 << Direction::Up << 3;
    QTest::newRow("upper-right side right stays") << 11 << Direction::Right << 11;
    QTest::newRow("bottom bar down stays") << 12 << Direction::Down << 12;
    QTest::newRow("middle bar left stays, the sides are too steep") << 5 << Direction::Left << 5;
}

void TestSegmentNavigation::moves() {
    QFETCH(int, from);
    QFETCH(Direction, direction);
    QFETCH(int, to);
    QCOMPARE(neighbourOf(from, direction), to);
}

void TestSegmentNavigation::firstSegment_data() {
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("segment");

    QTest::newRow("left: middle bar, left half") << Direction::Left << 5;
    QTest::newRow("right: middle bar, right half") << Direction::Right << 10;
    QTest::newRow("up: upper centre stroke") << Direction::Up << 13;
    QTest::newRow("down: lower centre stroke") << Direction::Down << 2;
}

void TestSegmentNavigation::firstSegment() {
    QFETCH(Direction, direction);
    QFETCH(int, segment);
    QCOMPARE(glyphor::firstSegment(direction), segment);
}

void TestSegmentNavigation::everyMoveGoesTheArrowsWay() {
    for (int from = 0; from < segmentCount; ++from) {
        for (Direction direction : directions) {
            const int to = neighbourOf(from, direction);
            QVERIFY(to >= 0 && to < segmentCount);
            if (to == from)
                continue;
            const TwipsPoint a = segmentMiddle(from);
            const TwipsPoint b = segmentMiddle(to);
            const double along = direction == Direction::Left    ? a.x - b.x
                                 : direction == Direction::Right ? b.x - a.x
                                 : direction == Direction::Up    ? a.y - b.y
                                                                 : b.y - a.y;
            QVERIFY2(along > 0, qPrintable(QStringLiteral("%1 %2 gives %3")
                                               .arg(from)
                                               .arg(QLatin1String(nameOf(direction)))
                                               .arg(to)));
        }
    }
}

void TestSegmentNavigation::oppositeArrowLeadsBack() {
    for (int from = 0; from < segmentCount; ++from) {
        for (Direction direction : directions) {
            const int to = neighbourOf(from, direction);
            if (to == from)
                continue;
            const int back = neighbourOf(to, opposite(direction));
            QVERIFY2(back == from, qPrintable(QStringLiteral("%1 %2 gives %3, and back gives %4")
                                                  .arg(from)
                                                  .arg(QLatin1String(nameOf(direction)))
                                                  .arg(to)
                                                  .arg(back)));
        }
    }
}

void TestSegmentNavigation::everySegmentReachesEveryOther() {
    for (int start = 0; start < segmentCount; ++start) {
        std::array<bool, segmentCount> reached{};
        reached[start] = true;
        std::vector<int> pending{start};
        while (!pending.empty()) {
            const int from = pending.back();
            pending.pop_back();
            for (Direction direction : directions) {
                const int to = neighbourOf(from, direction);
                if (!reached[to]) {
                    reached[to] = true;
                    pending.push_back(to);
                }
            }
        }
        for (int target = 0; target < segmentCount; ++target)
            QVERIFY2(reached[target],
                     qPrintable(QStringLiteral("%1 never reaches %2").arg(start).arg(target)));
    }
}

QTEST_APPLESS_MAIN(TestSegmentNavigation)
#include "tst_segmentnavigation.moc"
