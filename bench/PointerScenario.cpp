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
    // Positions are whole pixels (multiples of 15 twips), each well inside its zone or gap,
    // away from any bound.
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
        {QStringLiteral("move-within"),
         Kind::Move,
         {
             {{675, 1380}, 5}, // all inside the zone of the middle bar, left half
             {{825, 1440}, 5},
             {{975, 1500}, 5},
             {{825, 1380}, 5},
         }},
        {QStringLiteral("move-gap"),
         Kind::Move,
         {
             {{1125, 900}, noSegment}, // between the left half and the centre strokes
             {{750, 495}, noSegment},  // between the top bar and the upper half
             {{1500, 495}, noSegment},
             {{1125, 1800}, noSegment},
             {{2100, 1440}, noSegment}, // right of every column
         }},
        {QStringLiteral("press"),
         Kind::Press,
         {
             onSegment(5), // middle bar, left half: toggled on and off in turn
         }},
    };
}

} // namespace glyphor::bench
