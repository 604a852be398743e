#pragma once

#include "LineRecord.h"

#include <array>

namespace glyphor {

// The thin sunken frame around the figure: grey at the top and left, white at the bottom and
// right. These lines never change.
inline constexpr LineRecord Line2{240, 120, 240, 2760, Grau, CopyPen, 1, SolidStyle};
inline constexpr LineRecord Line3{240, 120, 2160, 120, Grau, CopyPen, 1, SolidStyle};
inline constexpr LineRecord Line4{240, 2760, 2160, 2760, Weiss, CopyPen, 1, SolidStyle};
inline constexpr LineRecord Line5{2160, 120, 2160, 2760, Weiss, CopyPen, 1, SolidStyle};

inline constexpr std::array<LineRecord, 4> borderLines{Line2, Line3, Line4, Line5};

} // namespace glyphor
