#include "model/SegmentIndex.h"
#include "model/SegmentNavigation.h"
#include "tests/main/TestMain.h"

#include <QTest>

#include <array>
#include <cstdlib>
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

// Arrow keys over the figure: where each arrow leads, that it runs round a line of the figure,
// that the opposite arrow leads back, and that a user can get from any segment to any other.
class TestSegmentNavigation : public QObject {
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void firstSegment_data();
    void firstSegment();
    void everyArrowRunsRoundALine();
    void oppositeArrowLeadsBack();
    void everySegmentReachesEveryOther();
};

void TestSegmentNavigation::moves_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("to");

    // Where Left, Right, Up and Down lead from each segment. The rows: the top bar (3, 15); the
    // upper sides, diagonals and centre stroke (7, 1, 13, 9, 11); the middle bar (5, 10); their
    // lower ones (4, 6, 2, 14, 8); the bottom bar (0, 12). The columns: the left sides (7, 4);
    // the left bar halves with the left diagonals (3, 1, 5, 6, 0); the centre strokes (13, 2);
    // the right ones (15, 9, 10, 14, 12); the right sides (11, 8). From the end of a row or
    // column an arrow goes round to its other end.
    struct Moves {
        int from;
        const char* name;
        int left, right, up, down;
    };
    const Moves table[] = {
        {0, "bottom bar, left half", 12, 12, 6, 3},   {1, "upper-left diagonal", 7, 13, 3, 5},
        {2, "lower centre stroke", 6, 14, 13, 13},    {3, "top bar, left half", 15, 15, 0, 1},
        {4, "lower-left side", 8, 6, 7, 7},           {5, "middle bar, left half", 10, 10, 1, 6},
        {6, "lower-left diagonal", 4, 2, 5, 0},       {7, "upper-left side", 11, 1, 4, 4},
        {8, "lower-right side", 14, 4, 11, 11},       {9, "upper-right diagonal", 13, 11, 15, 10},
        {10, "middle bar, right half", 5, 5, 9, 14},  {11, "upper-right side", 9, 7, 8, 8},
        {12, "bottom bar, right half", 0, 0, 14, 15}, {13, "upper centre stroke", 1, 9, 2, 2},
        {14, "lower-right diagonal", 2, 8, 10, 12},   {15, "top bar, right half", 3, 3, 12, 9},
    };
    for (const Moves& m : table) {
        for (const auto& [direction, to] :
             {std::pair{Direction::Left, m.left}, std::pair{Direction::Right, m.right},
              std::pair{Direction::Up, m.up}, std::pair{Direction::Down, m.down}})
            QTest::addRow("%s, %s", m.name, nameOf(direction)) << m.from << direction << to;
    }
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

// Pressed again and again, an arrow runs round a line of the figure and comes back where it
// began: every step goes the arrow's way, within 45 degrees of it, but one, the step round from
// the far end to the near one. No arrow stays.
void TestSegmentNavigation::everyArrowRunsRoundALine() {
    for (int start = 0; start < segmentCount; ++start) {
        for (Direction direction : directions) {
            int from = start;
            int stepsBack = 0;
            for (int steps = 1;; ++steps) {
                const int to = neighbourOf(from, direction);
                const QString where = QStringLiteral("%1 %2 gives %3")
                                          .arg(from)
                                          .arg(QLatin1String(nameOf(direction)))
                                          .arg(to);
                QVERIFY2(to >= 0 && to < segmentCount && to != from, qPrintable(where));
                const TwipsPoint a = segmentMiddle(from);
                const TwipsPoint b = segmentMiddle(to);
                const bool horizontal =
                    direction == Direction::Left || direction == Direction::Right;
                const bool forward = direction == Direction::Right || direction == Direction::Down;
                const int along = (horizontal ? b.x - a.x : b.y - a.y) * (forward ? 1 : -1);
                const int across = std::abs(horizontal ? b.y - a.y : b.x - a.x);
                if (along < 0)
                    ++stepsBack;
                else
                    QVERIFY2(along > 0 && across <= along, qPrintable(where));
                from = to;
                if (from == start)
                    break;
                QVERIFY2(steps < segmentCount, qPrintable(where + QStringLiteral(": no way back")));
            }
            QVERIFY2(stepsBack == 1, qPrintable(QStringLiteral("%1 %2 goes round %3 times")
                                                    .arg(start)
                                                    .arg(QLatin1String(nameOf(direction)))
                                                    .arg(stepsBack)));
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

GLYPHOR_TEST_APPLESS_MAIN(TestSegmentNavigation)
#include "tst_segmentnavigation.moc"
