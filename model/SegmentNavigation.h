#pragma once

#include "model/TwipsGeometry.h"

namespace glyphor {

// Moving from segment to segment with the arrow keys. Each segment stands for the middle of its
// line; the middles lie in five rows and five columns of the figure, and an arrow runs along
// them. Every arrow moves, and the opposite arrow leads straight back.
enum class Direction { Left, Right, Up, Down };

// The middle of the segment's line. Every segment's end points lie on a grid of even twips, so
// the middle is a whole point.
TwipsPoint segmentMiddle(int segment);

// The middle of the figure's frame, between the two middle bars and the two centre strokes.
TwipsPoint figureMiddle();

// The segment an arrow moves to from this one: the next along the row (Left, Right) or column
// (Up, Down) the segment lies in, and from the last one round to the first, as from the bottom
// bar Down to the top bar. Each row and column holds two segments or more, so an arrow never
// stays.
int neighbourOf(int segment, Direction direction);

// The segment the first arrow highlights when none is: the nearest that lies that way from the
// middle of the figure, so it is one of the four segments around the middle.
int firstSegment(Direction direction);

} // namespace glyphor
