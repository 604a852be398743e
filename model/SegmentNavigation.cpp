#include "model/SegmentNavigation.h"

#include "model/BorderLines.h"
#include "model/SegmentGeometry.h"
#include "model/SegmentIndex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

namespace glyphor {

namespace {

// How far a position lies along the direction and how far off to the side of it.
struct Offset {
    double along;
    double across;
};

Offset offsetOf(TwipsPoint from, TwipsPoint to, Direction direction) {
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

// Whether a position at this offset lies the arrow's way: ahead, and within 45 degrees either
// side of the direction.
bool liesTowards(const Offset& offset) {
    return offset.along > 0 && offset.across <= offset.along;
}

// Less is nearer; straight on counts for more than off to the side.
double distanceOf(const Offset& offset) {
    return offset.along + 2 * offset.across;
}

// The nearest segment that lies the arrow's way from `from`, or noSegment; of equals, the lowest
// index.
int nearestTowards(TwipsPoint from, Direction direction) {
    int best = noSegment;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int candidate = 0; candidate < segmentCount; ++candidate) {
        const Offset offset = offsetOf(from, segmentMiddle(candidate), direction);
        if (!liesTowards(offset))
            continue;
        if (distanceOf(offset) < bestDistance) {
            best = candidate;
            bestDistance = distanceOf(offset);
        }
    }
    return best;
}

// Where each arrow leads from each segment, indexed by direction and segment.
using MoveTable = std::array<std::array<int, segmentCount>, 4>;

int& moveOf(MoveTable& moves, Direction direction, int segment) {
    return moves[static_cast<std::size_t>(direction)][static_cast<std::size_t>(segment)];
}

// Middles this close across an arrow's axis lie on one line of the figure: the figure's rows and
// columns lie 300 twips or more apart, the segments within one 60 at most.
constexpr int sameLineReach = 120;

// The figure's lines along an arrow's axis, each in the order the arrow runs: its rows for Left
// and Right, its columns for Up and Down.
std::vector<std::vector<int>> linesAlong(Direction forward) {
    const bool rows = forward == Direction::Right;
    const auto across = [rows](int segment) {
        return rows ? segmentMiddle(segment).y : segmentMiddle(segment).x;
    };
    const auto along = [rows](int segment) {
        return rows ? segmentMiddle(segment).x : segmentMiddle(segment).y;
    };
    std::array<int, segmentCount> order;
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int segment) { return std::pair(across(segment), segment); });
    std::vector<std::vector<int>> lines;
    for (const int segment : order) {
        if (lines.empty() || across(segment) - across(lines.back().back()) > sameLineReach)
            lines.emplace_back();
        lines.back().push_back(segment);
    }
    for (std::vector<int>& line : lines)
        std::ranges::sort(line, {},
                          [&](int segment) { return std::pair(along(segment), segment); });
    return lines;
}

// Each arrow runs along the line of the figure it starts on, and from the line's far end goes
// round to its near end, so that every arrow moves and the opposite arrow leads straight back.
MoveTable lineMoves() {
    MoveTable moves;
    for (const auto& [forward, back] : {std::pair{Direction::Right, Direction::Left},
                                        std::pair{Direction::Down, Direction::Up}}) {
        for (const std::vector<int>& line : linesAlong(forward)) {
            for (std::size_t i = 0; i < line.size(); ++i) {
                const int next = line[(i + 1) % line.size()];
                moveOf(moves, forward, line[i]) = next;
                moveOf(moves, back, next) = line[i];
            }
        }
    }
    return moves;
}

} // namespace

TwipsPoint segmentMiddle(int segment) {
    const SegmentEnds& e = segmentEnds[static_cast<std::size_t>(segment)];
    return {(e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2};
}

TwipsPoint figureMiddle() {
    return {(leftBorder.x1 + rightBorder.x1) / 2, (topBorder.y1 + bottomBorder.y1) / 2};
}

int neighbourOf(int segment, Direction direction) {
    static const MoveTable moves = lineMoves();
    return moves[static_cast<std::size_t>(direction)][static_cast<std::size_t>(segment)];
}

int firstSegment(Direction direction) {
    return nearestTowards(figureMiddle(), direction);
}

} // namespace glyphor
