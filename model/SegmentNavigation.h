#pragma once

#include "model/TwipsGeometry.h"

namespace glyphor {

// Moving from segment to segment with the arrow keys. Each segment stands for the middle of its
// line; a move goes to a near segment that lies in the arrow's direction, and the opposite arrow
// leads straight back.
enum class Direction { Left, Right, Up, Down };

// The middle of the segment's line. Every segment's end points lie on a grid of even twips, so
// the middle is a whole point.
TwipsPoint segmentMiddle(int segment);

// The middle of the figure's frame, between the two middle bars and the two centre strokes.
TwipsPoint figureMiddle();

// The segment an arrow moves to from this one. A segment whose middle lies within 45 degrees
// either side of the direction lies that way; nearer means less distance along the direction
// plus twice the distance across it. The arrows pair segments off, nearest first: each segment
// has at most one partner each way, and the opposite arrow leads from the partner back. The
// segment itself when nothing lies that way, at the edge of the figure, or when all that does
// is paired with nearer segments.
int neighbourOf(int segment, Direction direction);

// The segment the first arrow highlights when none is: the nearest that lies that way from the
// middle of the figure, so it is one of the four segments around the middle.
int firstSegment(Direction direction);

} // namespace glyphor
