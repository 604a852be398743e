#pragma once

namespace glyphor {

// Which segment lies under the pointer. The figure is cut into five column bands and five row
// bands; a pair of band numbers is looked up in a fixed table. Bands are closed intervals of
// twips tested in order, so a bound shared by two bands belongs to the first. Positions are
// compared exactly as given, without rounding.
int columnBand(double x);
int rowBand(double y);

// The segment index whose zone holds (x, y), or noSegment.
int segmentAt(double x, double y);

} // namespace glyphor
