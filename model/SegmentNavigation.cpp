#include "model/SegmentNavigation.h"

#include "model/BorderLines.h"
#include "model/SegmentGeometry.h"
#include "model/SegmentIndex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>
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

// Less is nearer. Straight on counts for more than near: from the upper centre stroke, Down goes
// to the lower centre stroke, not to a middle bar half as far off to the side.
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

// The arrows pair segments off, so that the opposite arrow always leads back. For each axis,
// every pair of segments where the second lies the arrow's way from the first is taken nearest
// first, and joined if neither end has a move that way yet. A segment whose segments that way are
// all joined to nearer ones keeps no move, as at the edge of the figure.
MoveTable pairedMoves() {
    MoveTable moves;
    for (std::array<int, segmentCount>& stays : moves)
        std::iota(stays.begin(), stays.end(), 0);
    struct Candidate {
        double distance;
        int from;
        int to;
    };
    for (const auto& [forward, back] : {std::pair{Direction::Right, Direction::Left},
                                        std::pair{Direction::Down, Direction::Up}}) {
        std::vector<Candidate> candidates;
        for (int from = 0; from < segmentCount; ++from) {
            for (int to = 0; to < segmentCount; ++to) {
                const Offset offset = offsetOf(segmentMiddle(from), segmentMiddle(to), forward);
                if (to != from && liesTowards(offset))
                    candidates.push_back({distanceOf(offset), from, to});
            }
        }
        std::ranges::sort(candidates, {}, [](const Candidate& c) {
            return std::tuple(c.distance, c.from, c.to); // of equals, the lower indices first
        });
        for (const Candidate& c : candidates) {
            int& ahead = moveOf(moves, forward, c.from);
            int& behind = moveOf(moves, back, c.to);
            if (ahead == c.from && behind == c.to) {
                ahead = c.to;
                behind = c.from;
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
    static const MoveTable moves = pairedMoves();
    return moves[static_cast<std::size_t>(direction)][static_cast<std::size_t>(segment)];
}

int firstSegment(Direction direction) {
    return nearestTowards(figureMiddle(), direction);
}

} // namespace glyphor
