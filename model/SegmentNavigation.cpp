#include "model/SegmentNavigation.h"

#include "model/BorderLines.h"
#include "model/SegmentGeometry.h"
#include "model/SegmentIndex.h"

#include <cmath>
#include <limits>

namespace glyphor {

namespace {

// How far a position lies along the direction and how far off to the side of it.
struct Offset {
    double along;
    double across;
};

Offset offsetOf(TwipsPosition from, TwipsPosition to, Direction direction) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    switch (direction) {
    case Direction::Left:
        return {-dx, std::abs(dy)};
    case Direction::Right:
        return {dx, std::abs(dy)};
    case Direction::Up:
        return {-dy, std::abs(dx)};
    case Direction::Down:
        return {dy, std::abs(dx)};
    }
    return {0, 0};
}

// The best segment other than `except` in the direction from `from`, or noSegment.
int nearestTowards(TwipsPosition from, Direction direction, int except) {
    int best = noSegment;
    double bestScore = std::numeric_limits<double>::infinity();
    for (int candidate = 0; candidate < segmentCount; ++candidate) {
        if (candidate == except)
            continue;
        const Offset offset = offsetOf(from, segmentMiddle(candidate), direction);
        if (offset.along <= 0 || offset.across > offset.along)
            continue;
        // Straight on counts for more than near: from the upper centre stroke, Down goes to the
        // lower centre stroke, not to a middle bar half as far off to the side.
        const double score = offset.along + 2 * offset.across;
        if (score < bestScore) { // strictly less: of equals the first, the lowest index, stays
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

TwipsPosition segmentMiddle(int segment) {
    const SegmentEnds& e = segmentEnds[segment];
    return {(e.x1 + e.x2) / 2.0, (e.y1 + e.y2) / 2.0};
}

TwipsPosition figureMiddle() {
    return {(leftBorder.x1 + rightBorder.x1) / 2.0, (topBorder.y1 + bottomBorder.y1) / 2.0};
}

int neighbourOf(int segment, Direction direction) {
    const int found = nearestTowards(segmentMiddle(segment), direction, segment);
    return found == noSegment ? segment : found;
}

int firstSegment(Direction direction) {
    return nearestTowards(figureMiddle(), direction, noSegment);
}

} // namespace glyphor
