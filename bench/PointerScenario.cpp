#include "PointerScenario.h"

#include "SegmentIndex.h"

namespace glyphor::bench {

std::vector<PointerScenario> pointerScenarios() {
    using Kind = PointerScenario::Kind;
    // Pixels times 15 are twips; each point lies well inside its band, away from any bound.
    return {
        {QStringLiteral("move-neighbour"),
         Kind::Move,
         {
             {{60, 24}, 3},    // top bar, left half
             {{100, 24}, 15},  // top bar, right half
             {{128, 60}, 11},  // upper-right side
             {{128, 126}, 8},  // lower-right side
             {{100, 168}, 12}, // bottom bar, right half
             {{60, 168}, 0},   // bottom bar, left half
             {{32, 126}, 4},   // lower-left side
             {{32, 60}, 7},    // upper-left side
         }},
        {QStringLiteral("move-within"),
         Kind::Move,
         {
             {{45, 92}, 5}, // all inside the zone of the middle bar, left half
             {{55, 96}, 5},
             {{65, 100}, 5},
             {{55, 92}, 5},
         }},
        {QStringLiteral("move-gap"),
         Kind::Move,
         {
             {{75, 60}, NoSegment}, // between the left half and the centre strokes
             {{50, 33}, NoSegment}, // between the top bar and the upper half
             {{100, 33}, NoSegment},
             {{75, 120}, NoSegment},
             {{140, 96}, NoSegment}, // right of every column
         }},
        {QStringLiteral("press"),
         Kind::Press,
         {
             {{60, 96}, 5}, // middle bar, left half: toggled on and off in turn
         }},
    };
}

} // namespace glyphor::bench
