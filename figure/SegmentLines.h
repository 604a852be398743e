#pragma once

#include "model/LineRecord.h"

namespace glyphor {

// Whose highlight a segment carries, if any.
enum class Highlight {
    none,
    // The pointer's: the segment's colour OR the pixels beneath, which shows lit and unlit alike
    // faded into the background.
    pointer,
    // The keyboard's, while the figure has the keyboard: colours of its own, lit or not, so that
    // what Space does shows on the segment.
    keyboard,
};

// How a segment is painted, chosen only when painting: its line from the figure's geometry, blue
// when lit and light grey when not, with a dashed pen ten pixels wide (which shows as a solid
// bar). The pointer's highlight paints with merge pen; the keyboard's with copy pen in navy when
// lit and mid grey when not.
LineRecord segmentLine(int segment, bool lit, Highlight highlight);

} // namespace glyphor
