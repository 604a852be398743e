#include "bench/PointerScenario.h"

#include "model/SegmentIndex.h"

namespace glyphor::bench {

namespace {

// The middle of the segment, from the tests' facts (tests/facts/test_facts.txt).
PointerStep onSegment(int segment) {
    return {test::segmentMiddles[static_cast<size_t>(segment)], segment};
}

} // namespace

std::vector<PointerScenario> pointerScenarios() {
    using Kind = PointerScenario::Kind;
    // The middles of the segments, each well inside its zone, away from any bound.
    return {
        {QStringLiteral("move-neighbour"),
         Kind::Move,
         {
             // Clockwise around the rim from the top bar's left half.
             onSegment(3),
             onSegment(15),
             onSegment(11),
             onSegment(8),
             onSegment(12),
             onSegment(0),
             onSegment(4),
             onSegment(7),
         }},
        {QStringLiteral("press"),
         Kind::Press,
         {
             onSegment(5), // middle bar, left half: toggled on and off in turn
         }},
    };
}

} // namespace glyphor::bench
