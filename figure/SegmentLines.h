#pragma once

#include "model/LineRecord.h"

namespace glyphor {

// How a segment is painted, chosen only when painting: its line from the figure's geometry, blue
// when lit and light grey when not, with a dashed pen ten pixels wide (which shows as a solid
// bar). The highlighted segment is painted with merge pen: its colour OR the pixels beneath.
LineRecord segmentLine(int segment, bool lit, bool highlighted);

} // namespace glyphor
