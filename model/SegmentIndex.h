#pragma once

namespace glyphor {

// A segment index names one of the sixteen segments, 0 to 15; this value names none.
inline constexpr int NoSegment = 100;

inline constexpr int SegmentCount = 16;

} // namespace glyphor
