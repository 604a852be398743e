#pragma once

#include "model/LineRecord.h"

#include <array>

namespace glyphor {

// The thin sunken frame around the figure: grey at the top and left, white at the bottom and
// right. These lines never change.
inline constexpr LineRecord leftBorder{240, 120, 240, 2760, grey, copyPen, 1, solidStyle};
inline constexpr LineRecord topBorder{240, 120, 2160, 120, grey, copyPen, 1, solidStyle};
inline constexpr LineRecord bottomBorder{240, 2760, 2160, 2760, white, copyPen, 1, solidStyle};
inline constexpr LineRecord rightBorder{2160, 120, 2160, 2760, white, copyPen, 1, solidStyle};

inline constexpr std::array<LineRecord, 4> borderLines{leftBorder, topBorder, bottomBorder,
                                                       rightBorder};

} // namespace glyphor
