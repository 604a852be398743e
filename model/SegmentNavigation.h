#pragma once

namespace glyphor {

// Moving from segment to segment with the arrow keys. Each segment stands for the middle of its
// line; a move goes to the nearest segment that lies in the arrow's direction.
enum class Direction { Left, Right, Up, Down };

struct TwipsPosition {
    double x;
    double y;
};

// The middle of the segment's line, in twips.
TwipsPosition segmentMiddle(int segment);

// The middle of the figure's frame, between the two middle bars and the two centre strokes.
TwipsPosition figureMiddle();

// The segment an arrow moves to from this one: of the segments whose middle lies within 45
// degrees either side of the direction, the one with the least distance along it plus twice
// the distance across it; of equals, the lowest index. The segment itself when none lies that
// way, at the edge of the figure.
int neighbourOf(int segment, Direction direction);

// The segment the first arrow highlights when none is: found in the same way from the middle of
// the figure, so it is one of the four segments around the middle.
int firstSegment(Direction direction);

} // namespace glyphor
