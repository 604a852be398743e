#pragma once

#include "model/CodeLine.h"

namespace glyphor {

// Mirror images of the figure about the vertical or horizontal line through its middle. A
// segment's image is the segment whose end points are its own, mirrored; both are found from the
// figure's geometry, so they follow it if it changes.
int mirroredLeftRight(int segment);
int mirroredTopBottom(int segment);

// The same for the set of segments the two bytes light.
CodeBytes mirroredLeftRight(CodeBytes lit);
CodeBytes mirroredTopBottom(CodeBytes lit);

// Every segment lit that was not, and none that was.
CodeBytes inverted(CodeBytes lit);

} // namespace glyphor
